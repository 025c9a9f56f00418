// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include "common/Logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

// Installs the interface translations and picks the help file for a locale. Both functions try the
// closest name first and fall back to a more general one, but they share no state and can be
// called in any order.
int Translations::install(
    QCoreApplication& application, const QLocale& locale, const QString& folder)
{
    int installed = 0;
    const std::pair<QString, QString> wanted[] = {{QStringLiteral("quillmark"), folder},
        {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}};
    for (const auto& [name, where] : wanted) {
        // The application is the parent, so an installed translator lives as long as it does; one
        // that loaded nothing is deleted below.
        auto* translator = new QTranslator(&application);
        // quillmark_de_DE, then quillmark_de: the closest that is there.
        // Where Quillmark does not speak the language, it speaks English,
        // whose counts need their forms too ("1 row", "2 rows").
        if (translator->load(locale, name, QStringLiteral("_"), where)
            || (name == QStringLiteral("quillmark")
                && translator->load(QStringLiteral("quillmark_en"), where))) {
            // Qt asks the translator installed last first, so Qt's own texts are searched before
            // the program's.
            QCoreApplication::installTranslator(translator);
            ++installed;
        } else {
            qCDebug(logMain) << "no" << name << "translation for" << locale.name() << "in" << where;
            delete translator;
        }
    }
    return installed;
}

QString Translations::helpCollection(const QLocale& locale, const QString& folder)
{
    const QString name = locale.name();
    // For de_DE this tries Quillmark_de_DE.qhc, then Quillmark_de.qhc.
    for (const QString& suffix : {name, name.section(QLatin1Char('_'), 0, 0)}) {
        const QString file = QStringLiteral("Quillmark_%1.qhc").arg(suffix);
        if (QFileInfo::exists(folder + QLatin1Char('/') + file))
            return file;
    }
    return QStringLiteral("Quillmark.qhc");
}
