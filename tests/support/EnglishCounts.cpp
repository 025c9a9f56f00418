// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translations.h"

#include <QCoreApplication>
#include <QLocale>

// Every test program speaks English as the program does at start: with the
// forms of its counts ("1 row", "2 rows") loaded.
static void installEnglishCounts()
{
    Translations::install(*QCoreApplication::instance(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QStringLiteral(QUILLMARK_PROGRAM_DIR "/translations"));
}
Q_COREAPP_STARTUP_FUNCTION(installEnglishCounts)
