// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/OptionsRecord.h"
#include "data/Database.h"
#include "support/FreshDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks that the options are read from the first row of Type, and what they mean when nothing
// could be read. The reading tests work on a fresh database in a temporary folder; the caption
// tests fill an OptionsRecord by hand and need no database. Each option is an optional flag with
// three states: yes, no and unread. An unread option satisfies both isYes and isNo, and that
// carries through to the caption, where the last period that is yes decides.
class OptionsRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheFirstRow();
    void leavesEveryFieldUnreadWithoutARowOrFile();
    void captionFollowsTheLastPeriodThatIsYes_data();
    void captionFollowsTheLastPeriodThatIsYes();
};

void OptionsRecordTest::readsTheFirstRow()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quillmark.mdb"));
    QVERIFY(freshDatabase(path));
    Database db;
    QVERIFY(!db.open(path).isError());
    // A second row that says yes where the first says no: had read taken it, show and with would
    // come back true. With is quoted because it is an SQL keyword.
    QVERIFY(
        !db.execute(QStringLiteral("INSERT INTO Type (Show, \"With\") VALUES (-1, -1)")).isError());
    // Monthly is yes already, so the row now has two periods set, and both must be reported.
    QVERIFY(!db.execute(QStringLiteral("UPDATE Type SET Qrtly = -1 WHERE ID = 1")).isError());

    OptionsRecord options;
    QVERIFY(!OptionsRecord::read(db, options).isError());
    QCOMPARE(options.show, std::optional<bool>(false));
    QCOMPARE(options.with, std::optional<bool>(false));
    QCOMPARE(options.monthly, std::optional<bool>(true));
    QCOMPARE(options.qrtly, std::optional<bool>(true));
    QCOMPARE(options.biAnn, std::optional<bool>(false));
    QCOMPARE(options.ann, std::optional<bool>(false));
}

void OptionsRecordTest::leavesEveryFieldUnreadWithoutARowOrFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quillmark.mdb"));
    QVERIFY(freshDatabase(path));

    Database withoutRow;
    QVERIFY(!withoutRow.open(path).isError());
    QVERIFY(!withoutRow.execute(QStringLiteral("DELETE FROM Type")).isError());
    Database missing;
    QVERIFY(missing.open(folder.filePath(QStringLiteral("gone.mdb"))).isError());

    // An empty table is no error, but a database that did not open is. The fields stay unread in
    // both cases.
    for (Database* db : {&withoutRow, &missing}) {
        OptionsRecord options;
        QCOMPARE(OptionsRecord::read(*db, options).isError(), db == &missing);
        for (const auto& field : {options.show, options.with, options.monthly, options.qrtly,
                 options.biAnn, options.ann}) {
            QVERIFY(!field.has_value());
            // A test on an unread field counts as satisfied either way.
            QVERIFY(OptionsRecord::isYes(field));
            QVERIFY(OptionsRecord::isNo(field));
        }
        // All four periods count as yes when unread, so the last one, the annual, replaces the
        // caption passed in.
        QCOMPARE(options.salesTaxReportCaption(QStringLiteral("&Monthly Exemption Report")),
            QStringLiteral("Annual Sales Tax Report"));
    }
}

void OptionsRecordTest::captionFollowsTheLastPeriodThatIsYes_data()
{
    QTest::addColumn<bool>("monthly");
    QTest::addColumn<bool>("qrtly");
    QTest::addColumn<bool>("biAnn");
    QTest::addColumn<bool>("ann");
    QTest::addColumn<QString>("caption");
    QTest::newRow("monthly") << true << false << false << false << "Monthly Sales Tax Report";
    QTest::newRow("quarterly") << false << true << false << false << "Quarterly Sales Tax Report";
    QTest::newRow("half-yearly") << false << false << true << false << "Bi-Annual Sales Tax Report";
    QTest::newRow("yearly") << false << false << false << true << "Annual Sales Tax Report";
    // The periods are tried from monthly to yearly and a later yes wins over an earlier one.
    QTest::newRow("monthly and yearly")
        << true << false << false << true << "Annual Sales Tax Report";
    // With every period set to no, the caption passed in comes back unchanged.
    QTest::newRow("none keeps the caption") << false << false << false << false << "Old Caption";
}

void OptionsRecordTest::captionFollowsTheLastPeriodThatIsYes()
{
    QFETCH(bool, monthly);
    QFETCH(bool, qrtly);
    QFETCH(bool, biAnn);
    QFETCH(bool, ann);
    QFETCH(QString, caption);
    OptionsRecord options;
    // These two are given values so that no field is left unread; the expected captions depend on
    // the periods alone.
    options.show = false;
    options.with = true;
    options.monthly = monthly;
    options.qrtly = qrtly;
    options.biAnn = biAnn;
    options.ann = ann;
    QCOMPARE(options.salesTaxReportCaption(QStringLiteral("Old Caption")), caption);
}

QTEST_GUILESS_MAIN(OptionsRecordTest)
#include "OptionsRecordTest.moc"
