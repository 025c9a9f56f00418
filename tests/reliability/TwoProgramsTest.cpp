// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/GridModel.h"
#include "entry/GridWindows.h"
#include "reports/ReportDocument.h"
#include "support/MainWindowFixture.h"
#include "support/OtherProgram.h"

#include "data/Database.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Turns one column of the book into strings, so a whole result can be compared with a QStringList
// in one QCOMPARE. Only the row order the query gives is kept, so callers that expect several rows
// add ORDER BY ID.
QStringList rows(TestEnvironment& env, const QString& select)
{
    QStringList texts;
    for (const QVariant& value : env.column(select))
        texts << value.toString();
    return texts;
}

// Compared word for word with the prompts, so a change to the program's wording must be made here
// too.
const QString transactionGone
    = QStringLiteral("This transaction was changed or removed elsewhere; the list is read again.");

} // namespace

// Two programs on one book: a grid's edit lands on the row the user sees,
// or nowhere, with words. The other program is a real second process.
class TwoProgramsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row;
    // renaming one without the other breaks the pair.
    void anEditNeverLandsOnAnotherRow_data();
    void anEditNeverLandsOnAnotherRow();
    void aDeleteNeverTakesAnotherRow();
    void aCategoryRenamedElsewhereIsNotOverwritten();
    void anOpenReportNeverKeepsAnotherProgramFromWriting();
    void aStatementImportedByTwoProgramsAtOnceIsStoredOnce_data();
    void aStatementImportedByTwoProgramsAtOnceIsStoredOnce();
};

// Each row holds the other program's commands in order, the rows then expected as "Desc|TranAmt"
// in ID order, and the text expected at the top of the grid. The grid puts the newest first, so
// nowFirst is the last entry of left. An expense entered as 9.99 is stored as -9.99.
void TwoProgramsTest::anEditNeverLandsOnAnotherRow_data()
{
    QTest::addColumn<QList<QStringList>>("commands");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("nowFirst");
    // If the new row receives the ID the deleted one had, an edit that trusted the ID alone would
    // change the postage of the other program.
    QTest::newRow("the newest deleted, a new one takes its place")
        << QList<QStringList>{{"delete-newest"},
               {"record-expense", "Postage", "9.99", "2008-02-02", "B's postage"}}
        << QStringList{"February rent|-300.0", "B's postage|-9.99"} << "B's postage";
    // Nothing is left to show, and QCOMPARE treats a null QString as equal to an empty one.
    QTest::newRow("the year purged")
        << QList<QStringList>{{"purge", "2008"}} << QStringList{} << QString();
    // %backup%: the book as it was, with the newest row holding other values.
    QTest::newRow("another book restored")
        << QList<QStringList>{{"restore", "%backup%"}}
        << QStringList{"February rent|-300.0", "restored stamps|-7.0"} << "restored stamps";
}

void TwoProgramsTest::anEditNeverLandsOnAnotherRow()
{
    QFETCH(QList<QStringList>, commands);
    QFETCH(QStringList, left);
    QFETCH(QString, nowFirst);
    TestEnvironment env;
    // The stamps come last by both date and ID, so they are the newest row either way.
    env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) VALUES "
            "('Rent', 'February rent', -300, '2008-02-01', -1), "
            "('Postage', 'stamps', -12.5, '2008-02-02', -1)");
    QTemporaryDir drive;
    // The path is known only at run time, which is why the data rows carry a placeholder for it.
    const QString backup = drive.filePath("Quillmark.mdb");
    QVERIFY(QFile::copy(env.databasePath(), backup));
    // QFile::copy takes over the permissions of the source, so write access is set before the
    // update below.
    QFile::setPermissions(backup, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The block ends the life of this connection before the other program reads the backup.
        Database copy;
        QVERIFY(!copy.open(backup).isError());
        QVERIFY(!copy.execute("UPDATE Income SET \"Desc\" = 'restored stamps', TranAmt = -7 "
                              "WHERE \"Desc\" = 'stamps'")
                     .isError());
    }
    // The window must be opened before the commands run, so that its grid holds rows that have
    // since gone stale.
    frmEdit window(env.services);
    auto* grid = window.findChild<QAbstractItemView*>("dgEdit");
    QAbstractItemModel* model = grid->model();
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("stamps"));

    for (QStringList command : commands) {
        command.replaceInStrings("%backup%", backup);
#ifdef Q_OS_WIN
        // Windows replaces no file a program holds open: the other
        // program's restore is refused while this one has the book.
        if (command.constFirst() == QStringLiteral("restore")) {
            QVERIFY(!otherProgram(env.databasePath(), command));
            // A refused restore must leave both rows as they were; with nothing changed under the
            // grid, there is no stale edit left to try.
            QCOMPARE(rows(env, "SELECT \"Desc\" FROM Income ORDER BY ID"),
                (QStringList{"February rent", "stamps"}));
            return;
        }
#endif
        QVERIFY(otherProgram(env.databasePath(), command));
    }
    // The user corrects the top row as the grid still shows it.
    QVERIFY(!model->setData(model->index(0, 2), "-350", Qt::EditRole));

    // The whole list is compared, so a second prompt fails the test as well as a missing one.
    QCOMPARE(env.prompts.messages(), QStringList{transactionGone});
    // Read from the book, not from the grid: -350 must not turn up in any row.
    QCOMPARE(rows(env, "SELECT \"Desc\" || '|' || TranAmt FROM Income ORDER BY ID"), left);
    // The grid shows the book as it now is.
    QTRY_COMPARE(model->index(0, 1).data().toString(), nowFirst);
}

void TwoProgramsTest::aDeleteNeverTakesAnotherRow()
{
    TestEnvironment env;
    env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) VALUES "
            "('Rent', 'February rent', -300, '2008-02-01', -1), "
            "('Postage', 'stamps', -12.5, '2008-02-02', -1)");
    frmEdit window(env.services);
    QAbstractItemModel* model = window.findChild<QAbstractItemView*>("dgEdit")->model();
    QVERIFY(otherProgram(env.databasePath(), {"delete-newest"}));
    QVERIFY(otherProgram(
        env.databasePath(), {"record-expense", "Postage", "9.99", "2008-02-02", "B's postage"}));

    // Row 0 still stands for the stamps, which are gone; the row now newest in the book must
    // survive.
    QVERIFY(!model->removeRow(0));
    QCOMPARE(env.prompts.messages(), QStringList{transactionGone});
    QCOMPARE(rows(env, "SELECT \"Desc\" FROM Income ORDER BY ID"),
        (QStringList{"February rent", "B's postage"}));
    // Retried for a while, since the grid may be read again only after the refused call has
    // returned.
    QTRY_COMPARE(model->index(0, 1).data().toString(), QStringLiteral("B's postage"));
}

void TwoProgramsTest::aCategoryRenamedElsewhereIsNotOverwritten()
{
    TestEnvironment env;
    frmExpense window(env.services);
    QAbstractItemModel* model = window.findChild<QAbstractItemView*>("DataGrid1")->model();
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Advertising"));
    QVERIFY(otherProgram(env.databasePath(), {"rename-expense", "Advertising", "Adverts"}));

    QVERIFY(!model->setData(model->index(0, 0), "Ads", Qt::EditRole));
    QCOMPARE(env.prompts.messages(),
        QStringList{"This name was changed or removed elsewhere; the list is read again."});
    // The pattern matches Advertising, Adverts and Ads alike, so an overwritten name or an extra
    // row would both show.
    QCOMPARE(rows(env, "SELECT ExpTran FROM ExpenseTran WHERE ExpTran LIKE 'Ad%'"),
        QStringList{"Adverts"});
    QTRY_COMPARE(model->index(0, 0).data().toString(), QStringLiteral("Adverts"));
}

void TwoProgramsTest::anOpenReportNeverKeepsAnotherProgramFromWriting()
{
    MainWindowFixture f;
    // 3000 sales fill more than one page, so the report is still unfinished when the other program
    // writes.
    f.env.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
              "INSERT INTO Income (\"Transaction\", TranAmt, TranDate, IncomeTran, \"Desc\") "
              "SELECT 'Sales', i, '2008-02-01', -1, 'sale ' || i FROM n");
    f.window->menu.mmuTotIncYTD->trigger();
    QCOMPARE(f.env.reportViewer.shown.size(), size_t(1));
    ReportDocument& report = *f.env.reportViewer.shown.back();
    // The preview shows its first page and waits for the user.
    QVERIFY(report.pagesLaidOut() >= 1 && !report.isComplete());

    QVERIFY(otherProgram(f.env.databasePath(),
        {"record-expense", "Postage", "9.99", "2008-02-02", "while the report is open"}));
    QCOMPARE(
        f.env.column("SELECT count(*) FROM Income WHERE \"Desc\" = 'while the report is open'"),
        QVariantList{1});
    // The rest of the report is still there.
    QVERIFY(report.pageCount() > 1);
    // Pages count from 0; the total on the last one shows that the layout could go on to its end
    // after the foreign write.
    QVERIFY(report.pageText(report.pageCount() - 1).join(' ').contains("Total"));
}

void TwoProgramsTest::aStatementImportedByTwoProgramsAtOnceIsStoredOnce_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("lines");
    QTest::newRow("lines with the bank's ids")
        << QStringLiteral(QUILLMARK_STATEMENTS_DIR "/statement.ofx") << 2;
    // Two equal lines in one statement are two transactions: all 3 must be stored, though a second
    // import adds none.
    QTest::newRow("lines without, one of them twice")
        << QStringLiteral(QUILLMARK_STATEMENTS_DIR "/twice.qif") << 3;
}

void TwoProgramsTest::aStatementImportedByTwoProgramsAtOnceIsStoredOnce()
{
    QFETCH(QString, statement);
    QFETCH(int, lines);
    TestEnvironment env;
    QTemporaryDir folder;
    const QString go = folder.filePath("go");
    // Two workstations read the same statement and both press Import.
    QProcess first;
    QProcess second;
    for (QProcess* program : {&first, &second}) {
        program->start(QStringLiteral(QUILLMARK_OTHER_PROGRAM),
            {env.services.databasePath(), "import-statement", statement, go});
        QByteArray said;
        // Output may arrive in pieces, so it is gathered until the word appears or 30 seconds pass
        // without any.
        while (!said.contains("read") && program->waitForReadyRead(30000))
            said += program->readAllStandardOutput();
        QVERIFY2(said.contains("read"), said.constData());
    }
    // Created only after both programs have reported reading the statement, so neither can have
    // finished before the other began.
    QFile(go).open(QIODevice::WriteOnly);
    int stored = 0;
    int there = 0;
    for (QProcess* program : {&first, &second}) {
        QVERIFY(program->waitForFinished(30000));
        const QString said = QString::fromUtf8(program->readAllStandardOutput());
        const QRegularExpressionMatch match
            = QRegularExpression("stored (\\d+) there (\\d+)").match(said);
        QVERIFY2(match.hasMatch(), qPrintable(said));
        // Either program may win, so the sums are checked. For 2 lines, "stored 2 there 0" and
        // "stored 0 there 2" give 2 and 2; storing twice would give 4 and 0.
        stored += match.captured(1).toInt();
        there += match.captured(2).toInt();
    }
    // One stored the statement, the other was told its lines were there.
    QCOMPARE(stored, lines);
    QCOMPARE(there, lines);
    // Counts the rows themselves, so the check doesn't rest on what the programs reported.
    QCOMPARE(env.column("SELECT count(*) FROM Income WHERE TranDate >= '2026-11-01'"),
        QVariantList{lines});
}

QTEST_MAIN(TwoProgramsTest)
#include "TwoProgramsTest.moc"
