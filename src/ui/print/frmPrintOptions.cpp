// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/frmPrintOptions.h"

#include "platform/ErrorHandler.h"
#include "platform/Logging.h"
#include "platform/Prompts.h"
#include "print/ReportData.h"
#include "print/WorksheetMaker.h"
#include "print/WorksheetPainter.h"
#include "print/rptSearch.h"
#include "puzzle/WordFinder.h"
#include "settings/DirectionSettings.h"
#include "widgets/SharedForm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <cstdint>

namespace {

// Collects the print choices in a modal dialog and turns a game's grid and words into a report
// preview or a worksheet preview. ShowOptions runs the dialog and branches on the layout choice:
// the report goes through FillReport into the shared Report(), the worksheet through
// GameWorksheetPuzzle, which reads the grid back into cells and placements, and then through
// LayoutWorksheets. The widgets themselves hold the choices between calls, so a cancel has to
// reset them through unload. The static hook returned here, when set, receives the worksheet in
// place of the preview window.
frmPrintOptions::WorksheetHook& worksheetHook()
{
    static frmPrintOptions::WorksheetHook hook;
    return hook;
}

/// Where the finder finds each word in the grid, as a placement.
WordPlacement placementOf(const CGridData& grid, const QString& word)
{
    const QList<qint32> cells = FindWordCells(grid, word);
    const qint32 n = grid.CellsPerRow();
    // A word that is not found gives a default placement. The test on n also keeps a grid without
    // a width from dividing by zero below.
    if (cells.isEmpty() || n < 1)
        return {};
    // Cells are numbered from 1, row by row, while column and row count from 0: with n = 10, cell
    // 23 gives 22 % 10 = 2 and 22 / 10 = 2.
    const int column = (cells.first() - 1) % n, row = (cells.first() - 1) / n;
    // Stays 1 for a one-letter word, which has no second cell to show a direction.
    int direction = 1;
    if (cells.size() > 1) {
        // The step from the first cell to the second tells the direction: with n = 10, going from
        // cell 23 to 34 gives dc = 3 - 2 = 1 and dr = 3 - 2 = 1, one right and one down.
        const int dc = (cells.at(1) - 1) % n - column, dr = (cells.at(1) - 1) / n - row;
        for (int d = 0; d < 8; ++d)
            if (kColumnStep[d] == dc && kRowStep[d] == dr)
                direction = d;
    }
    return {true, column, row, direction};
}

/// The game's own grid as a worksheet puzzle, its second copies repaired.
WorksheetPuzzle currentPuzzle(const QString& heading, const WorksheetRequest& request, const CGridData& grid)
{
    Puzzle puzzle;
    puzzle.width = request.width;
    puzzle.height = request.height;
    for (qint32 k = 1; k <= grid.Cells().Count(); ++k) {
        const QString caption = grid.Cells().Item(k).Caption;
        // An empty cell must still add a space, or every later letter would move one place
        // forward.
        puzzle.cells.push_back(caption.isEmpty() ? QChar(u' ') : caption.at(0));
    }
    // Fills up a last row that is short: 95 cells at width 10 make 10 rows, so 5 spaces are added.
    puzzle.cells.resize(size_t(puzzle.width) * size_t(puzzle.height), QChar(u' '));
    for (const QString& word : request.words)
        puzzle.placements.push_back(placementOf(grid, word));
    WorksheetRequest titled = request;
    titled.title = heading;
    return RepairedWorksheetPuzzle(std::move(puzzle), titled);
}

// Size and margins are both in points and read from the printer at each call, so a paper change in
// the preview shows up in the next frame.
PageFrame frameOf(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    return {layout.fullRectPoints().size(), layout.marginsPoints()};
}

} // namespace

frmPrintOptions::frmPrintOptions(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::CustomizeWindowHint)
{
    setWindowTitle(tr("Print Options"));
    setModal(true);

    Label1 = new QLabel(tr("Report Heading:"), this);
    Label1->setTextFormat(Qt::PlainText);
    txtHeading = new QLineEdit(this);
    txtHeading->setMaxLength(255);
    Label1->setBuddy(txtHeading);

    // Radio buttons under one parent exclude each other, so the two pairs sit in separate group
    // boxes; in a shared one, choosing a layout would clear the choice of words or definitions.
    Frame1 = new QGroupBox(this);
    // The box has no title, so a screen reader needs this name.
    Frame1->setAccessibleName(tr("Words or definitions"));
    optPrintWords[0] = new QRadioButton(tr("Print Words"), Frame1);
    optPrintWords[1] = new QRadioButton(tr("Print Definitions"), Frame1);
    optPrintWords[0]->setChecked(true);
    auto* options = new QVBoxLayout(Frame1);
    options->addWidget(optPrintWords[0]);
    options->addWidget(optPrintWords[1]);
    // Off unless asked for, so the printed puzzle is the puzzle alone.
    chkAnswerKey = new QCheckBox(tr("Print Answer Key"), this);

    // The report stays the first choice; the worksheet brings its own options.
    fraLayout = new QGroupBox(tr("Layout"), this);
    optLayout[0] = new QRadioButton(tr("Report"), fraLayout);
    optLayout[1] = new QRadioButton(tr("Worksheet"), fraLayout);
    optLayout[0]->setChecked(true);
    chkNameLine = new QCheckBox(tr("Name and date line"), fraLayout);
    chkNameLine->setChecked(true);
    lblCopies = new QLabel(tr("Copies of different puzzles:"), fraLayout);
    spnCopies = new QSpinBox(fraLayout);
    spnCopies->setRange(1, 100);
    lblCopies->setBuddy(spnCopies);
    chkKeysAtEnd = new QCheckBox(tr("All answer keys at the end"), fraLayout);
    auto* layoutBox = new QVBoxLayout(fraLayout);
    layoutBox->addWidget(optLayout[0]);
    layoutBox->addWidget(optLayout[1]);
    layoutBox->addWidget(chkNameLine);
    auto* copies = new QHBoxLayout;
    copies->addWidget(lblCopies);
    copies->addWidget(spnCopies);
    copies->addStretch();
    layoutBox->addLayout(copies);
    layoutBox->addWidget(chkKeysAtEnd);
    // The answer key box is not switched here because the report uses it too; keys at the end need
    // both the worksheet and the key. Disabling a control leaves its value as it was.
    const auto worksheetOnly = [this] {
        const bool on = optLayout[1]->isChecked();
        chkNameLine->setEnabled(on);
        lblCopies->setEnabled(on);
        spnCopies->setEnabled(on);
        chkKeysAtEnd->setEnabled(on && chkAnswerKey->isChecked());
    };
    // One button of the pair is enough: choosing Report unchecks this one, which also emits
    // toggled.
    connect(optLayout[1], &QRadioButton::toggled, this, worksheetOnly);
    connect(chkAnswerKey, &QCheckBox::toggled, this, worksheetOnly);
    // The initial states were set before the connections, so the first update is made by hand.
    worksheetOnly();

    cmdPreview = new QPushButton(tr("Preview..."), this);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdPreview->setDefault(true);
    cmdPreview->setAutoDefault(true);
    // An auto-default button takes Enter while it has the focus; without this, Enter on Cancel
    // would cancel instead of opening the preview.
    cmdCancel->setAutoDefault(false);
    connect(cmdPreview, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(txtHeading);
    left->addWidget(Frame1);
    left->addWidget(chkAnswerKey);
    left->addWidget(fraLayout);

    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);
    txtHeading->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    // The dialog is held at its size hint, so the minimum width set for the heading also decides
    // how wide the window is.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Puts the choices back to the constructor's values. Changing the layout or the answer key fires
// worksheetOnly, so the enabled states follow without a call here.
void frmPrintOptions::unload()
{
    optPrintWords[0]->setChecked(true);
    chkAnswerKey->setChecked(false);
    optLayout[0]->setChecked(true);
    chkNameLine->setChecked(true);
    spnCopies->setValue(1);
    chkKeysAtEnd->setChecked(false);
    txtHeading->clear();
}

// An empty function brings the real preview back, as showWorksheet tests the hook before calling
// it.
void frmPrintOptions::setWorksheetHook(WorksheetHook hook) { worksheetHook() = std::move(hook); }

// The request is filled first and the puzzle built from it, so both agree on words and size. It is
// moved into made only after currentPuzzle has read it.
WorksheetPuzzle GameWorksheetPuzzle(const QString& heading, const WordTable& vntWords, const CGridData& Grid,
                                    WorksheetRequest* made)
{
    WorksheetRequest request;
    request.title = heading;
    request.setWords(vntWords);
    request.width = Grid.CellsPerRow();
    // Rounds up, so a partly filled last row counts: 95 cells at width 10 give 104 / 10 = 10, and
    // 100 cells give 109 / 10 = 10. A width of 0 gives height 0 instead of a division by zero.
    request.height = request.width > 0 ? (Grid.Cells().Count() + request.width - 1) / request.width : 0;
    request.allowed = ReadAllowedDirections();
    // Digits in the grid that no word brings are a numbers category's fill.
    const QString joined = request.words.join(QString());
    // Stops at the first digit that proves it. With "B52" among the words, a 5 in the grid proves
    // nothing, but a 7 that no word contains sets numbers.
    for (qint32 k = 1; k <= Grid.Cells().Count() && !request.numbers; ++k) {
        const QString c = Grid.Cells().Item(k).Caption;
        request.numbers = !c.isEmpty() && c.at(0).isDigit() && !joined.contains(c.at(0));
    }
    WorksheetPuzzle puzzle = currentPuzzle(heading, request, Grid);
    if (made)
        *made = std::move(request);
    return puzzle;
}

void frmPrintOptions::showWorksheet(const QString& heading, const WordTable& vntWords, const CGridData& Grid)
{
    WorksheetRequest request;
    QList<WorksheetPuzzle> puzzles{GameWorksheetPuzzle(heading, vntWords, Grid, &request)};
    // The game's own puzzle is the first of the copies, so a value of 3 asks for two more.
    if (spnCopies->value() > 1)
        puzzles += MakeClassSet(request, RandomSource().nextBits(), spnCopies->value() - 1);
    qCDebug(lcUi) << "worksheet of" << puzzles.size() << "puzzles," << request.width << "x" << request.height;

    WorksheetOptions options;
    options.definitions = optPrintWords[1]->isChecked();
    options.nameLine = chkNameLine->isChecked();
    options.answerKey = chkAnswerKey->isChecked();
    options.keysAtEnd = chkKeysAtEnd->isChecked();
    // Tested before the printer is made, so a hooked run needs neither a printer nor a window.
    if (worksheetHook()) {
        worksheetHook()(puzzles, options);
        return;
    }

    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(heading);
    printer->setOutputFileName(rptSearch::SuggestedPdfPath(heading));
    // A trial run before any window opens: a layout problem ends in a message here instead of an
    // empty preview. Its pages are not used; each paint request makes its own.
    const WorksheetLayout first = LayoutWorksheets(puzzles, options, frameOf(*printer), FontTextMeasure());
    if (!first.problem.isEmpty()) {
        MsgBox(first.problem, Prompts::Buttons::Ok, Prompts::Icon::Warning, tr("Print Grid"));
        return;
    }
    auto* preview = new QPrintPreviewDialog(printer.get(), parentWidget());
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(tr("Kelmora"));
    // A preview does not own a printer passed to it. The capture goes with the connection, after
    // the dialog's own destructor has run.
    connect(preview, &QObject::destroyed, preview, [printer] {}); // the printer lives as long as its preview
    // The puzzles and options are captured by value, because show() returns at once and painting
    // comes when these locals are gone.
    connect(preview, &QPrintPreviewDialog::paintRequested, preview, [puzzles, options](QPrinter* p) {
        trap(QStringLiteral("frmPrintOptions.Worksheet()"), [&] {
            // The paper may have changed in the preview: laid out again for it.
            const WorksheetLayout layout = LayoutWorksheets(puzzles, options, frameOf(*p), FontTextMeasure());
            PaintWorksheetPages(*p, layout.pages);
        });
    });
    rptSearch::PrintOnKey(preview);
    preview->show();
}

void FillReport(rptSearch& report, const QString& heading, const QStringList& entries, const CGridData& Grid,
                const std::optional<QStringList>& answerKeyWords)
{
    // Has to be measured before setDataSource takes it by move further down.
    ReportData data = BuildReportData(entries, Grid);
    const qint32 N = Grid.CellsPerRow();

    // Measured as printed (with its number) and in the report's own font, so
    // the two-line decision matches the page.
    qint32 widest = 0;
    for (qint32 i = 0; i < qint32(entries.size()); ++i)
        widest = std::max(
            widest, qint32(std::lround(rptSearch::TextWidthTwips(data.Field(i, QStringLiteral("Word"))))));

    report.lblCategoryCaption = heading;
    // The report is shared: every preview sets height and bindings anew.
    report.txtWordHeight = widest > qint32(report.txtWordRect().width()) ? rptSearch::TwoLineHeight
                                                                         : rptSearch::SingleLineHeight;
    report.setDataSource(std::move(data));
    // Made from the same entries and grid as the main data, since PaintPage reads both with one
    // row number. Passing nullopt clears a key left by an earlier preview.
    report.setAnswerKey(answerKeyWords
                            ? std::optional<ReportData>(BuildAnswerKeyData(entries, Grid, *answerKeyWords))
                            : std::nullopt);
    report.txtWordDataField = QStringLiteral("Word");
    // With N = 12, boxes 1 to 12 are bound to Column1 to Column12 and shown, and the boxes after
    // them are hidden.
    for (int k = 1; k <= rptSearch::LetterBoxes; ++k) {
        rptSearch::TextBox& box = report.Text[size_t(k - 1)];
        if (k <= N) {
            box.DataField = QStringLiteral("Column%1").arg(k);
            box.Visible = true;
        } else {
            // Not read while the box is hidden, as PaintPage skips it.
            box.DataField = QStringLiteral("Column1");
            box.Visible = false;
        }
    }
}

void frmPrintOptions::ShowOptions(const QString& strCategory, const WordTable& vntWords,
                                  const CGridData& Grid)
{
    // There is nothing to ask here, so the report is always allowed.
    ShowOptions(strCategory, vntWords, Grid, [] { return true; });
}

void frmPrintOptions::ShowOptions(const QString& strCategory, const WordTable& vntWords,
                                  const CGridData& Grid, const std::function<bool()>& reportAllowed)
{
    txtHeading->setText(strCategory);
    // With the text selected and focused, typing replaces the category with another heading.
    txtHeading->selectAll();
    txtHeading->setFocus();
    if (exec() != QDialog::Accepted) {
        unload();
        return;
    }
    // The worksheet leaves before reportAllowed is asked; that check concerns the report alone.
    if (optLayout[1]->isChecked()) {
        showWorksheet(txtHeading->text(), vntWords, Grid);
        return;
    }
    if (!reportAllowed())
        return;
    const bool definitions = optPrintWords[1]->isChecked();
    std::optional<QStringList> keyWords;
    // The key is built from the words even when definitions are printed, because the grid holds
    // the words.
    if (chkAnswerKey->isChecked())
        keyWords = PrintEntries(vntWords, false);
    // The report must be filled before Show, which takes the document name from it and later
    // paints from its data.
    FillReport(Report(), txtHeading->text(), PrintEntries(vntWords, definitions), Grid, keyWords);
    Report().Show();
}

frmPrintOptions& PrintOptionsForm() { return SharedForm<frmPrintOptions>::get(); }
