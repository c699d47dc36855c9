// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class WordGrid;

/// The front surface: the widget inside the viewport that shows the grid
/// and receives the mouse. Its coordinates are the grid's pixels: the cell in
/// column c and row r spans (22c, 22r) to (22c + 22, 22r + 22) and has its
/// centre at WordGrid::CellCentre(r, c) = (22c + 11, 22r + 11), so a test can
/// drag with QTest::mousePress / mouseMove on this widget at those points.
/// Zoomed, 22 becomes the zoom's cell side (WordGrid::cellCentreAt).
/// It also takes the keyboard: the arrow keys move a cursor cell and Space
/// or Enter anchors a selection that the cursor then drags.
class GridSurface : public QWidget {
    Q_OBJECT
public:
    explicit GridSurface(QWidget* parent = nullptr);
    /// The grid view that draws on this surface, or null.
    WordGrid* grid() const { return m_grid; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class WordGrid;
    WordGrid* m_grid = nullptr;
};
