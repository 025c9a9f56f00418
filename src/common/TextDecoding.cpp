// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextDecoding.h"

#include <QStringDecoder>

namespace {

// Windows-1252's letters at 0x80 to 0x9F; the five it leaves out stay as
// the control characters Latin-1 has there.
constexpr char16_t high[32]{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D,
    0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// FF FE marks little-endian and FE FF big-endian UTF-16.
bool hasUtf16Mark(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace

TextDecoding::Encoding TextDecoding::guess(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8;
    if (hasUtf16Mark(bytes))
        return Encoding::Utf16;
    // Stateless makes a character cut off at the end of the bytes an error, instead of a state
    // kept for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode only prepares the conversion; building the QString runs it, and hasError means
    // nothing before that. Plain ASCII passes as UTF-8, while a lone E9 byte fails and gives
    // Windows-1252.
    static_cast<void>(QString(utf8.decode(bytes)));
    return utf8.hasError() ? Encoding::Windows1252 : Encoding::Utf8;
}

QString TextDecoding::windows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Where char is signed, byte 0x80 would be negative and miss the range below. As unsigned
        // it picks high[0], the euro sign, while 0xE9 keeps its value as U+00E9.
        const auto value = static_cast<unsigned char>(byte);
        *out++ = value >= 0x80 && value < 0xA0 ? QChar(high[value - 0x80]) : QChar(char16_t(value));
    }
    return text;
}

bool TextDecoding::decode(const QByteArray& bytes, Encoding encoding, QString& text)
{
    // A mark in the bytes overrules the encoding the caller chose. UTF-16 without one is refused
    // because its byte order is unknown.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        encoding = Encoding::Utf8;
    else if (hasUtf16Mark(bytes))
        encoding = Encoding::Utf16;
    else if (encoding == Encoding::Utf16)
        return false;
    if (encoding == Encoding::Windows1252) {
        text = windows1252(bytes);
        return true;
    }
    QStringDecoder decoder(
        encoding == Encoding::Utf8 ? QStringDecoder::Utf8 : QStringDecoder::Utf16,
        QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The text has been set even when this is false, so callers must test the result before using
    // it.
    return !decoder.hasError();
}
