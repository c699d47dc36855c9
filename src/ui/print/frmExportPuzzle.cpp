// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/frmExportPuzzle.h"

#include "platform/FileDialogs.h"
#include "platform/Logging.h"
#include "platform/Prompts.h"
#include "print/WorksheetPainter.h"
#include "print/frmPrintOptions.h"
#include "print/rptSearch.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QVBoxLayout>

// Exports a puzzle as one PNG or SVG file per page. ShowExport() runs the dialog and, once
// accepted, write() reads the choices from the controls, asks for a file, lays out the pages and
// hands them to WriteWorksheetImages(). File names come from this function both when writing and
// when listing the result, so the message names the files really written. The first page keeps the
// chosen name and later ones are numbered from 2: "cats.png", then "cats-2.png".
QString WorksheetImagePath(const QString& file, int index)
{
    if (index == 0)
        return file;
    const QFileInfo info(file);
    // The dot is added along with a suffix, so a name without one gains no trailing dot. Just the
    // last part counts as suffix: "a.b.png" becomes "a.b-2.png".
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-%1").arg(index + 1) + suffix);
}

// Returns an empty string on success and otherwise the path that failed. `dpi` matters for PNG
// alone. Each page is encoded in memory first, so a page that cannot be encoded shows up as empty
// bytes before its file is opened.
QString WriteWorksheetImages(const QList<WorksheetPage>& pages, bool svg, int dpi, const QString& file)
{
    QStringList written;
    for (int i = 0; i < pages.size(); ++i) {
        QByteArray bytes;
        if (svg) {
            bytes = WorksheetSvg(pages.at(i));
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            RenderWorksheetPage(pages.at(i), dpi).save(&buffer, "PNG");
        }
        const QString path = WorksheetImagePath(file, i);
        // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write
        // leaves a file already at this path as it was.
        QSaveFile out(path);
        // The order matters: each test runs only if those before it passed, and commit() comes
        // last, after the full length has been written.
        if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()
            || !out.commit()) {
            qCDebug(lcUi) << "export: cannot write" << path << out.errorString();
            // Half a puzzle is no puzzle: the pages written before go too.
            for (const QString& done : std::as_const(written))
                QFile::remove(done);
            return path;
        }
        // Noted after the commit, so the clean-up above removes finished pages and not the one
        // that failed.
        written.append(path);
    }
    return QString();
}

frmExportPuzzle::frmExportPuzzle(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::CustomizeWindowHint)
{
    setWindowTitle(tr("Export Puzzle"));
    setModal(true);

    auto* fraFormat = new QGroupBox(tr("Format"), this);
    // Index 0 is PNG and 1 is SVG; write() relies on this order.
    optFormat[0] = new QRadioButton(tr("&PNG image"), fraFormat);
    optFormat[1] = new QRadioButton(tr("&SVG image"), fraFormat);
    optFormat[0]->setChecked(true);
    lblResolution = new QLabel(tr("&Resolution:"), fraFormat);
    spnResolution = new QSpinBox(fraFormat);
    spnResolution->setRange(50, 1200);
    spnResolution->setSingleStep(50);
    spnResolution->setValue(300);
    spnResolution->setSuffix(tr(" dpi"));
    lblResolution->setBuddy(spnResolution);
    auto* formats = new QVBoxLayout(fraFormat);
    formats->addWidget(optFormat[0]);
    auto* resolution = new QHBoxLayout;
    // Indented under PNG, the only format it belongs to.
    resolution->addSpacing(fontMetrics().averageCharWidth() * 3);
    resolution->addWidget(lblResolution);
    resolution->addWidget(spnResolution);
    resolution->addStretch();
    formats->addLayout(resolution);
    formats->addWidget(optFormat[1]);
    const auto pngOnly = [this] {
        lblResolution->setEnabled(optFormat[0]->isChecked());
        spnResolution->setEnabled(optFormat[0]->isChecked());
    };
    // The two buttons exclude each other, so PNG's signal fires on a change either way and one
    // connection is enough.
    connect(optFormat[0], &QRadioButton::toggled, this, pngOnly);

    auto* fraList = new QGroupBox(tr("Below the grid"), this);
    // Radio buttons exclude others with the same parent. Parenting these to their own box keeps
    // the choice of list apart from the choice of format.
    optList[0] = new QRadioButton(tr("&Words"), fraList);
    optList[1] = new QRadioButton(tr("&Definitions"), fraList);
    optList[0]->setChecked(true);
    auto* lists = new QVBoxLayout(fraList);
    lists->addWidget(optList[0]);
    lists->addWidget(optList[1]);

    chkNameLine = new QCheckBox(tr("&Name and date line"), this);
    chkNameLine->setChecked(true);
    chkAnswerKey = new QCheckBox(tr("&Answer key too"), this);

    cmdExport = new QPushButton(tr("&Export..."), this);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdExport->setDefault(true);
    cmdExport->setAutoDefault(true);
    // Without this, Cancel would become the button that Return presses whenever it had the focus.
    cmdCancel->setAutoDefault(false);
    connect(cmdExport, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(fraFormat);
    left->addWidget(fraList);
    left->addWidget(chkNameLine);
    left->addWidget(chkAnswerKey);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdCancel);
    buttons->addStretch();
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// `definitions` just preselects a list; the user may change it, and write() reads the button, not
// this argument. The result is true once the files are written, and false after a cancel or a
// failure.
bool frmExportPuzzle::ShowExport(const QString& heading, const WordTable& words, const CGridData& grid,
                                 bool definitions)
{
    optList[definitions ? 1 : 0]->setChecked(true);
    optFormat[0]->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    return write(heading, words, grid);
}

bool frmExportPuzzle::write(const QString& heading, const WordTable& words, const CGridData& grid)
{
    const bool svg = optFormat[1]->isChecked();
    const QString suffix = svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    QString suggested = rptSearch::SuggestedPdfPath(heading);
    // Swaps the four characters of ".pdf" for the chosen suffix: "cats.pdf" becomes "cats.png".
    suggested = suggested.left(suggested.size() - 4) + suffix;
    const std::optional<QString> chosen = FileDialogs::instance().saveFile(
        tr("Export Puzzle"), svg ? tr("SVG images (*.svg)") : tr("PNG images (*.png)"), suggested);
    if (!chosen || chosen->isEmpty())
        return false;
    QString file = *chosen;
    // A suffix in capitals is accepted, and a different one is kept as part of the name:
    // "cats.jpg" becomes "cats.jpg.png".
    if (!file.endsWith(suffix, Qt::CaseInsensitive))
        file += suffix;

    WorksheetOptions options;
    options.definitions = optList[1]->isChecked();
    options.nameLine = chkNameLine->isChecked();
    options.answerKey = chkAnswerKey->isChecked();
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    // The layout is measured with the class whose fonts the painter and the SVG writer use, so
    // texts take the room planned for them. The paper is US Letter where the locale uses US
    // measures and A4 elsewhere.
    const WorksheetLayout layout =
        LayoutWorksheets({GameWorksheetPuzzle(heading, words, grid)}, options,
                         letter ? PageFrame::letter() : PageFrame::a4(), FontTextMeasure());
    // A layout problem stops the export before a file is written.
    if (!layout.problem.isEmpty()) {
        MsgBox(layout.problem, Prompts::Buttons::Ok, Prompts::Icon::Warning, tr("Export Puzzle"));
        return false;
    }
    qCDebug(lcUi) << "export of" << layout.pages.size() << "pages to" << file;
    const QString failed = WriteWorksheetImages(layout.pages, svg, spnResolution->value(), file);
    if (!failed.isEmpty()) {
        MsgBox(tr("The puzzle was not exported: \"%1\" cannot be written.\n"
                  "Please choose another folder or file name.")
                   .arg(QDir::toNativeSeparators(failed)),
               Prompts::Buttons::Ok, Prompts::Icon::Warning, tr("Export Puzzle"));
        return false;
    }
    QStringList files;
    for (int i = 0; i < layout.pages.size(); ++i)
        files << QDir::toNativeSeparators(WorksheetImagePath(file, i));
    MsgBox(tr("Puzzle exported:\n%1").arg(files.join(u'\n')), Prompts::Buttons::Ok,
           Prompts::Icon::Information, tr("Export Puzzle"));
    return true;
}
