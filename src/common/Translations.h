#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The program's texts and Qt's own (the standard dialogs' buttons) in the
// user's language, when a translation of it is there; English otherwise.
namespace Translations {

// Loads quillmark_<language>.qm from folder and Qt's translation of the
// same language, and installs both; the number of translations installed.
int install(QCoreApplication& application, const QLocale& locale, const QString& folder);

} // namespace Translations
