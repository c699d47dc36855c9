// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/frmProperties.h"

#include "platform/AppError.h"
#include "platform/ErrorHandler.h"
#include "platform/FileDialogs.h"
#include "platform/Prompts.h"
#include "puzzle/GridLimits.h"
#include "settings/Settings.h"
#include "widgets/QtDialogs.h"
#include "widgets/ReadablePalette.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Builds the preferences dialog, fills it from the settings store and writes it back when the
// player confirms. The constructor creates the controls with their defaults and then calls
// LoadSettings, which replaces the defaults value by value. Until OK the player's changes live in
// the controls alone, a colour in its sample's palette. cmdOK_Click checks sizes and directions,
// saves, runs the caller's callback and closes. Array indexes tie direction boxes to captions and
// codes, and loading and saving walk the same list of colour samples.
QString title() { return frmProperties::tr("Kelmora"); }

using enum Direction;
/// The boxes' order on screen, which is not the codes' order.
constexpr Direction kShownDirections[8] = {Left, Right, Up, Down, LeftUp, LeftDown, RightUp, RightDown};
// Runs parallel to kShownDirections: entry 4 is "Diagonal Left Up" for LeftUp. Reordering one
// array without the other would store a direction under the wrong caption. The macro only marks
// the text; buildRightColumn translates it.
const char* const kDirectionCaptions[8] = {QT_TRANSLATE_NOOP("frmProperties", "Left"),
                                           QT_TRANSLATE_NOOP("frmProperties", "Right"),
                                           QT_TRANSLATE_NOOP("frmProperties", "Up"),
                                           QT_TRANSLATE_NOOP("frmProperties", "Down"),
                                           QT_TRANSLATE_NOOP("frmProperties", "Diagonal Left Up"),
                                           QT_TRANSLATE_NOOP("frmProperties", "Diagonal Left Down"),
                                           QT_TRANSLATE_NOOP("frmProperties", "Diagonal Right Up"),
                                           QT_TRANSLATE_NOOP("frmProperties", "Diagonal Right Down")};

// The OK check and SaveSettings both read a size through here, so the number that was checked is
// the number that is stored.
double sizeOf(const QLineEdit* box) { return Settings::sizeFromText(box->text()); }

/// The five colour samples with the colour each shows, in the order they are stored.
std::array<std::pair<ColourSample*, Settings::Colour>, 5> colourSamples(const frmProperties& f)
{
    using Settings::Colour;
    // Reads the label pointers as they are now, so the samples must exist before the call;
    // buildLeftColumn creates them first.
    return {{{f.lblGridBackColor, Colour::GridBack},
             {f.lblCellBackColor, Colour::CellBack},
             {f.lblSelCellColor, Colour::SelectedCell},
             {f.lblLockCellColor, Colour::LockedCell},
             {f.lblFontColor, Colour::CellFont}}};
}
}

ColourSample::ColourSample(Part part, const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
    , m_part(part)
{
    // Without this QLabel guesses the format and may take a caption for rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    setFixedSize(44, 28);
    // A label does not paint its own Window colour by default, and that role is what shows a
    // background sample.
    setAutoFillBackground(true);
}

// The palette is the only place the colour is kept, so this reads back the role that setColour
// gave the chosen colour. The contrasting ink sits in the other role and is not returned. Pure red
// comes back as 0x0000FF, since red is the lowest byte.
qint32 ColourSample::colour() const
{
    return bgrFromColor(
        palette().color(m_part == Part::Background ? QPalette::Window : QPalette::WindowText));
}

void ColourSample::setColour(qint32 bgr)
{
    // The chosen colour is the player's, so the "A" with it is not the
    // palette's: black or white, whichever reads on (or under) the sample.
    const QColor chosen = colorFromBgr(bgr);
    // Both roles are changed on a copy and set together, so the sample is not painted with the new
    // colour and the old ink.
    QPalette p = palette();
    p.setColor(m_part == Part::Background ? QPalette::Window : QPalette::WindowText, chosen);
    p.setColor(m_part == Part::Background ? QPalette::WindowText : QPalette::Window, inkFor(chosen));
    setPalette(p);
}

MarkSample::MarkSample(Style style, const QString& caption, QWidget* parent)
    : QLabel(caption, parent)
    , m_style(style)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

// Leaves room for the outline around the text. With a font height of 16 the hint is the text width
// plus 64 by 26; paintEvent insets that to a height of 23, so the two circles take 46 and the text
// width plus 15 remains between them.
QSize MarkSample::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 4 * fm.height(), fm.height() + 10};
}

// Paints the whole label itself and does not call QLabel's painting, which would draw the text a
// second time.
void MarkSample::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the 1.2 wide pen inside the widget; a line drawn on the very edge would be
    // cut in half.
    const QRectF band = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor highlight(128, 255, 255);
    if (m_style == Style::Highlight) {
        p.fillRect(rect(), highlight);
    } else {
        // A small circle at each end, joined by a line above and below the text.
        const qreal d = band.height();
        // The outline follows the palette, so it stays visible when the dialog's background is
        // dark.
        p.setPen(QPen(palette().color(QPalette::WindowText), 1.2));
        p.setBrush(Qt::NoBrush);
        const QRectF left(band.left(), band.top(), d, d);
        const QRectF right(band.right() - d, band.top(), d, d);
        p.drawEllipse(left);
        p.drawEllipse(right);
        // The lines run from circle centre to circle centre at the top and bottom edges, where
        // they touch the circles, so the shape closes without a gap.
        p.drawLine(QPointF(left.center().x(), band.top()), QPointF(right.center().x(), band.top()));
        p.drawLine(QPointF(left.center().x(), band.bottom()), QPointF(right.center().x(), band.bottom()));
    }
    // The highlight's fill is fixed, so its text is too; the outline sample
    // lies on the dialog's own background.
    p.setPen(m_style == Style::Highlight ? inkFor(highlight) : palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, text());
}

// Reacts to the press, not the release. The label knows nothing of the options: buildLeftColumn
// connects clicked() to the radio button beside it.
void MarkSample::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

frmProperties::frmProperties(std::function<void()> applySettings, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , m_applySettings(std::move(applySettings))
{
    setWindowTitle(tr("Properties"));
    setModal(true);

    auto* outer = new QVBoxLayout(this);
    // The layout holds the dialog at its size hint, so it grows with longer translations but
    // cannot be resized by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto* fraProperties = new QGroupBox(tr("Grid Properties"), this);
    fraProperties->setAccessibleName(tr("Grid Properties"));
    outer->addWidget(fraProperties);
    auto* columns = new QHBoxLayout(fraProperties);
    columns->setSpacing(16);

    auto* left = new QVBoxLayout;
    columns->addLayout(left);
    buildLeftColumn(fraProperties, left);
    auto* right = new QVBoxLayout;
    columns->addLayout(right);
    buildRightColumn(fraProperties, right);

    outer->addWidget(buildPlayOptions());

    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addStretch(1);
    cmdOK = new QPushButton(tr("OK"), this);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    for (QPushButton* b : {cmdOK, cmdCancel}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    cmdOK->setDefault(true);
    // The handler runs inside trap because an exception must not leave a slot and pass into Qt's
    // event loop.
    connect(cmdOK, &QPushButton::clicked, this,
            [this] { trap(QStringLiteral("frmProperties.cmdOK_Click()"), [this] { cmdOK_Click(); }); });
    // Cancelling has nothing to undo, because the controls write to the store only in
    // SaveSettings.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Must come after the controls are built, since it writes to them directly. The result can be
    // ignored here: a value that failed leaves its default on show.
    LoadSettings();
}

// Colours, default size and mark style.
void frmProperties::buildLeftColumn(QGroupBox* frame, QVBoxLayout* left)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    left->addLayout(grid);

    using Part = ColourSample::Part;
    // The samples come before their rows because colourRow takes the parent for its label and
    // button from the sample.
    lblGridBackColor = new ColourSample(Part::Background, QString(), frame);
    lblCellBackColor = new ColourSample(Part::Background, QStringLiteral("A"), frame);
    lblSelCellColor = new ColourSample(Part::Background, QStringLiteral("A"), frame);
    lblLockCellColor = new ColourSample(Part::Background, QStringLiteral("A"), frame);
    lblFontColor = new ColourSample(Part::Letter, QStringLiteral("A"), frame);
    cmdChangeGridBackColor = colourRow(grid, 0, tr("Grid Background Color:"), lblGridBackColor);
    cmdChangeCellBackColor = colourRow(grid, 1, tr("Cell Background Color:"), lblCellBackColor);
    cmdChangeSelCellColor = colourRow(grid, 2, tr("Selected Cell Color:"), lblSelCellColor);
    cmdChangeLockCellColor = colourRow(grid, 3, tr("Locked Cell Color:"), lblLockCellColor);
    cmdChangeCellFontColor = colourRow(grid, 4, tr("Cell Font Color:"), lblFontColor);
    // The controls start with the store's defaults.
    for (auto [sample, colour] : colourSamples(*this))
        sample->setColour(Settings::defaultColour(colour));

    txtGridWidth = new QLineEdit(QString::number(Settings::defaultGridSize()), frame);
    txtGridHeight = new QLineEdit(QString::number(Settings::defaultGridSize()), frame);
    // Rows 5 and 6 follow the five colour rows 0 to 4. The captions are only marked for
    // translation here and are translated by tr() in the loop.
    for (auto [row, caption, box] : {std::tuple{5, QT_TR_NOOP("Default Width:"), txtGridWidth},
                                     std::tuple{6, QT_TR_NOOP("Default Height:"), txtGridHeight}}) {
        // The sample is fixed at 44 wide, so the box is 74.
        box->setFixedWidth(lblGridBackColor->width() + 30);
        box->setMaxLength(20);
        auto* label = new QLabel(tr(caption), frame);
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1, 1, 2, Qt::AlignLeft);
    }
    grid->setRowMinimumHeight(5, 30);

    auto* fraCircleMode = new QGroupBox(tr("Circle Mode:"), frame);
    fraCircleMode->setAccessibleName(tr("Circle Mode"));
    left->addWidget(fraCircleMode);
    auto* circleRows = new QGridLayout(fraCircleMode);
    // The group makes the two options exclusive. The ids 0 and 1 equal the array index and the
    // mode number that SaveSettings stores.
    m_circleGroup = new QButtonGroup(this);
    const MarkSample::Style styles[2] = {MarkSample::Style::Circle, MarkSample::Style::Highlight};
    const QString samples[2] = {tr("C  I  R  C  L  E"), tr("H  I  G  H  L  I  G  H  T")};
    for (int i = 0; i < 2; ++i) {
        optCircleMode[i] = new QRadioButton(fraCircleMode);
        lbloptCircle[i] = new MarkSample(styles[i], samples[i], fraCircleMode);
        m_circleGroup->addButton(optCircleMode[i], i);
        circleRows->addWidget(optCircleMode[i], i, 0);
        // The radio button has no text of its own, as the picture beside it carries the words, so
        // a reader needs this name.
        optCircleMode[i]->setAccessibleName(i == 0 ? tr("Circle") : tr("Highlight"));
        circleRows->addWidget(lbloptCircle[i], i, 1);
        QRadioButton* opt = optCircleMode[i];
        // The lambda holds its own copy of the pointer, and opt as the context ends the connection
        // when the button is destroyed.
        connect(lbloptCircle[i], &MarkSample::clicked, opt, [opt] { opt->setChecked(true); });
    }
    circleRows->setColumnStretch(1, 1);
    // The starting choice; it stands if LoadSettings cannot read the stored mode.
    optCircleMode[0]->setChecked(true);
    left->addStretch(1);
}

// Directions and word mode.
void frmProperties::buildRightColumn(QGroupBox* frame, QVBoxLayout* right)
{
    auto* fraDirections = new QGroupBox(tr("Word Directions"), frame);
    fraDirections->setAccessibleName(tr("Word Directions"));
    right->addWidget(fraDirections);
    auto* directions = new QVBoxLayout(fraDirections);
    for (int i = 0; i < 8; ++i) {
        // Box i belongs to kShownDirections[i]; loading and saving rely on the same index.
        chkDirection[i] = new QCheckBox(tr(kDirectionCaptions[i]), fraDirections);
        // On by default, so a direction whose stored value cannot be read shows as allowed.
        chkDirection[i]->setChecked(true);
        directions->addWidget(chkDirection[i]);
    }
    auto* fraWordMode = new QGroupBox(tr("Word Mode"), frame);
    fraWordMode->setAccessibleName(tr("Word Mode"));
    right->addWidget(fraWordMode);
    auto* wordModes = new QVBoxLayout(fraWordMode);
    m_wordModeGroup = new QButtonGroup(this);
    // Index 0 is stored as word mode 0 and index 1 as word mode 1, so the order of these two lines
    // is part of the stored format.
    optWordMode[0] = new QRadioButton(tr("Words"), fraWordMode);
    optWordMode[1] = new QRadioButton(tr("Definitions"), fraWordMode);
    for (int i = 0; i < 2; ++i) {
        m_wordModeGroup->addButton(optWordMode[i], i);
        wordModes->addWidget(optWordMode[i]);
    }
    optWordMode[0]->setChecked(true);
    right->addStretch(1);
}

QWidget* frmProperties::buildPlayOptions()
{
    auto* fraPlay = new QGroupBox(tr("Play"), this);
    fraPlay->setAccessibleName(tr("Play"));
    auto* rows = new QVBoxLayout(fraPlay);
    chkAutoTick = new QCheckBox(tr("&Tick a word as soon as it is selected"), fraPlay);
    chkPlaySounds = new QCheckBox(tr("Play &sounds"), fraPlay);
    chkNoSecondCopies = new QCheckBox(tr("No second &copies of words"), fraPlay);
    // The captions contain "&" to mark the shortcut letter; the spoken names are given without it.
    chkAutoTick->setAccessibleName(tr("Tick a word as soon as it is selected"));
    chkPlaySounds->setAccessibleName(tr("Play sounds"));
    chkNoSecondCopies->setAccessibleName(tr("No second copies of words"));
    rows->addWidget(chkAutoTick);
    rows->addWidget(chkPlaySounds);
    rows->addWidget(chkNoSecondCopies);
    return fraPlay;
}

bool frmProperties::autoTickSetting() { return Settings::autoTick(); }
bool frmProperties::playSoundsSetting() { return Settings::playSounds(); }
bool frmProperties::noSecondCopiesSetting() { return Settings::noSecondCopies(); }

// Runs last inside SaveSettings' trap, so a failure here also makes SaveSettings return false,
// although the seventeen values have been written by then.
void frmProperties::savePlayOptions()
{
    // Written only when they differ from the store, so a player who never
    // touches them keeps the seventeen values as the only writes.
    Settings::setAutoTick(chkAutoTick->isChecked());
    Settings::setPlaySounds(chkPlaySounds->isChecked());
    Settings::setNoSecondCopies(chkNoSecondCopies->isChecked());
}

// Builds one label, sample and button row and returns the button for the caller to keep. The
// sample must already have a parent, because the label and button are created under it.
QPushButton* frmProperties::colourRow(QGridLayout* grid, int row, const QString& caption,
                                      ColourSample* sample)
{
    auto* parent = sample->parentWidget();
    auto* label = new QLabel(caption, parent);
    grid->addWidget(label, row, 0);
    grid->addWidget(sample, row, 1);
    auto* change = new QPushButton(tr("Change..."), parent);
    label->setBuddy(change);
    // Five buttons say "Change...": each is named after its colour.
    QString colourName = caption;
    // "Grid Background Color:" becomes "Grid Background Color", and the button is then named
    // "Change Grid Background Color".
    colourName.remove(u':');
    change->setAccessibleName(tr("Change %1").arg(colourName));
    sample->setAccessibleName(colourName);
    grid->addWidget(change, row, 2);
    // Binding the sample's pointer lets one handler serve the five buttons.
    connect(change, &QPushButton::clicked, this, [this, sample] { changeColour(sample); });
    return change;
}

// Changes the sample alone; the store is untouched until OK, so Cancel drops the new colour.
void frmProperties::changeColour(ColourSample* sample)
{
    // The chooser's cancellation or failure is silent; a failure is only logged.
    trapLogOnly(QStringLiteral("frmProperties.cmdChangeColor_Click()"), [sample] {
        const std::optional<qint32> picked = ColourChooser::instance().choose();
        // An empty result means nothing was picked. A number outside the 24 bits of a colour, such
        // as -1 or 0x1000000, also leaves the sample as it was.
        if (picked && *picked >= 0 && *picked <= 0xFFFFFF)
            sample->setColour(*picked);
    });
}

bool frmProperties::LoadSettings()
{
    // Each value is read on its own: one that cannot be read keeps the control's
    // default, the rest still show what is stored, and OK then mends the bad one.
    std::optional<AppError> failure;
    // Runs one setter and swallows what it throws, keeping the first error for the single report
    // at the end. The stored value is fetched before the control is touched, so a failing read
    // changes nothing on screen.
    const auto read = [&failure](auto&& apply) {
        try {
            apply();
        } catch (...) {
            if (!failure)
                failure = AppError::fromCurrentException();
        }
    };
    for (auto [sample, colour] : colourSamples(*this))
        read([s = sample, c = colour] { s->setColour(Settings::colourStrict(c)); });
    // The size is shown as stored text; its range is not checked until OK.
    read([this] { txtGridWidth->setText(Settings::gridWidthText()); });
    read([this] { txtGridHeight->setText(Settings::gridHeightText()); });
    // The stored mode is used directly as an array index, so it has to arrive as 0 or 1. Checking
    // one option unchecks the other through the group.
    read([this] { optCircleMode[Settings::circleModeStrict()]->setChecked(true); });
    for (int i = 0; i < 8; ++i)
        read([this, i] { chkDirection[i]->setChecked(Settings::directionStrict(kShownDirections[i])); });
    read([this] { optWordMode[Settings::wordModeStrict()]->setChecked(true); });
    // Not part of the seventeen: an unreadable value shows as off and OK mends it.
    chkAutoTick->setChecked(autoTickSetting());
    chkPlaySounds->setChecked(playSoundsSetting());
    chkNoSecondCopies->setChecked(noSecondCopiesSetting());
    if (!failure)
        return true;
    // One question for the whole load, however many values were bad.
    ErrorHandler::handle(QStringLiteral("frmProperties.LoadSettings()"), *failure);
    return false;
}

bool frmProperties::SaveSettings()
{
    // An exception ends the writing at that point and gives false; setters that ran earlier have
    // already been called. The sizes are stored without a range check, which cmdOK_Click does
    // beforehand.
    return trap(QStringLiteral("frmProperties_SaveSettings()"), [this] {
        for (auto [sample, colour] : colourSamples(*this))
            Settings::setColour(colour, sample->colour());
        Settings::setGridWidth(sizeOf(txtGridWidth));
        Settings::setGridHeight(sizeOf(txtGridHeight));
        Settings::setCircleMode(optCircleMode[1]->isChecked() ? 1 : 0);
        for (int i = 0; i < 8; ++i)
            Settings::setDirection(kShownDirections[i], chkDirection[i]->isChecked());
        Settings::setWordMode(optWordMode[1]->isChecked() ? 1 : 0);
        savePlayOptions();
    });
}

// Each failed check returns with the dialog still open, so the order decides which message comes
// first: too large, too small, no direction. Saving starts after the last check has passed.
void frmProperties::cmdOK_Click()
{
    const double width = sizeOf(txtGridWidth);
    const double height = sizeOf(txtGridHeight);
    if (width > kMaxGridSize || height > kMaxGridSize) {
        MsgBox(tr("The maximum height and width is 50."), Prompts::Buttons::Ok, Prompts::Icon::Information,
               title());
        // Only the box that is too large is corrected. With 60 by 20 and the limit of 50, the
        // width becomes 50 and the height stays 20.
        if (width > kMaxGridSize)
            txtGridWidth->setText(QString::number(kMaxGridSize));
        if (height > kMaxGridSize)
            txtGridHeight->setText(QString::number(kMaxGridSize));
        // The corrected size is not saved yet; the player sees it and has to press OK again.
        return;
    }
    if (width < kMinGridSize || height < kMinGridSize) {
        MsgBox(tr("The default width and height must be numbers from 1 to 50."), Prompts::Buttons::Ok,
               Prompts::Icon::Warning, title());
        // When both sizes are too small the width is the one selected, and the height is reported
        // on the next OK.
        QLineEdit* bad = width < kMinGridSize ? txtGridWidth : txtGridHeight;
        bad->setFocus();
        bad->selectAll();
        return;
    }
    bool anyDirection = false;
    for (const QCheckBox* c : chkDirection)
        anyDirection = anyDirection || c->isChecked();
    if (!anyDirection) {
        MsgBox(tr("Please select at least one word direction!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
               title());
        return;
    }
    // After a failed save the dialog stays open with the player's input, and the callback does not
    // run.
    if (!SaveSettings())
        return;
    // An empty std::function throws when called, hence the test. The callback runs after saving,
    // so it can read the new values from the store, and before the dialog closes; if it throws,
    // accept() is not reached.
    if (m_applySettings)
        m_applySettings();
    accept();
}
