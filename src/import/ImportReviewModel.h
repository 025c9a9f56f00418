// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportBook.h"

#include <QAbstractTableModel>

class Regional;

// The lines of a statement in the review: ticked to be imported, with their
// date, account (when the file holds several), description, amount,
// category (editable), an income's sales-tax status (editable, in sales-tax
// mode) and a note on why a line starts left out or was changed.
class ImportReviewModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Include,
        Date,
        Account,
        Description,
        Amount,
        Category,
        Status,
        Note,
        ColumnCount
    };

    // The category lists of the book: an income takes a name of the first,
    // an expense of the second.
    ImportReviewModel(QList<ImportLine> lines, QStringList incomeList, QStringList expenseList,
        bool salesTax, const Regional& regional, QObject* parent);

    const QList<ImportLine>& lines() const { return m_lines; }
    const ImportLine& line(int row) const { return m_lines.at(row); }
    bool salesTax() const { return m_salesTax; }
    // The accounts the lines are of, in the file's order; empty names left out.
    QStringList accounts() const;
    // Gives the rows whose list holds the name that category; the number of
    // rows given it.
    int setCategory(const QList<int>& rows, const QString& category);
    // Ticks or unticks every line of an account that can be imported.
    void includeAccount(const QString& account, bool included);
    const QStringList& categoriesFor(int row) const;
    // An income's status as the review shows it, and every status it may take.
    static QString statusText(Recording::TaxStatus tax, const QString& reason);
    static QStringList statusChoices();
    int includedCount() const;
    // The first included line without a category; -1 when every one has one.
    int firstWithoutCategory() const;
    // In sales-tax mode, the first included income without a status; -1 when none.
    int firstWithoutStatus() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

Q_SIGNALS:
    void countsChanged();
    // A name the row's list does not hold was refused; the message says why.
    void refused(const QString& message);
    // The user chose a category for a line whose payee has other lines in
    // the file without it: they may take it too.
    void samePayee(const QList<int>& rows, const QString& category, const QString& payee);

private:
    // The name as the row's list spells it; empty when the list has none such.
    QString listed(int row, const QString& name) const;
    QString note(const ImportLine& line) const;
    void changed(int row, int column);

    QList<ImportLine> m_lines;
    QStringList m_incomeList;
    QStringList m_expenseList;
    bool m_salesTax;
    const Regional& m_regional;
};
