// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryDelegate.h"

#include "entry/GridModel.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

CategoryDelegate::CategoryDelegate(GridModel& model, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
}

QWidget* CategoryDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("categoryEditor"));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // A list that cannot be read is told when the change is stored.
    QStringList names;
    (void)m_model.categoriesFor(index.row(), names);
    box->addItems(names);
    box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    box->setAccessibleName(tr("Category"));
    return box;
}

void CategoryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    const QString current = index.data(Qt::EditRole).toString();
    const int found = box->findText(current, Qt::MatchFixedString);
    if (found >= 0)
        box->setCurrentIndex(found);
    else
        box->setEditText(current);
    // A key that starts the edit replaces the name, as in the other cells.
    box->lineEdit()->selectAll();
}

void CategoryDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}
