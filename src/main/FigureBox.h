// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A locked box of the totals panel. Its figure is always shown whole: when
// the text is wider than the box, the font steps down until it fits, and
// the text starts at the box's left edge, so the "(" of a loss is never
// scrolled out of sight.
class FigureBox final : public QLineEdit {
    Q_OBJECT
public:
    // font: the size the figure is shown at whenever it fits.
    FigureBox(const QFont& font, QWidget* parent = nullptr);

    // The width the text may take inside the frame and margins.
    int textRoom() const;

private:
    void fit();

    QFont m_font;
};
