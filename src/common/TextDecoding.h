// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The text of a file another program wrote, when the file does not say its
// encoding: a byte order mark decides (UTF-8, UTF-16); else valid UTF-8 is
// UTF-8; else the bytes are Windows-1252, the code page banks in Europe and
// America write (Latin-1 with letters such as € and Š where Latin-1 has
// control characters).
namespace TextDecoding {

enum class Encoding { Utf8, Windows1252, Utf16 };

// The encoding the bytes are in, by the rules above.
Encoding guess(const QByteArray& bytes);

// The bytes as Windows-1252; never fails.
QString windows1252(const QByteArray& bytes);

// The bytes in an encoding, a byte order mark dropped; false when they are
// not in it (broken UTF-8, UTF-16 without its mark).
bool decode(const QByteArray& bytes, Encoding encoding, QString& text);

} // namespace TextDecoding
