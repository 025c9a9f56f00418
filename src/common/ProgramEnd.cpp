#include "ProgramEnd.h"

#include <QCoreApplication>

void ApplicationEnd::end()
{
    QCoreApplication::exit(0);
}
