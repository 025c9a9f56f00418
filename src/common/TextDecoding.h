// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The text of a file another program wrote, when the file does not say its
// encoding: a byte order mark decides (UTF-8, UTF-16); else valid UTF-8 is
// UTF-8; else the bytes are in one of the code pages banks in Europe and
// America write: Windows-1252 (Latin-1 with letters such as € and Š where
// Latin-1 has control characters), Windows-1250 and ISO-8859-2 (Central
// European), Windows-1257 (Baltic) or ISO-8859-15 (Latin-1 with the euro).
// Of these, the one whose letters make the words of one language is taken,
// Windows-1252 when more than one does.
namespace TextDecoding {

// The values are kept in settings: new encodings go at the end.
enum class Encoding { Utf8, Windows1252, Utf16, Windows1257, Windows1250, Iso8859_2, Iso8859_15 };

// The encodings in the order they are offered: the likeliest first.
inline constexpr Encoding all[]{Encoding::Utf8, Encoding::Windows1252, Encoding::Windows1250,
    Encoding::Windows1257, Encoding::Iso8859_2, Encoding::Iso8859_15, Encoding::Utf16};

// The encoding's own name: "UTF-8", "Windows-1257".
QString name(Encoding encoding);

// The encoding the bytes are in, by the rules above.
Encoding guess(const QByteArray& bytes);

// The bytes as Windows-1252; never fails.
QString windows1252(const QByteArray& bytes);

// The bytes in an encoding, a byte order mark dropped; false when they are
// not in it (broken UTF-8, UTF-16 without its mark). The code pages read
// every byte.
bool decode(const QByteArray& bytes, Encoding encoding, QString& text);

} // namespace TextDecoding
