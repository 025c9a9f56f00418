#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class frmMain;
struct Services;

// "Backup" or "Restore": copies the database file to the chosen drive or
// folder, or back from it. The direction is fixed when the window opens,
// by the main window's blnRestore.
class frmBackup final : public QDialog {
    Q_OBJECT
public:
    frmBackup(Services& services, const frmMain& mainWindow);

    QLabel* lblBackup = nullptr;
    QComboBox* cboDrives = nullptr;
    QPushButton* cmdBackup = nullptr;

private:
    void copy();
    QString copyPath() const;

    Services& m_services;
};
