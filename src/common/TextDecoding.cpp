// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextDecoding.h"

#include <QStringDecoder>
#include <QStringList>

#include <array>

namespace {

using Encoding = TextDecoding::Encoding;

// The characters of the bytes 0x80 to 0xFF in a code page.
using HighHalf = std::array<char16_t, 128>;

// Latin-1: each byte its own character, control characters at 0x80 to 0x9F.
// The code pages below leave their unused bytes so, as Windows reads them.
constexpr HighHalf latin1()
{
    HighHalf table{};
    // Place i stands for the byte 0x80 + i, so every lookup takes 0x80 off the byte first: 0xE9 is
    // found at 0x69.
    for (int i = 0; i < 128; ++i)
        table[i] = char16_t(0x80 + i);
    return table;
}

// Only the bytes 0x80 to 0x9F differ from Latin-1, so just these 32 are listed. The table is
// worked out at compile time.
constexpr HighHalf windows1252 = [] {
    constexpr char16_t letters[32]{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019,
        0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D,
        0x017E, 0x0178};
    HighHalf table = latin1();
    for (int i = 0; i < 32; ++i)
        table[i] = letters[i];
    return table;
}();

// Windows-1257 leaves 0xA1 and 0xA5 without a character at all.
constexpr HighHalf windows1257{0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x008A, 0x2039, 0x008C, 0x00A8, 0x02C7, 0x00B8, 0x0090, 0x2018, 0x2019, 0x201C,
    0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x00AF, 0x02DB, 0x009F,
    0x00A0, 0xFFFD, 0x00A2, 0x00A3, 0x00A4, 0xFFFD, 0x00A6, 0x00A7, 0x00D8, 0x00A9, 0x0156, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x00C6, 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00F8, 0x00B9, 0x0157, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00E6, 0x0104, 0x012E, 0x0100, 0x0106,
    0x00C4, 0x00C5, 0x0118, 0x0112, 0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B,
    0x0160, 0x0143, 0x0145, 0x00D3, 0x014C, 0x00D5, 0x00D6, 0x00D7, 0x0172, 0x0141, 0x015A, 0x016A,
    0x00DC, 0x017B, 0x017D, 0x00DF, 0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113,
    0x010D, 0x00E9, 0x017A, 0x0117, 0x0123, 0x0137, 0x012B, 0x013C, 0x0161, 0x0144, 0x0146, 0x00F3,
    0x014D, 0x00F5, 0x00F6, 0x00F7, 0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9};

// The place in the list is the byte, from 0x80 on. An entry left out would shift all that follow
// by one and leave a zero at the end, and it would still compile.
constexpr HighHalf windows1250{0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C,
    0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

// ISO-8859-2: the letters of Windows-1250 at 0xA0 to 0xFF, partly elsewhere.
constexpr HighHalf iso8859_2 = [] {
    constexpr char16_t letters[96]{0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7,
        0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB,
        0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD,
        0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C,
        0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
        0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162,
        0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9,
        0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
        0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};
    HighHalf table = latin1();
    // Place 0x20 is the byte 0xA0, and the 96 entries reach exactly to the last place, 0x7F, the
    // byte 0xFF. The 32 places before keep Latin-1's control characters.
    for (int i = 0; i < 96; ++i)
        table[0x20 + i] = letters[i];
    return table;
}();

// ISO-8859-15: Latin-1 with the euro, Š, Ž, Œ and Ÿ in eight places.
constexpr HighHalf iso8859_15 = [] {
    HighHalf table = latin1();
    // The indexes are written as the byte less 0x80 so that the byte can be read in the code; this
    // one is place 0x24.
    table[0xA4 - 0x80] = 0x20AC;
    table[0xA6 - 0x80] = 0x0160;
    table[0xA8 - 0x80] = 0x0161;
    table[0xB4 - 0x80] = 0x017D;
    table[0xB8 - 0x80] = 0x017E;
    table[0xBC - 0x80] = 0x0152;
    table[0xBD - 0x80] = 0x0153;
    table[0xBE - 0x80] = 0x0178;
    return table;
}();

// Gives null for the two Unicode encodings, which have no table of single bytes. decode takes null
// as the sign to use Qt's decoder instead; fitOf does not test for it, so it may be called with
// code pages only.
const HighHalf* tableOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Windows1252:
        return &windows1252;
    case Encoding::Windows1257:
        return &windows1257;
    case Encoding::Windows1250:
        return &windows1250;
    case Encoding::Iso8859_2:
        return &iso8859_2;
    case Encoding::Iso8859_15:
        return &iso8859_15;
    case Encoding::Utf8:
    case Encoding::Utf16:
        break;
    }
    return nullptr;
}

// Each byte becomes exactly one character, so the length is known beforehand and the reading
// cannot fail. Bytes below 0x80 are ASCII in all these code pages and need no table.
QString singleByte(const QByteArray& bytes, const HighHalf& high)
{
    // The places start out unset; the loop must write each of them once.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // char may be signed: 0xE9 would then be -23, pass as less than 0x80 and be taken for
        // ASCII. As an unsigned char it is 233, which is place 105 of the table.
        const auto value = static_cast<unsigned char>(byte);
        *out++ = value < 0x80 ? QChar(char16_t(value)) : QChar(high[value - 0x80]);
    }
    return text;
}

bool hasUtf16Mark(const QByteArray& bytes)
{
    // Little-endian and big-endian order. UTF-16 without a mark is not noticed here.
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// The letters beyond ASCII of the languages each code page is written for,
// in lower case. German's and the common signs go with every language:
// names and prices cross borders.
const QString& everywhere()
{
    static const QString signs = QString::fromUtf8("äöüßé€£¥°§«»–—‘’‚“”„•…²³µ×·©®™¢¿¡ºª\u00A0");
    return signs;
}

// One text for each language, not one for the whole code page: fitOf looks for the single language
// that explains the bytes best, and a joined list would reward a mix of letters no one language
// has.
const QStringList& languagesOf(Encoding encoding)
{
    // French, Spanish, Portuguese, Italian, Dutch, Nordic, Icelandic, Catalan.
    static const QStringList western{QString::fromUtf8("àâæçéèêëîïôœùûüÿ"),
        QString::fromUtf8("áéíóúñ"), QString::fromUtf8("áâãàçéêíóôõú"),
        QString::fromUtf8("àèéìíîòóùú"), QString::fromUtf8("áéíóúàèëïô"),
        QString::fromUtf8("åøæéšž"), QString::fromUtf8("áðéíóúýþæ"),
        QString::fromUtf8("àçèéíïòóú")};
    // Polish, Czech, Slovak, Hungarian, Croatian and Slovene, Romanian.
    static const QStringList central{QString::fromUtf8("ąćęłńóśźż"),
        QString::fromUtf8("áčďéěíňóřšťúůýž"), QString::fromUtf8("áčďéíĺľňóôŕšťúýž"),
        QString::fromUtf8("áéíóőúű"), QString::fromUtf8("čćđšž"), QString::fromUtf8("ăâîşţ")};
    // Lithuanian, Latvian, Estonian.
    static const QStringList baltic{
        QString::fromUtf8("ąčęėįšųūž"), QString::fromUtf8("āčēģīķļņšūž"), QString::fromUtf8("õšž")};
    switch (encoding) {
    case Encoding::Windows1250:
    case Encoding::Iso8859_2:
        return central;
    case Encoding::Windows1257:
        return baltic;
    // Windows-1252 and ISO-8859-15 share the western languages, so only the bytes they read
    // differently can set them apart.
    default:
        return western;
    }
}

// How many of the bytes beyond ASCII the encoding reads as letters of one
// of its languages (the language that takes the most) or common signs.
qint64 fitOf(Encoding encoding, const std::array<qint64, 128>& counts)
{
    const HighHalf& high = *tableOf(encoding);
    qint64 best = 0;
    // The languages compete and are not added up: if one takes 40 of the bytes and another 35, the
    // fit is 40.
    for (const QString& letters : languagesOf(encoding)) {
        qint64 fitting = 0;
        for (int i = 0; i < 128; ++i) {
            // The lists hold lower case only, so a capital is lowered first and counts like its
            // small letter.
            const QChar c = QChar(high[i]).toLower();
            // A character found in both lists, such as é for French, still counts once for each
            // time its byte occurs.
            if (counts[i] > 0 && (letters.contains(c) || everywhere().contains(c)))
                fitting += counts[i];
        }
        best = std::max(best, fitting);
    }
    return best;
}

} // namespace

QString TextDecoding::name(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case Encoding::Utf16:
        return QStringLiteral("UTF-16");
    case Encoding::Windows1257:
        return QStringLiteral("Windows-1257");
    case Encoding::Windows1250:
        return QStringLiteral("Windows-1250");
    case Encoding::Iso8859_2:
        return QStringLiteral("ISO-8859-2");
    case Encoding::Iso8859_15:
        return QStringLiteral("ISO-8859-15");
    }
    // Reached only by a value that none of the cases names.
    return {};
}

// Goes from the surest sign to the weakest: a mark at the start, then bytes that are valid UTF-8,
// then the code page whose languages fit best. There is always an answer, even when nothing fits.
// An empty or purely ASCII text is valid UTF-8 and ends there.
TextDecoding::Encoding TextDecoding::guess(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8;
    if (hasUtf16Mark(bytes))
        return Encoding::Utf16;
    // Stateless makes a character cut off at the end of the bytes an error, instead of keeping it
    // for a next call that does not come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() only prepares the work; turning its result into a QString runs it. Without this
    // line hasError() would have nothing to report.
    static_cast<void>(QString(utf8.decode(bytes)));
    if (!utf8.hasError())
        return Encoding::Utf8;

    // The first megabyte tells a code page as well as the whole file.
    std::array<qint64, 128> counts{};
    // Counts how often each byte from 0x80 on occurs, 0xE9 at place 105, so that the candidates
    // are judged by 128 counts and not by reading the text again. The minimum is needed because
    // first() must not ask for more bytes than there are.
    for (const char byte : QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), 1 << 20)))
        if (const auto value = static_cast<unsigned char>(byte); value >= 0x80)
            ++counts[value - 0x80];
    Encoding best = Encoding::Windows1252;
    // Below any real fit, so the first candidate is taken even with a fit of 0.
    qint64 bestFit = -1;
    for (const Encoding candidate : {Encoding::Windows1252, Encoding::Windows1250,
             Encoding::Windows1257, Encoding::Iso8859_2, Encoding::Iso8859_15}) {
        // Only a better fit replaces the best so far, so the order of the list settles ties. With
        // fits of 40, 38, 10, 38 and 40 the first, Windows-1252, stays, and ISO-8859-15 would need
        // 41.
        if (const qint64 fit = fitOf(candidate, counts); fit > bestFit) {
            best = candidate;
            bestFit = fit;
        }
    }
    return best;
}

QString TextDecoding::windows1252(const QByteArray& bytes)
{
    // The leading :: names the table; without it the name would mean this function itself. A mark
    // at the start is not looked for here.
    return singleByte(bytes, ::windows1252);
}

// A mark in the bytes outweighs the encoding asked for. UTF-16 without a mark is refused, with
// text left as it was, since the byte order is not known. A code page always succeeds, so a wrong
// choice among them shows only in the characters.
bool TextDecoding::decode(const QByteArray& bytes, Encoding encoding, QString& text)
{
    // The marks are tested before the table is looked up: a file with a mark, read as a code page,
    // would otherwise begin with stray letters.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        encoding = Encoding::Utf8;
    else if (hasUtf16Mark(bytes))
        encoding = Encoding::Utf16;
    else if (encoding == Encoding::Utf16)
        return false;
    if (const HighHalf* table = tableOf(encoding)) {
        text = singleByte(bytes, *table);
        return true;
    }
    QStringDecoder decoder(
        encoding == Encoding::Utf8 ? QStringDecoder::Utf8 : QStringDecoder::Utf16,
        QStringDecoder::Flag::Stateless);
    // Storing the result in text is what runs the decoding, so hasError() has to be asked after
    // this line.
    text = decoder.decode(bytes);
    // A mark still in front would stay as an unseen first character and spoil comparisons with the
    // start of the text.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // On an error text has already been replaced by what could be read; the caller must go by the
    // returned value.
    return !decoder.hasError();
}
