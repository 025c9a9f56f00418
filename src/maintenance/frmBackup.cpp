#include "frmBackup.h"

#include "common/CaptionName.h"
#include "common/HelpKey.h"
#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Services.h"
#include "common/Twips.h"
#include "common/WindowPlacement.h"
#include "maintenance/BookCopy.h"
#include "maintenance/Drives.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

frmBackup::frmBackup(Services& services, Direction direction, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_direction(direction)
{
    setObjectName(QStringLiteral("frmBackup"));
    setWindowIcon(QIcon(QStringLiteral(":/quillmark/icon.png")));
    setFont(timesNewRoman(11.25, false));
    setFixedSize(Twips::size(5820, 3810));

    const bool restore = direction == Direction::Restore;
    setWindowTitle(restore ? QStringLiteral("Restore") : QStringLiteral("Backup"));
    lblBackup = new QLabel(restore ? QStringLiteral("Select Drive to restore from")
                                   : QStringLiteral("Select Drive to backup to"),
        this);
    lblBackup->setObjectName(QStringLiteral("lblBackup"));
    lblBackup->setGeometry(Twips::rect(480, 840, 2775, 255));
    cboDrives = new QComboBox(this);
    cboDrives->setObjectName(QStringLiteral("cboDrives"));
    cboDrives->setEditable(true);
    cboDrives->setGeometry(Twips::rect(3480, 720, 1215, 375));
    cboDrives->addItems(Drives::list());
    cboDrives->setCurrentIndex(-1);
    cboDrives->setEditText(QString());
    nameAfterCaption(cboDrives, lblBackup);
    cmdBackup
        = new QPushButton(restore ? QStringLiteral("Restore") : QStringLiteral("Backup"), this);
    cmdBackup->setObjectName(QStringLiteral("cmdBackup"));
    cmdBackup->setGeometry(Twips::rect(2280, 1560, 1215, 495));
    connect(cmdBackup, &QPushButton::clicked, this, &frmBackup::copy);
    // A typed path may be longer than the box: the list shows it whole.
    cboDrives->view()->setMinimumWidth(Twips::toPixels(2400));
    addHelpKey(this, m_services, QStringLiteral("backup.html"));
    centreOnScreen(this);
}

QString frmBackup::copyPath() const
{
    return QDir(cboDrives->currentText()).filePath(QStringLiteral("Quillmark.mdb"));
}

void frmBackup::copy()
{
    if (cboDrives->currentText().isEmpty()) {
        m_services.prompts->message(QStringLiteral("Please select a valid drive."));
        cboDrives->setFocus();
        return;
    }
    if (m_direction == Direction::Backup) {
        if (const Result copied = BookCopy::backup(m_services.databasePath(), copyPath());
            copied.isError()) {
            logFailure(logMaintenance(), "the restore", copied);
            logFailure(logMaintenance(), "the backup", copied);
            m_services.prompts->message(
                QStringLiteral("Backup unsuccessfull! Please try again.\n\n%1")
                    .arg(copied.description));
            return;
        }
        m_services.prompts->message(QStringLiteral("Backup completed successfully."));
        accept();
        return;
    }
    // Only a healthy Quillmark database replaces the program's own.
    if (const Result copied = BookCopy::restore(copyPath(), m_services.databasePath());
        copied.isError()) {
        m_services.prompts->message(QStringLiteral("Restore unsuccessfull! Please try again.\n\n%1")
                                        .arg(copied.description));
        return;
    }
    m_services.prompts->message(QStringLiteral(
        "Restore completed successfully.  Please exit the program to use restored data."));
    accept();
}
