// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for what users and templates type: the amount reader and
// the selection-formula compiler. Neither may crash or hang, the amount
// reader never gives a number that is not finite, and a compiled formula
// always runs as SQL.

#include "common/Regional.h"
#include "data/FormulaCompiler.h"

#include <QByteArray>
#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <cmath>
#include <cstdlib>

namespace {

QSqlDatabase& database()
{
    static QSqlDatabase db = [] {
        QSqlDatabase created
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
        created.setDatabaseName(QStringLiteral(":memory:"));
        created.open();
        QSqlQuery(created).exec(QStringLiteral("CREATE TABLE Income (TranDate TEXT, TranAmt REAL, "
                                               "IncomeTran INTEGER, ExpenseTran INTEGER)"));
        QSqlQuery(created).exec(QStringLiteral(
            "INSERT INTO Income VALUES ('2008-03-01', 5, -1, 0), ('2007-12-31', -2, 0, -1)"));
        return created;
    }();
    return db;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    static const Regional english{QLocale(QLocale::English, QLocale::UnitedStates)};
    static const Regional german{QLocale(QLocale::German, QLocale::Germany)};
    for (const Regional* regional : {&english, &german}) {
        if (const std::optional<double> number = regional->toNumber(text);
            number && !std::isfinite(*number))
            std::abort();
    }

    using Kind = FormulaCompiler::FieldKind;
    static const FormulaCompiler formula(QStringLiteral("Income"),
        {{QStringLiteral("TranDate"), Kind::Date}, {QStringLiteral("TranAmt"), Kind::Number},
            {QStringLiteral("IncomeTran"), Kind::YesNo},
            {QStringLiteral("ExpenseTran"), Kind::YesNo}});
    // The same formula a year earlier, as the Summary compares, must be as sound.
    for (const int yearsBack : {0, 1}) {
        const FormulaCompiler::Result result = formula.compile(text, QDate(2008, 3, 1), yearsBack);
        if (!result.ok())
            continue;
        QSqlQuery query(database());
        if (!query.prepare(
                QStringLiteral("SELECT count(*) FROM Income WHERE ") + result.condition.text()))
            std::abort(); // a compiled condition that is not valid SQL
        for (const QVariant& value : result.condition.values)
            query.addBindValue(value);
        if (!query.exec())
            std::abort();
    }
    return 0;
}
