// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/GridWindows.h"
#include "maintenance/frmBackup.h"
#include "maintenance/YearMaintenance.h"
#include "mileage/DefaultRateFile.h"
#include "mileage/frmMilage.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Everything a user types, in one table: where it is typed, what, and what
// the program must answer. Nothing may crash, and nothing typed is stored
// half or lost without a word.
class BadInputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with the slot of the same name without "_data": it runs first, and each
    // row it adds becomes one run of that slot.
    void everyTypedInputGetsAClearAnswer_data();
    void everyTypedInputGetsAClearAnswer();
};

void BadInputTest::everyTypedInputGetsAClearAnswer_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer"); // the message shown, or "stored" / "nothing"
    const auto row = [](const char* where, const QString& typed, const char* answer) {
        // The tag keeps only the first 20 characters, so long inputs stay readable in the log; the
        // whole text travels in the "typed" column.
        QTest::addRow("%s: %s", where, qPrintable(typed.left(20))) << where << typed << answer;
    };
    const char* numeric = "This value must be numeric.";
    row("amount", "abc", numeric);
    row("amount", "12a", numeric);
    row("amount", "1e400", numeric);
    row("amount", "nan", numeric);
    row("amount", "inf", numeric);
    row("amount", "--5", numeric);
    row("amount", "$1,234.50", "stored");
    // Figures beyond a million million mean nothing to a small business.
    row("amount", "1,000,000,000,000", "stored");
    // One cent past the row above: the limit itself is still accepted.
    row("amount", "1000000000000.01", numeric);
    row("amount", "1e308", numeric);
    row("amount", "(5)", "nothing"); // a negative amount is numeric but not recorded
    // This letter takes two bytes in UTF-8, so 50 of them make 100 bytes: the limit counts
    // characters, not bytes.
    row("description", QString(50, QChar(0x00E9)), "stored");
    row("description", QString(51, QChar(0x00E9)), "Description too long.");
    row("description", QString(51, 'x'), "Description too long.");
    row("description", QStringLiteral("O'Brien; DROP TABLE Income; --"), "stored");
    row("year", "2006.5", "stored");
    row("year", "abc", "nothing");
    row("year", "", "nothing");
    row("year", "99999", "nothing");
    row("grid amount", "abc", "\"Amount\" must be a number.");
    row("grid amount", "1e400", "\"Amount\" must be a number.");
    // A number, but too large in size: the limit holds below zero as well.
    row("grid amount", "-2e12", "\"Amount\" is larger than any figure Quillmark keeps");
    row("grid date", "2/30/2008", "\"Date\" must be a real date");
    row("grid date", "13/1/2008", "\"Date\" must be a real date");
    row("grid description", QString(51, 'x'), "\"Description\" is too long");
    row("rate", "abc", numeric);
    row("rate", "", numeric);
    row("rate", "1e300", numeric);
    row("rate file", "100000000", "nothing"); // times 1e10 miles: no total
    row("rate file", QString::fromLatin1("\xff\xfe\x01garbage\r\n"), "nothing");
    row("backup path", "", "Please select a valid drive.");
    // Answered No: nothing is made.
    row("backup path", "/no/such/folder",
        qPrintable(QStringLiteral("The folder %1 does not exist.")
                       .arg(QDir::toNativeSeparators(QStringLiteral("/no/such/folder")))));
    row("backup path", "folder with spaces and ünïcode", "Backup completed successfully.");
}

// Each row gets a fresh fixture. The lambda drives one input through its window and returns the
// first message, or the outcome when there was none.
void BadInputTest::everyTypedInputGetsAClearAnswer()
{
    QFETCH(QString, where);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    MainWindowFixture f;
    f.env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) "
              "VALUES ('Rent', 'rent', -5, '2006-02-02', -1)");
    // Counted after the insert above, so only a row recorded by the typed entry raises it.
    const int rowsBefore = f.rowCount();
    const QString messageOrOutcome = [&]() -> QString {
        if (where == "amount" || where == "description") {
            // The field not under test gets a good value, so a refusal can only come from the
            // other one.
            f.typeEntry(where == "amount" ? typed : QStringLiteral("5"), QStringLiteral("ok"));
            if (where == "description")
                f.window->txtDesc->setText(typed); // typed keys cannot carry every character
            if (!f.env.prompts.messages().isEmpty())
                return f.env.prompts.messages().constFirst();
            f.clickItem(f.window->lstExpenses, "Rent");
            if (!f.env.prompts.messages().isEmpty())
                return f.env.prompts.messages().constFirst();
            return f.rowCount() > rowsBefore ? QStringLiteral("stored") : QStringLiteral("nothing");
        }
        if (where == "year") {
            // Both answers are queued ahead, because run asks its questions before it returns.
            f.env.prompts.answerText(typed);
            f.env.prompts.answerYesNo(true);
            YearMaintenance::run(f.env.services, YearMaintenance::Action::Archive);
            const int archived = f.env.column("SELECT count(*) FROM Income WHERE Archive = -1")
                                     .constFirst()
                                     .toInt();
            return archived > 0 ? QStringLiteral("stored") : QStringLiteral("nothing");
        }
        if (where.startsWith("grid")) {
            frmEdit edit(f.env.services);
            const int column = where == "grid amount" ? 2 : where == "grid date" ? 3 : 1;
            edit.model()->setData(edit.model()->index(0, column), typed, Qt::EditRole);
            // SQLite writes the real -5 as "-5.0", so the untouched row reads "-5.0" +
            // "2006-02-02" + "rent". Comparing the whole list also catches a row added or removed.
            if (f.env.column("SELECT TranAmt || TranDate || \"Desc\" FROM Income")
                != QVariantList{"-5.02006-02-02rent"})
                return QStringLiteral("the row was changed");
            // With no message, value(0) gives an empty string, which fails the comparison below
            // instead of reading past the end.
            return f.env.prompts.messages().value(0);
        }
        if (where.startsWith("rate")) {
            if (where == "rate file") {
                // Written before the window is made; the end of this block closes the file, so its
                // bytes are on disk by then.
                QFile file(f.env.folder() + "/mildef.txt");
                file.open(QIODevice::WriteOnly);
                file.write(typed.toLatin1());
            }
            frmMilage mileage(f.env.services);
            mileage.show();
            QApplication::setActiveWindow(&mileage);
            // Qt gives a widget keyboard focus only in an active window, and the steps below
            // depend on focus moving.
            if (!QTest::qWaitForWindowActive(&mileage))
                return QStringLiteral("the mileage window did not become active");
            if (where == "rate") {
                // Reached past the date and the description, as by Tab.
                mileage.txtDesc->setFocus(Qt::TabFocusReason);
                mileage.txtRate->setFocus(Qt::TabFocusReason);
                mileage.txtRate->setText(typed);
                // Leaves the rate field as a click elsewhere would, with the bad rate still in it.
                mileage.txtDesc->setFocus(Qt::MouseFocusReason);
            } else {
                mileage.txtMiles->setText("1e10");
                QTest::keyClick(mileage.txtMiles, Qt::Key_Return);
                // Any total is a failure: the sentence returned does not begin with "nothing", so
                // it becomes the test's report.
                if (!mileage.txtTotal->text().isEmpty())
                    return QStringLiteral("a total from a rate that is not a number, or too large");
            }
            return f.env.prompts.messages().isEmpty() ? QStringLiteral("nothing")
                                                      : f.env.prompts.messages().constFirst();
        }
        // The backup path.
        QTemporaryDir drive;
        QString path = typed;
        // Only the last row names a folder to be made; the empty path and the missing folder go in
        // as typed.
        if (typed.startsWith("folder")) {
            QDir(drive.path()).mkdir(typed);
            path = drive.filePath(typed);
        }
        frmBackup backup(f.env.services, frmBackup::Direction::Backup, f.window.get());
        backup.cboDrives->setEditText(path);
        backup.cmdBackup->click();
        // shown() holds questions as well as messages, and the missing folder is reported by a
        // question.
        return f.env.prompts.shown().value(0).text;
    }();
    // Compared by its beginning, so a row may give just the start of a long message.
    QVERIFY2(messageOrOutcome.startsWith(answer), qPrintable(messageOrOutcome));
    // No input, however bad, may make the program ask to end.
    QCOMPARE(f.env.programEnd.requests, 0);
}

QTEST_MAIN(BadInputTest)
#include "BadInputTest.moc"
