#pragma once

#include "puzzle/CGridData.h"

#include <QImage>
#include <QLineF>
#include <QObject>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QScrollBar;

/// The front surface: the widget inside the viewport that shows the grid
/// and receives the mouse.
class GridSurface : public QWidget {
    Q_OBJECT
public:
    explicit GridSurface(QWidget* parent = nullptr);
};

/// The grid view: cells, layout, scrolling, painting, selection, locking,
/// the word finder and the snapshot export. It owns no window; the main
/// window hands it its controls with SetControls.
class WordGrid : public QObject {
    Q_OBJECT
public:
    explicit WordGrid(QObject* parent = nullptr);
    ~WordGrid() override;

    void SetControls(QWidget* PicCont, GridSurface* Pic1, QImage* Pic2, QScrollBar* VScroll,
                     QScrollBar* HScroll, QPushButton* Command1, QLineF* Ln1);

    /// Builds the grid from a snapshot; X cells per row, Y rows.
    void LoadGrid(const CGridData& data, bool bSavedGrid, qint32 X, qint32 Y);
    void ClearGrid();
    void Refresh();

    // Colours are 0x00BBGGRR.
    qint32 ForeColor() const;
    void setForeColor(qint32 c);
    qint32 CellBackColor() const;
    void setCellBackColor(qint32 c);
    qint32 CellSelColorNew() const;
    void setCellSelColorNew(qint32 c);
    qint32 CellSelColorOld() const;
    void setCellSelColorOld(qint32 c);
    qint32 BackColor() const;
    void setBackColor(qint32 c);
    qint32 CircleMode() const;
    void setCircleMode(qint32 mode);

    // The viewport's place and size in twips (15 per logical pixel).
    qint32 Top() const;
    void setTop(qint32 twips);
    qint32 Left() const;
    void setLeft(qint32 twips);
    qint32 Height() const;
    void setHeight(qint32 twips);
    qint32 Width() const;
    void setWidth(qint32 twips);

    /// True when the current selection spells the word; its cells are then locked and marked.
    bool LockSelection(const QString& strWord);
    /// A new snapshot of the grid (cells numbered from 1, marks as pixel centres).
    GridDataPtr GetGridValues() const;
    /// Finds, locks and marks a word; false when it is not in the grid.
    bool FindWord(const QString& strWord);
    /// FindWord for elements 0 to size - 2; the last element is the empty trailing slot.
    bool FindAll(const QStringList& vntWords);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
