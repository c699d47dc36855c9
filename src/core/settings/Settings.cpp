// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "platform/AppError.h"
#include "puzzle/GridLimits.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace Settings {

namespace {
// Used as bounds, these two span all of qint32, so no number that fits the type is out of range.
constexpr qint32 kAny = std::numeric_limits<qint32>::min();
constexpr qint32 kAll = std::numeric_limits<qint32>::max();
constexpr qint32 kWhite = 0xFFFFFF;

// Section names are part of where a value is stored; renaming one leaves the values already
// written under the old name unread.
constexpr const char* kProperties = "Properties";
constexpr const char* kDirections = "Directions";
constexpr const char* kOptions = "Options";

// clang-format off
constexpr std::array<Entry, kKeyCount> kSchema{{
    {Key::GridBackColor,      kProperties, "GridBackColor", Type::Colour,      16777215, 0, kWhite},
    {Key::CellBackColor,      kProperties, "CellBackColor", Type::Colour,      16777215, 0, kWhite},
    {Key::SelCellColor,       kProperties, "SelCellColor",  Type::Colour,      16711935, 0, kWhite},
    {Key::LockCellColor,      kProperties, "LockCellColor", Type::Colour,      65280,    0, kWhite},
    {Key::CellFontColor,      kProperties, "CellFontColor", Type::Colour,      0,        0, kWhite},
    {Key::GridWidth,          kProperties, "XValue",        Type::Size,        20, kMinGridSize, kMaxGridSize},
    {Key::GridHeight,         kProperties, "YValue",        Type::Size,        20, kMinGridSize, kMaxGridSize},
    {Key::CircleMode,         kProperties, "CircleMode",    Type::WholeNumber, 0, 0, 1},
    {Key::WordMode,           kProperties, "Mode",          Type::WholeNumber, 0, kAny, kAll},
    {Key::DirectionLeft,      kDirections, "Left",          Type::Truth,       1, 0, 1},
    {Key::DirectionRight,     kDirections, "Right",         Type::Truth,       1, 0, 1},
    {Key::DirectionUp,        kDirections, "Up",            Type::Truth,       1, 0, 1},
    {Key::DirectionDown,      kDirections, "Down",          Type::Truth,       1, 0, 1},
    {Key::DirectionLeftDown,  kDirections, "LeftDown",      Type::Truth,       1, 0, 1},
    {Key::DirectionRightDown, kDirections, "RightDown",     Type::Truth,       1, 0, 1},
    {Key::DirectionLeftUp,    kDirections, "LeftUp",        Type::Truth,       1, 0, 1},
    {Key::DirectionRightUp,   kDirections, "RightUp",       Type::Truth,       1, 0, 1},
    {Key::AutoTick,           kProperties, "AutoTick",      Type::Truth,       0, 0, 1},
    {Key::PlaySounds,         kProperties, "PlaySounds",    Type::Truth,       0, 0, 1},
    {Key::Zoom,               kProperties, "Zoom",          Type::Percent,     100, 50, 400},
    // Any whole number but 0 shows them; True/False are no whole numbers.
    {Key::ShowTips,           kOptions,    "ShowTips",      Type::WholeNumber, 1, kAny, kAll},
    {Key::FitToWindow,        kProperties, "FitToWindow",   Type::Truth,       1, 0, 1},
    {Key::ListWidth,          kOptions,    "ListWidth",     Type::WholeNumber, 0, 0, 4000},
    {Key::LastCategory,       kOptions,    "LastCategory",  Type::WholeNumber, 0, 0, kAll},
    {Key::WindowGeometry,     kOptions,    "WindowGeometry", Type::Text,       0, 0, 0},
    {Key::PlayerName,         kOptions,    "PlayerName",    Type::Text,        0, 0, 0},
    {Key::NoSecondCopies,     kProperties, "NoSecondCopies", Type::Truth,      0, 0, 1},
}};
// clang-format on

constexpr bool inKeyOrder()
{
    // entry() uses the Key's number as an index, so a misplaced row would hand out another key's
    // name, default and range. A forgotten row is caught too: the last slot would be zero-filled
    // and claim Key 0 at index 26.
    for (int i = 0; i < kKeyCount; ++i)
        if (int(kSchema[size_t(i)].key) != i)
            return false;
    return true;
}
static_assert(inKeyOrder(), "one schema entry per Key, in Key order");
// directionKey() adds a Direction code to DirectionLeft, so both enums must run the same seven
// steps from Left to RightUp.
static_assert(int(Key::DirectionRightUp) - int(Key::DirectionLeft)
                  == int(Direction::RightUp) - int(Direction::Left),
              "the direction keys follow the Direction codes");

[[noreturn]] void invalid(Key key, const QString& stored)
{
    throw AppError(AppError::InvalidPropertyValue,
                   QStringLiteral("Invalid property value (%1 \"%2\")").arg(name(key), stored));
}

/// A stored 0/1 choice; True/False too, as the generator takes them.
qint32 choiceStrict(Key key)
{
    // A value never written arrives as its default's text, "0" for CircleMode, and so passes. The
    // untrimmed text is kept for the error message.
    const QString stored = text(key);
    const QString word = stored.trimmed();
    if (word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return 1;
    if (word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return 0;
    const qint32 n = SettingsStore::toNumber(stored);
    // Stricter than value(): a stored 2 is refused here, while a Truth key read plainly takes it
    // as true.
    if (n != 0 && n != 1)
        invalid(key, stored);
    return n;
}

// Every setter ends here, and nothing checks the range on the way in; limits are applied when a
// value is read.
void save(Key key, const QString& stored) { SettingsStore::Save(section(key), name(key), stored); }
void saveTruth(Key key, bool on) { save(key, on ? QStringLiteral("1") : QStringLiteral("0")); }

void saveTruthIfChanged(Key key, bool on)
{
    // The empty default tells a value never written from a stored one, which getTruth() would hide
    // behind the schema's default.
    const QString stored = SettingsStore::Get(section(key), name(key), QString());
    // Three states: true, false, or no value when the text is unreadable.
    std::optional<bool> storedTruth;
    if (stored.isEmpty())
        storedTruth = false;
    else
        try {
            storedTruth = SettingsStore::toTruth(stored);
        } catch (const AppError&) {
            // unreadable: written again below
        }
    // An empty optional differs from both true and false, so unreadable text is replaced either
    // way. A stored "5" already reads as true and stays as it is when on is true.
    if (storedTruth != on)
        saveTruth(key, on);
}

// Colour and the first five Keys must keep the same order: SelectedCell is 2, and GridBackColor
// plus 2 is SelCellColor.
Key colourKey(Colour c) { return Key(int(Key::GridBackColor) + int(c)); }
}

std::span<const Entry> schema() { return kSchema; }
// Not bounds-checked: key must be one of the enumerators.
const Entry& entry(Key key) { return kSchema[size_t(key)]; }
QString section(Key key) { return QString::fromLatin1(entry(key).section); }
QString name(Key key) { return QString::fromLatin1(entry(key).name); }
Key directionKey(Direction d) { return Key(int(Key::DirectionLeft) + int(d)); }

qint32 value(Key key)
{
    const Entry& e = entry(key);
    switch (e.type) {
    case Type::Colour:
    case Type::WholeNumber:
        return SettingsStore::getWholeNumberIn(section(key), name(key), e.defaultValue, e.low, e.high);
    // A number outside the limits is pulled to the nearest one rather than replaced by the
    // default, so an oversized side gives kMaxGridSize, not 20.
    case Type::Size:
        return std::clamp(SettingsStore::getWholeNumber(section(key), name(key), e.defaultValue), e.low,
                          e.high);
    case Type::Truth:
        return SettingsStore::getTruth(section(key), name(key), e.defaultValue != 0) ? 1 : 0;
    case Type::Percent: {
        // Only the whole percent itself, as setZoom writes it: "150.4" or "150 %" is not one.
        bool ok = false;
        // Missing text fails toInt() and takes the default path. " 150 " gives 150, while "401"
        // gives 100 rather than the limit 400.
        const qint32 v = SettingsStore::Get(section(key), name(key), QString()).trimmed().toInt(&ok);
        return ok && v >= e.low && v <= e.high ? v : e.defaultValue;
    }
    // Text has no numeric reading, so this is just the schema's 0; text() reads such keys.
    case Type::Text:
        return e.defaultValue;
    }
    return e.defaultValue;
}

QString text(Key key)
{
    // Text entries carry a default of 0 in the schema, which would otherwise turn up as the text
    // "0", for instance as a player name.
    if (entry(key).type == Type::Text)
        return SettingsStore::Get(section(key), name(key), QString());
    return SettingsStore::Get(section(key), name(key), entry(key).defaultValue);
}

qint32 colour(Colour c) { return value(colourKey(c)); }
qint32 defaultColour(Colour c) { return entry(colourKey(c)).defaultValue; }

qint32 colourStrict(Colour c)
{
    const Key key = colourKey(c);
    const QString stored = text(key);
    const qint32 v = SettingsStore::toWholeNumber(stored);
    // toWholeNumber() refuses text that is no whole number; this refuses whole numbers that are no
    // colour, such as -1 or 16777216.
    if (v < entry(key).low || v > entry(key).high)
        invalid(key, stored);
    return v;
}

void setColour(Colour c, qint32 bgr) { save(colourKey(c), QString::number(bgr)); }

qint32 gridWidth() { return value(Key::GridWidth); }
qint32 gridHeight() { return value(Key::GridHeight); }
// Width's default answers for both sides, so the GridHeight entry has to keep the same one.
qint32 defaultGridSize() { return entry(Key::GridWidth).defaultValue; }
QString gridWidthText() { return text(Key::GridWidth); }
QString gridHeightText() { return text(Key::GridHeight); }
// Takes a double so that a typed 12.5 is stored as typed; gridWidth() still returns a whole
// number.
void setGridWidth(double width) { save(Key::GridWidth, SettingsStore::numberText(width)); }
void setGridHeight(double height) { save(Key::GridHeight, SettingsStore::numberText(height)); }

qint32 circleMode() { return value(Key::CircleMode); }
qint32 circleModeStrict() { return choiceStrict(Key::CircleMode); }
void setCircleMode(qint32 mode) { save(Key::CircleMode, QString::number(mode)); }

qint32 wordMode() { return value(Key::WordMode); }
qint32 wordModeStrict() { return choiceStrict(Key::WordMode); }
void setWordMode(qint32 mode) { save(Key::WordMode, QString::number(mode)); }

bool direction(Direction d) { return value(directionKey(d)) != 0; }
bool directionStrict(Direction d) { return choiceStrict(directionKey(d)) == 1; }
void setDirection(Direction d, bool allowed) { saveTruth(directionKey(d), allowed); }

bool autoTick() { return value(Key::AutoTick) != 0; }
bool playSounds() { return value(Key::PlaySounds) != 0; }
void setAutoTick(bool on) { saveTruthIfChanged(Key::AutoTick, on); }
void setPlaySounds(bool on) { saveTruthIfChanged(Key::PlaySounds, on); }

qint32 zoom() { return value(Key::Zoom); }
// A percent outside 50 to 400 is stored but reads back as 100, so callers must keep to the range.
void setZoom(qint32 percent) { save(Key::Zoom, QString::number(percent)); }

bool showTips() { return value(Key::ShowTips) != 0; }
// Writes 1 or 0, which the key's WholeNumber type can read back; the words True and False would
// not do.
void setShowTips(bool show) { saveTruth(Key::ShowTips, show); }

bool fitToWindow()
{
    // A player who chose a zoom before fitting existed keeps it.
    if (SettingsStore::Get(section(Key::FitToWindow), name(Key::FitToWindow), QString()).isEmpty()
        && !SettingsStore::Get(section(Key::Zoom), name(Key::Zoom), QString()).isEmpty())
        return false;
    // Reached when a fit choice is stored, or when neither it nor a zoom is, which gives the
    // default, on. Until a fit choice is written, a call to setZoom() turns fitting off.
    return value(Key::FitToWindow) != 0;
}
// Written without comparing: a missing value can mean on here, so saveTruthIfChanged() would drop
// a switch to off.
void setFitToWindow(bool on) { saveTruth(Key::FitToWindow, on); }

qint32 listWidth() { return value(Key::ListWidth); }
void setListWidth(qint32 pixels) { save(Key::ListWidth, QString::number(pixels)); }

qint32 lastCategory() { return value(Key::LastCategory); }
void setLastCategory(qint32 categoryID) { save(Key::LastCategory, QString::number(categoryID)); }

// Base64 carries the raw bytes through a text store, and its characters all fit Latin-1. Never
// written gives an empty array, and decoding skips invalid characters instead of failing, so
// damaged text can yield wrong bytes.
QByteArray windowGeometry() { return QByteArray::fromBase64(text(Key::WindowGeometry).toLatin1()); }
void setWindowGeometry(const QByteArray& geometry)
{
    save(Key::WindowGeometry, QString::fromLatin1(geometry.toBase64()));
}

QString playerName() { return text(Key::PlayerName); }
// The parameter hides the function name() in this body; save() looks up the key's name itself, so
// the two don't clash.
void setPlayerName(const QString& name) { save(Key::PlayerName, name); }

bool noSecondCopies() { return value(Key::NoSecondCopies) != 0; }
void setNoSecondCopies(bool on) { saveTruthIfChanged(Key::NoSecondCopies, on); }

bool truthFromText(const QString& text) { return SettingsStore::toTruth(text); }
// Text without a leading number and a typed 0 both give 0, so callers can't tell them apart.
double sizeFromText(const QString& text) { return SettingsStore::leadingNumber(text).value_or(0.0); }

} // namespace Settings
