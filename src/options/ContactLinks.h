#pragma once

#include <QString>

// Where users reach the makers of Quillmark; shown in the About window.
namespace ContactLinks {

inline QString supportAddress()
{
    return QStringLiteral("support@quillmark.example");
}
inline QString website()
{
    return QStringLiteral("https://www.quillmark.example");
}
inline QString websiteText()
{
    return QStringLiteral("www.quillmark.example");
}
// Closes the sentence "Contact <address> or visit <site> ...".
inline QString closingWords()
{
    return QStringLiteral("for questions, help and news about Quillmark.");
}

} // namespace ContactLinks
