// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// Where users reach the makers of Quillmark; shown in the About window.
namespace ContactLinks {

inline QString supportAddress()
{
    return QStringLiteral("help@quillmark.example");
}
inline QString website()
{
    return QStringLiteral("https://quillmark.example");
}
inline QString websiteText()
{
    return QStringLiteral("quillmark.example");
}
// Closes the sentence "Contact <address> or visit <site> ...".
inline QString closingWords()
{
    return QCoreApplication::translate("frmAbout", "for questions, help and news about Quillmark.");
}

} // namespace ContactLinks
