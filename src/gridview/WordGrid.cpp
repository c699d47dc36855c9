// Placeholder so the program links until the grid view lands.
#include "gridview/WordGrid.h"

// The state behind d. The header only declares this struct, so its fields can change without
// recompiling the users of the header.
struct WordGrid::Impl {
    // In 0x00BBGGRR order 0xFF00FF is magenta, 0x00FF00 green and 0xFFFFFF white.
    qint32 fore = 0, cellBack = 0xFFFFFF, selNew = 0xFF00FF, selOld = 0x00FF00, back = 0xFFFFFF,
           circleMode = 0;
    // Null until SetControls; until then the place and size getters return 0 and the setters do
    // nothing.
    QWidget* cont = nullptr;
};

GridSurface::GridSurface(QWidget* parent) : QWidget(parent) {}

WordGrid::WordGrid(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header has only
// its declaration.
WordGrid::~WordGrid() = default;

void WordGrid::SetControls(QWidget* PicCont, GridSurface*, QImage*, QScrollBar*, QScrollBar*,
                           QPushButton*, QLineF*)
{
    d->cont = PicCont;
}
void WordGrid::LoadGrid(const CGridData&, bool, qint32, qint32) {}
void WordGrid::ClearGrid() {}
void WordGrid::Refresh() {}
qint32 WordGrid::ForeColor() const { return d->fore; }
void WordGrid::setForeColor(qint32 c) { d->fore = c; }
qint32 WordGrid::CellBackColor() const { return d->cellBack; }
void WordGrid::setCellBackColor(qint32 c) { d->cellBack = c; }
qint32 WordGrid::CellSelColorNew() const { return d->selNew; }
void WordGrid::setCellSelColorNew(qint32 c) { d->selNew = c; }
qint32 WordGrid::CellSelColorOld() const { return d->selOld; }
void WordGrid::setCellSelColorOld(qint32 c) { d->selOld = c; }
qint32 WordGrid::BackColor() const { return d->back; }
void WordGrid::setBackColor(qint32 c) { d->back = c; }
qint32 WordGrid::CircleMode() const { return d->circleMode; }
void WordGrid::setCircleMode(qint32 mode) { d->circleMode = mode; }
qint32 WordGrid::Top() const { return d->cont ? d->cont->y() * 15 : 0; }
// The division drops what is less than a pixel, so a value may not read back the same: 100 moves
// to pixel 6, and Top then returns 90.
void WordGrid::setTop(qint32 twips) { if (d->cont) d->cont->move(d->cont->x(), twips / 15); }
qint32 WordGrid::Left() const { return d->cont ? d->cont->x() * 15 : 0; }
void WordGrid::setLeft(qint32 twips) { if (d->cont) d->cont->move(twips / 15, d->cont->y()); }
qint32 WordGrid::Height() const { return d->cont ? d->cont->height() * 15 : 0; }
// resize takes both sides, so the current width is passed along to keep it; setWidth does the same
// with the height.
void WordGrid::setHeight(qint32 twips) { if (d->cont) d->cont->resize(d->cont->width(), twips / 15); }
qint32 WordGrid::Width() const { return d->cont ? d->cont->width() * 15 : 0; }
void WordGrid::setWidth(qint32 twips) { if (d->cont) d->cont->resize(twips / 15, d->cont->height()); }
bool WordGrid::LockSelection(const QString&) { return false; }
// Each call makes a new object, so the result is not null and not shared between callers.
GridDataPtr WordGrid::GetGridValues() const { return std::make_shared<CGridData>(); }
bool WordGrid::FindWord(const QString&) { return false; }
bool WordGrid::FindAll(const QStringList&) { return false; }
