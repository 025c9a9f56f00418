// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The program's texts and Qt's own (the standard dialogs' buttons) in the
// user's language, when a translation of it is there; English otherwise.
namespace Translations {

// Loads quillmark_<language>.qm from folder (quillmark_en.qm, English's
// forms of counts, for a language Quillmark does not speak) and Qt's
// translations of the same language (its widgets and its help search), and
// installs them; the number of translations installed.
int install(QCoreApplication& application, const QLocale& locale, const QString& folder);

// The file name of the help collection in folder closest to the locale's
// language: Quillmark_de.qhc for German, Quillmark.qhc (English) when there
// is none.
QString helpCollection(const QLocale& locale, const QString& folder);

} // namespace Translations
