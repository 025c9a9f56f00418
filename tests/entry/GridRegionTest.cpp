// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translations.h"
#include "entry/GridFilterBar.h"
#include "entry/GridModel.h"
#include "entry/GridView.h"
#include "entry/GridWindows.h"
#include "maintenance/frmBackup.h"
#include "mileage/DefaultRateFile.h"
#include "mileage/frmMilage.h"
#include "support/TestBook.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// An income, an expense and a trip, all in February 2008.
void addRows(TestEnvironment& env)
{
    env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran, "
            "ExpenseTran, MileTran, Miles, Rate) VALUES "
            "('Sales', 'counter sales', 4469.78, '2008-02-18', -1, 0, 0, NULL, NULL),"
            "('Office Supplies', 'printer ink', -54, '2008-02-12', 0, -1, 0, NULL, NULL),"
            "('Mileage', 'wholesaler', -23.4, '2008-02-28', 0, 0, -1, 36.5, 0.641)");
}

QString stored(TestEnvironment& env, const char* field, const char* description)
{
    return env
        .column(
            QStringLiteral("SELECT %1 FROM Income WHERE \"Desc\" = ?").arg(QLatin1String(field)),
            {QString::fromUtf8(description)})
        .value(0)
        .toString();
}

int rowOf(const QAbstractItemModel* model, int column, const QString& text)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, column).data().toString() == text)
            return row;
    }
    return -1;
}

} // namespace

// The editing grids in the user's region, and rows that keep their kind.
class GridRegionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theGridsShowTheRegionsForms_data();
    void theGridsShowTheRegionsForms();
    void aDateIsReadInTheRegionsFormsAndISO_data();
    void aDateIsReadInTheRegionsFormsAndISO();
    void aRefusedDateNamesAFormThatIsTaken_data();
    void aRefusedDateNamesAFormThatIsTaken();
    void aRowKeepsItsKind_data();
    void aRowKeepsItsKind();
    void theFooterSaysWhatAnAmountChangeDid();
    void theDateFilterShowsWholeDates_data();
    void theDateFilterShowsWholeDates();
    void theMileageRateFollowsTheRegionsDecimalMark();
    void inGermanTheGridsAndTheRestoreSpeakGerman();
};

void GridRegionTest::theGridsShowTheRegionsForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("transactions"); // amount and date: income, expense
    QTest::addColumn<QStringList>("mileage"); // miles, rate, amount, date
    // Each region's own currency form, as the totals show it too.
    QTest::newRow("en_US") << "en_US"
                           << QStringList{"$4,469.78", "2/18/2008", "-$54.00", "2/12/2008"}
                           << QStringList{"37", "0.641", "($23.40)", "2/28/2008"};
    QTest::newRow("de_DE") << "de_DE"
                           << QStringList{"4.469,78\u00a0€", "18.02.2008", "-54,00\u00a0€",
                                  "12.02.2008"}
                           << QStringList{"37", "0,641", "-23,40\u00a0€", "28.02.2008"};
    QTest::newRow("en_GB") << "en_GB"
                           << QStringList{"£4,469.78", "18/02/2008", "(£54.00)", "12/02/2008"}
                           << QStringList{"37", "0.641", "(£23.40)", "28/02/2008"};
    QTest::newRow("fr_FR") << "fr_FR"
                           << QStringList{"4\u202f469,78\u00a0€", "18/02/2008", "(54,00\u00a0€)",
                                  "12/02/2008"}
                           << QStringList{"37", "0,641", "(23,40\u00a0€)", "28/02/2008"};
}

void GridRegionTest::theGridsShowTheRegionsForms()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, transactions);
    QFETCH(QStringList, mileage);
    TestEnvironment env;
    env.regional = Regional{QLocale(locale)};
    addRows(env);

    frmEdit edit(env.services);
    const QAbstractItemModel* model = edit.grid()->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(
        (QStringList{model->index(0, 2).data().toString(), model->index(0, 3).data().toString(),
            model->index(1, 2).data().toString(), model->index(1, 3).data().toString()}),
        transactions);
    // The date is typed over in the form it shows.
    QCOMPARE(model->index(0, 3).data(Qt::EditRole).toString(), transactions.at(1));

    frmEditMiles miles(env.services);
    const QAbstractItemModel* trips = miles.grid()->model();
    QStringList shown;
    for (int column = 1; column <= 4; ++column)
        shown << trips->index(0, column).data().toString();
    QCOMPARE(shown, mileage);
}

void GridRegionTest::aDateIsReadInTheRegionsFormsAndISO_data()
{
    // Today is 1 March 2008.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("en_US four digits") << "en_US"
                                       << "3/1/2008"
                                       << "2008-03-01";
    QTest::newRow("en_US two digits") << "en_US"
                                      << "3/1/26"
                                      << "2026-03-01";
    QTest::newRow("en_US ISO") << "en_US"
                               << "2008-01-31"
                               << "2008-01-31";
    QTest::newRow("de_DE four digits") << "de_DE"
                                       << "01.03.2008"
                                       << "2008-03-01";
    QTest::newRow("de_DE no leading zeros") << "de_DE"
                                            << "1.3.2008"
                                            << "2008-03-01";
    QTest::newRow("de_DE two digits") << "de_DE"
                                      << "01.03.27"
                                      << "2027-03-01";
    QTest::newRow("de_DE two digits, last century") << "de_DE"
                                                    << "1.3.28"
                                                    << "1928-03-01";
    QTest::newRow("de_DE ISO") << "de_DE"
                               << "2008-01-31"
                               << "2008-01-31";
    QTest::newRow("en_GB day first") << "en_GB"
                                     << "01/03/2008"
                                     << "2008-03-01";
    QTest::newRow("en_GB two digits") << "en_GB"
                                      << "31/1/08"
                                      << "2008-01-31";
    QTest::newRow("fr_FR day first") << "fr_FR"
                                     << "01/03/2008"
                                     << "2008-03-01";
    QTest::newRow("fr_FR ISO") << "fr_FR"
                               << "2008-02-29"
                               << "2008-02-29";
}

void GridRegionTest::aDateIsReadInTheRegionsFormsAndISO()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TestEnvironment env;
    env.regional = Regional{QLocale(locale)};
    addRows(env);
    frmEdit window(env.services);
    QAbstractItemModel* model = window.grid()->model();
    QVERIFY2(model->setData(model->index(1, 3), typed, Qt::EditRole),
        qPrintable(env.prompts.messages().join(QLatin1Char('\n'))));
    QCOMPARE(::stored(env, "TranDate", "printer ink"), stored);
    // Shown again in the region's form.
    QCOMPARE(model->index(1, 3).data().toString(),
        env.regional.shortDate(QDate::fromString(stored, Qt::ISODate)));
}

void GridRegionTest::aRefusedDateNamesAFormThatIsTaken_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("en_US") << "en_US"
                           << "13/1/2008";
    QTest::newRow("de_DE") << "de_DE"
                           << "3/31/2008";
    QTest::newRow("en_GB") << "en_GB"
                           << "2/30/2008";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "demain";
}

void GridRegionTest::aRefusedDateNamesAFormThatIsTaken()
{
    QFETCH(QString, locale);
    QFETCH(QString, wrong);
    TestEnvironment env;
    env.regional = Regional{QLocale(locale)};
    addRows(env);
    frmEdit window(env.services);
    QAbstractItemModel* model = window.grid()->model();
    QVERIFY(!model->setData(model->index(1, 3), wrong, Qt::EditRole));
    QCOMPARE(::stored(env, "TranDate", "printer ink"), QStringLiteral("2008-02-12"));
    const QString example = env.regional.shortDate(QDate(2008, 3, 1));
    QVERIFY2(env.prompts.messages().value(0).contains(example),
        qPrintable(env.prompts.messages().value(0)));
    QVERIFY(model->setData(model->index(1, 3), example, Qt::EditRole));
    QCOMPARE(::stored(env, "TranDate", "printer ink"), QStringLiteral("2008-03-01"));
}

void GridRegionTest::aRowKeepsItsKind_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("mileageGrid");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("kept"); // the old amount when refused
    QTest::addColumn<bool>("taken");
    QTest::newRow("expense, typed without sign") << "en_US" << false << "printer ink"
                                                 << "45" << -45.0 << true;
    QTest::newRow("expense, typed below zero") << "en_US" << false << "printer ink"
                                               << "-45" << -45.0 << true;
    QTest::newRow("expense, typed in parentheses") << "en_US" << false << "printer ink"
                                                   << "($45.00)" << -45.0 << true;
    QTest::newRow("expense, German") << "de_DE" << false << "printer ink"
                                     << "45,5" << -45.5 << true;
    QTest::newRow("expense, zero") << "en_US" << false << "printer ink"
                                   << "0" << 0.0 << true;
    QTest::newRow("income") << "en_US" << false << "counter sales"
                            << "4500" << 4500.0 << true;
    QTest::newRow("income, typed below zero") << "en_US" << false << "counter sales"
                                              << "-45" << 4469.78 << false;
    QTest::newRow("income, German, below zero") << "de_DE" << false << "counter sales"
                                                << "-45,00 €" << 4469.78 << false;
    QTest::newRow("trip") << "en_US" << true << "wholesaler"
                          << "7" << -7.0 << true;
    QTest::newRow("trip, below zero") << "en_US" << true << "wholesaler"
                                      << "-7" << -7.0 << true;
}

void GridRegionTest::aRowKeepsItsKind()
{
    QFETCH(QString, locale);
    QFETCH(bool, mileageGrid);
    QFETCH(QString, description);
    QFETCH(QString, typed);
    QFETCH(double, kept);
    QFETCH(bool, taken);
    TestEnvironment env;
    env.regional = Regional{QLocale(locale)};
    addRows(env);
    std::unique_ptr<GridWindow> window;
    if (mileageGrid)
        window = std::make_unique<frmEditMiles>(env.services);
    else
        window = std::make_unique<frmEdit>(env.services);
    const int descriptionColumn = mileageGrid ? 0 : 1;
    const int amountColumn = mileageGrid ? 3 : 2;
    QAbstractItemModel* model = window->grid()->model();
    const int row = rowOf(model, descriptionColumn, description);
    QVERIFY(row >= 0);
    QCOMPARE(model->setData(model->index(row, amountColumn), typed, Qt::EditRole), taken);
    QCOMPARE(stored(env, "TranAmt", description.toUtf8().constData()).toDouble(), kept);
    if (taken) {
        QVERIFY(env.prompts.messages().isEmpty());
    } else {
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY2(
            env.prompts.messages().constFirst().contains(QStringLiteral("An income is above zero")),
            qPrintable(env.prompts.messages().constFirst()));
    }
}

void GridRegionTest::theFooterSaysWhatAnAmountChangeDid()
{
    TestEnvironment env;
    addRows(env);
    frmEdit window(env.services);
    QAbstractItemModel* model = window.grid()->model();
    QTRY_COMPARE(window.lblSummary->text(), QStringLiteral("2 rows, total $4,415.78"));
    QVERIFY(model->setData(model->index(1, 2), "45", Qt::EditRole));
    QTRY_COMPARE(window.lblSummary->text(),
        QStringLiteral("2 rows, total $4,424.78; the amount -$54.00 is now -$45.00"));
}

void GridRegionTest::theDateFilterShowsWholeDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("de_DE") << "de_DE";
}

void GridRegionTest::theDateFilterShowsWholeDates()
{
    QFETCH(QString, locale);
    TestEnvironment env;
    env.regional = Regional{QLocale(locale)};
    addRows(env);
    frmEdit window(env.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit* from = window.filterBar->txtFrom;
    const QString date = env.regional.shortDate(QDate(2026, 12, 28));
    from->setText(date);
    // The text and the clear button beside it fit in the field.
    const int room = from->width() - 2 * from->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
        - from->height();
    QVERIFY2(from->fontMetrics().horizontalAdvance(date) <= room,
        qPrintable(QStringLiteral("%1 px for %2").arg(room).arg(date)));
    // And it reads what it shows.
    from->setText(env.regional.shortDate(QDate(2008, 2, 11)));
    window.filterBar->apply();
    QCOMPARE(window.grid()->model()->rowCount(), 2);
    from->setText(env.regional.shortDate(QDate(2008, 2, 15)));
    window.filterBar->apply();
    QCOMPARE(window.grid()->model()->rowCount(), 1);
}

void GridRegionTest::theMileageRateFollowsTheRegionsDecimalMark()
{
    TestEnvironment env;
    env.regional = Regional{QLocale(QStringLiteral("de_DE"))};
    QVERIFY_DONE(DefaultRateFile::write(env.folder(), QStringLiteral("0.70")));
    frmMilage window(env.services);
    QCOMPARE(window.txtRate->text(), QStringLiteral("0,70"));
    window.txtRate->setText(QStringLiteral("0,655"));
    window.cmdDef->click();
    QCOMPARE(DefaultRateFile::read(env.folder()), QStringLiteral("0.655"));
    // The United States reads the same file as it was written.
    env.regional = Regional{QLocale(QStringLiteral("en_US"))};
    frmMilage american(env.services);
    QCOMPARE(american.txtRate->text(), QStringLiteral("0.655"));
}

void GridRegionTest::inGermanTheGridsAndTheRestoreSpeakGerman()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(
        Translations::install(*qApp, german, QStringLiteral(QUILLMARK_PROGRAM_DIR "/translations")),
        2);
    const auto english = qScopeGuard([] {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        Translations::install(*qApp, QLocale(QLocale::English, QLocale::UnitedStates),
            QStringLiteral(QUILLMARK_PROGRAM_DIR "/translations"));
    });
    TestEnvironment env;
    env.regional = Regional{german};
    addRows(env);
    {
        frmEdit window(env.services);
        QAbstractItemModel* model = window.grid()->model();
        QVERIFY(!model->setData(model->index(1, 3), "31.02.2008", Qt::EditRole));
        QVERIFY(!model->setData(model->index(0, 2), "-45", Qt::EditRole));
        QVERIFY(model->setData(model->index(1, 3), "01.03.2008", Qt::EditRole));
    }
    const QStringList said = env.prompts.messages();
    QCOMPARE(said.size(), 2);
    QVERIFY2(said.at(0).startsWith(QStringLiteral("„Datum“ muss ein gültiges Datum sein, zum "
                                                  "Beispiel 01.03.2008.")),
        qPrintable(said.at(0)));
    QVERIFY2(said.at(1).startsWith(QStringLiteral("Eine Einnahme ist größer als null")),
        qPrintable(said.at(1)));
    env.prompts.clear();

    // The restore's question, and No the default.
    TestEnvironment copy;
    frmBackup restore(env.services, frmBackup::Direction::Restore, nullptr);
    restore.cboDrives->setEditText(copy.folder());
    restore.cmdBackup->click();
    QCOMPARE(env.prompts.shown().size(), 1);
    const QString asked = env.prompts.shown().constFirst().text;
    QVERIFY2(asked.startsWith(QStringLiteral("Das benutzte Buch durch diese Kopie ersetzen?"))
            && asked.contains(QStringLiteral("Das benutzte Buch: geschrieben "))
            && asked.contains(QStringLiteral("3 Buchungen, die neueste vom 01.03.2008")),
        qPrintable(asked));
    QCOMPARE(env.prompts.shown().constFirst().byDefault, Prompts::Answer::No);
}

QTEST_MAIN(GridRegionTest)
#include "GridRegionTest.moc"
