// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "puzzle/PuzzleGenerator.h"

#include <QByteArray>
#include <QString>
#include <span>

/// Every value the program keeps in the settings store, with its text format,
/// default and range, and typed readers and writers over it.
///
/// Plain readers never fail: a text they cannot read gives the default, so a
/// store edited outside the program never stops a game. The Strict readers
/// are for the preferences dialog, which shows a bad value as an error.
namespace Settings {

/// How a value is kept as text and read back.
enum class Type {
    /// 0x00BBGGRR as a whole decimal number from low to high.
    Colour,
    /// A grid side as typed (any decimal number); reads as a whole number clamped to low..high.
    Size,
    /// A whole decimal number from low to high.
    WholeNumber,
    /// "1" or "0"; reads also take any number (true when not zero) or True/False.
    Truth,
    /// A whole percent; reads take only the plain integer text, from low to high.
    Percent,
    /// Any text, kept as it is; empty when never written.
    Text,
};

/// One stored value. The order is the schema's, and the directions follow the Direction codes.
enum class Key {
    GridBackColor,
    CellBackColor,
    SelCellColor,
    LockCellColor,
    CellFontColor,
    GridWidth,
    GridHeight,
    CircleMode,
    WordMode,
    DirectionLeft,
    DirectionRight,
    DirectionUp,
    DirectionDown,
    DirectionLeftDown,
    DirectionRightDown,
    DirectionLeftUp,
    DirectionRightUp,
    AutoTick,
    PlaySounds,
    Zoom,
    ShowTips,
    FitToWindow,
    ListWidth,
    LastCategory,
    WindowGeometry,
    PlayerName,
    NoSecondCopies,
};
inline constexpr int kKeyCount = int(Key::NoSecondCopies) + 1;

struct Entry {
    Key key;
    const char* section;
    const char* name;
    Type type;
    qint32 defaultValue;
    qint32 low;
    qint32 high;
};

/// The whole schema, one entry per Key in Key order.
std::span<const Entry> schema();
const Entry& entry(Key key);
QString section(Key key);
QString name(Key key);
/// The Key under which a direction code is allowed or not.
Key directionKey(Direction d);

/// The plain reader of any key as a number (a truth is 0 or 1).
qint32 value(Key key);
/// The stored text as it is, or the default's decimal text when never written.
QString text(Key key);

// Colours of the grid view.
enum class Colour { GridBack, CellBack, SelectedCell, LockedCell, CellFont };
qint32 colour(Colour c);
qint32 defaultColour(Colour c);
/// Throws AppError when the text is no whole number (13, 6) or outside black to white (380).
qint32 colourStrict(Colour c);
void setColour(Colour c, qint32 bgr);

// The default grid size, clamped to kMinGridSize..kMaxGridSize.
qint32 gridWidth();
qint32 gridHeight();
qint32 defaultGridSize();
/// The stored side as typed, for editing.
QString gridWidthText();
QString gridHeightText();
/// Written in numberText's form: 20, 12.5.
void setGridWidth(double width);
void setGridHeight(double height);

/// 0 circles a found word, 1 highlights it.
qint32 circleMode();
/// 0 or 1; True/False count as 1/0; any other number throws AppError 380.
qint32 circleModeStrict();
void setCircleMode(qint32 mode);

/// 0 shows the words, 1 their definitions (any stored whole number is returned).
qint32 wordMode();
/// As circleModeStrict.
qint32 wordModeStrict();
void setWordMode(qint32 mode);

bool direction(Direction d);
/// As circleModeStrict, true for 1.
bool directionStrict(Direction d);
void setDirection(Direction d, bool allowed);

bool autoTick();
bool playSounds();
/// Written only when the stored text does not already read as the value
/// (never written counts as off; an unreadable text is written again).
void setAutoTick(bool on);
void setPlaySounds(bool on);

/// The stored zoom percent; anything but a plain whole number in range gives 100.
qint32 zoom();
void setZoom(qint32 percent);

bool showTips();
void setShowTips(bool show);

/// The grid keeps fitting its window; never written, it is on unless a zoom was stored.
bool fitToWindow();
void setFitToWindow(bool on);

/// The word list's width in pixels as the player dragged it; 0 follows the longest entry.
qint32 listWidth();
void setListWidth(qint32 pixels);

/// The CategoryID of the last category played; 0 for none.
qint32 lastCategory();
void setLastCategory(qint32 categoryID);

/// The main window's place, size and state as the window system keeps them.
QByteArray windowGeometry();
void setWindowGeometry(const QByteArray& geometry);

/// The name last typed for a fastest time.
QString playerName();
void setPlayerName(const QString& name);

/// A new game's grid is repaired so no word can be read a second time; off when never written.
bool noSecondCopies();
/// Written only when the stored text does not already read as the value, as setAutoTick.
void setNoSecondCopies(bool on);

/// Conversion 2 of the store for a text kept elsewhere: a number (true when
/// not zero) or "True"/"False" in any case; throws AppError otherwise.
bool truthFromText(const QString& text);
/// The leading decimal number of a typed size, 0 when it has none.
double sizeFromText(const QString& text);

} // namespace Settings
