#pragma once

#include "import/ImportBook.h"

#include <QAbstractTableModel>

class Regional;

// The lines of a statement in the review: ticked to be imported, with their
// date, description, amount, category (editable) and a note on why a line
// starts left out or was changed.
class ImportReviewModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Include, Date, Description, Amount, Category, Note, ColumnCount };

    // The category lists of the book: an income takes a name of the first,
    // an expense of the second.
    ImportReviewModel(QList<ImportLine> lines, QStringList incomeList, QStringList expenseList,
        const Regional& regional, QObject* parent);

    const QList<ImportLine>& lines() const { return m_lines; }
    const ImportLine& line(int row) const { return m_lines.at(row); }
    // Gives the rows whose list holds the name that category; the number of
    // rows given it.
    int setCategory(const QList<int>& rows, const QString& category);
    const QStringList& categoriesFor(int row) const;
    int includedCount() const;
    // The first included line without a category; -1 when every one has one.
    int firstWithoutCategory() const;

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

private:
    // The name as the row's list spells it; empty when the list has none such.
    QString listed(int row, const QString& name) const;

    QList<ImportLine> m_lines;
    QStringList m_incomeList;
    QStringList m_expenseList;
    const Regional& m_regional;
};
