// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

class GridModel;

// Edits a category cell with a drop-down of the names of the row's list
// (income or expense); a name can also be typed, and the grid's model
// refuses one that no list holds.
class CategoryDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    CategoryDelegate(GridModel& model, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    GridModel& m_model;
};
