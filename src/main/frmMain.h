// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "common/YesNo.h"
#include "entry/frmExempt.h"
#include "main/MainMenu.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

namespace YearTotals {
struct Sums;
}

struct CategoryNames;
class EntryFields;
class LastEntry;
class KeyedStatusBar;
class Database;
struct OptionsRecord;
class QDateEdit;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class ReportComponent;
struct Services;

// The main window: the two category lists, the entry fields, the tax status,
// the year totals, the menu bar and the status bar. It is the start-up
// window and lives for the whole run; the program ends when it closes.
class frmMain final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(Services& services, QWidget* parent = nullptr);
    ~frmMain() override;

    // Runs before the window is first shown: reads the options, applies the
    // sales-tax mode, fills the lists and prepares the entry fields. Returns
    // false when the program has ended instead (the database is missing).
    bool startUp();

    // Appends both category lists from the database. Returns false when the
    // database file is missing: the user has been told and the program ends.
    bool LoadList();
    // The same over the book the caller has opened.
    void LoadList(Database& database);
    // Both lists read anew after a recording; kept as they are when the
    // book cannot be read.
    void reloadLists(Database& database);
    // Whether the program carries on when the book could not be opened for
    // failure: not when it is missing (the user is told, the program ends).
    bool carryOnWithoutBook(const Result& failure);

    // Recomputes the current-year half of the totals panel.
    void GetAmount();
    void GetAmount(Database& database);

    // Shows or hides the sales-tax controls as the stored options say.
    void applySalesTax(const OptionsRecord& options);

    // Public state other windows read or set.
    qint16 Tax = YesNo::No; // sales-tax mode on
    qint16 blnRestore = YesNo::No; // the backup window serves a restore
    QString HelpFile; // the help collection beside the program
    ExemptionReason exemption; // the reason chosen last in the reasons window

    // Controls, under the names the rest of the program uses.
    QLabel* Label1 = nullptr;
    QListWidget* lstIncome = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* txtAmt = nullptr;
    QLabel* Label12 = nullptr;
    QDateEdit* dtpDate = nullptr;
    QGroupBox* fmTaxes = nullptr;
    std::array<QRadioButton*, 2> optTax{};
    QLabel* Label2 = nullptr;
    QListWidget* lstExpenses = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtDesc = nullptr;

    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtCYIncome = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* txtCYExpenses = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtCYProfit = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* txtLYIncome = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* txtLYExpenses = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtLYProfit = nullptr;

    KeyedStatusBar* sbrMain = nullptr;
    MainMenu menu;
    std::unique_ptr<ReportComponent> CryRep; // shows the reports

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Appends the names read, or tells why they could not be read.
    void showLists(const CategoryNames& names);
    void buildControls();
    void buildTotalsPanel(QWidget* client);
    // One half of the panel as the sums say.
    void showYear(
        const YearTotals::Sums& sums, QLineEdit* income, QLineEdit* expenses, QLineEdit* profit);
    // Runs work on the open book; when it cannot be opened, logs why and
    // runs work without it.
    void useBook(const char* purpose, const std::function<void(Database*)>& work);
    void setTabOrder();
    void connectCommands();
    // After a window of the menus closes, the next entry starts in the amount
    // box, its text selected, whatever had the focus before.
    void returnToEntry();
    void showOptionsWindow();
    void showExemptionReasons();
    void showCategoryWindow(QDialog& window);
    void showBackupWindow();
    template <typename Window> void showThenRecompute();
    // Both years' figures, read from the book now.
    void showTotals();
    // Another workstation's changes to a server book show at once.
    void listenToTheBook();
    // The current year as read from database, or as unread without one.
    void showCurrentYear(Database* database);
    // Both halves of the panel the same way.
    void showBothYears(Database* database);

    Services& m_services;
    bool m_started = false; // the book was read once: the totals may be read again
    bool m_leftSinceTotals = false; // another window was active since the totals were read
    EntryFields* m_entryFields = nullptr;
    LastEntry* m_lastEntry = nullptr;
};
