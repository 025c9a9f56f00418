// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/GridModel.h"

#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class Regional;

// The line above a grid of transactions that says which rows it shows: a
// text found in the description or the category, a range of dates and a
// range of the amount's size. The grid follows a moment after the typing
// stops; a date or an amount that cannot be read is named and the grid
// keeps what it shows.
class GridFilterBar final : public QWidget {
    Q_OBJECT
public:
    GridFilterBar(GridModel& model, const Regional& regional, QDate today, QWidget* parent);

    QLineEdit* txtFind = nullptr;
    QLineEdit* txtFrom = nullptr;
    QLineEdit* txtTo = nullptr;
    QLineEdit* txtLeast = nullptr;
    QLineEdit* txtMost = nullptr;
    QPushButton* cmdClear = nullptr;

    // The filter the fields give, or why they give none.
    std::optional<GridModel::Filter> read(QString& problem) const;
    // Gives the grid the filter at once, without waiting for the pause.
    void apply();

Q_SIGNALS:
    // What is wrong with the fields; empty once they can be read.
    void problem(const QString& text);

private:
    QLineEdit* addField(const QString& caption, const QString& name, int width);

    GridModel& m_model;
    const Regional& m_regional;
    QDate m_today;
    QTimer m_pause;
};
