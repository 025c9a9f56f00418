#include "WindowOpener.h"

#include <QDialog>

int WindowOpener::showModal(QDialog& window)
{
    return window.exec();
}
