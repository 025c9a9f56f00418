// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>

// The files a receipt is taken from and given back as: PDF, JPEG and PNG,
// known by their names and proved by their first bytes.
namespace ReceiptFile {

struct Loaded {
    QString name; // the file's own name, without its folder
    QString type; // "application/pdf", "image/jpeg" or "image/png"
    QByteArray bytes;
};

// Reads the file at path as a receipt of at most limit bytes; refused in
// words when it is larger, empty, of another kind, or not what its name says.
Result read(const QString& path, qint64 limit, Loaded& loaded);

// The type the file's name says ("scan.PDF": "application/pdf"); empty
// for any other name.
QString typeOfName(const QString& name);
// Whether bytes begin as a file of type does.
bool looksLike(const QByteArray& bytes, const QString& type);
// "PDF", "JPEG", "PNG".
QString kindName(const QString& type);
// The file suffix a receipt of type is saved with ("pdf").
QString suffix(const QString& type);

// The file chooser's filter of the files that can be attached.
QString chooserFilter();

// A file name that any disk takes for a receipt of a transaction:
// "2026-03-14 12.50 Office supplies.pdf".
QString filedName(
    const QDate& date, double amount, const QString& description, const QString& type);

// A size in the region's words: "840 KB", "7.3 MB".
QString sizeText(qint64 bytes, const QLocale& locale);

} // namespace ReceiptFile
