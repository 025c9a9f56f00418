// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services.h"

#include "common/Regional.h"
#include "common/Translations.h"

QString Services::helpCollectionPath() const
{
    // Without regional rules the default QLocale chooses the language; programFile then adds the
    // program's folder.
    const QString name
        = Translations::helpCollection(regional ? regional->locale() : QLocale(), programFolder);
    return programFile(name);
}
