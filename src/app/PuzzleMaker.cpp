// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PuzzleMaker.h"

#include "data/ShippedLibrary.h"
#include "data/WordCase.h"
#include "data/WordLibrary.h"
#include "data/WordListFile.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "platform/DatabaseLocation.h"
#include "platform/Folders.h"
#include "platform/Logging.h"
#include "play/DailyPuzzle.h"
#include "print/WorksheetMaker.h"
#include "print/WorksheetPainter.h"
#include "print/frmPrintOptions.h"
#include "print/rptSearch.h"
#include "puzzle/GridLimits.h"
#include "puzzle/PuzzleCode.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// Turns a parsed command line into puzzle files. read() checks the options and fills a Request,
// and make() carries it out: it takes the words from a puzzle code, a word list file or a database
// category, builds the puzzles, and renders them as worksheet pages or as the report. The finished
// output is held in memory until all of it is ready, and only then are files written. Both steps
// put the reason for a refusal into problem, and make() returns the 0 or 2 that tells success from
// failure.
constexpr int kMaxCount = 500;

// What each word source is reduced to. A table read from a file ends with a blank row, and make()
// counts on such a row when it tests for an empty list.
struct Words {
    QString title;
    WordTable table;
    bool numbers = false;
};

/// The category's words from one database file, or nothing when it has no such category.
std::optional<Words> categoryIn(const QString& folder, const QString& password, const QString& name)
{
    // The title comes from the stored category and not from the name asked for, so the list is
    // searched again by id once FindCategory() has matched. That second pass also supplies the
    // numbers flag.
    Connection cn;
    cn.Open(BuildConnectionString(folder, password));
    std::optional<Words> found;
    if (const std::optional<qint32> id = WordLibrary::FindCategory(cn, name)) {
        for (const WordLibrary::Category& c : WordLibrary::Categories(cn))
            if (c.id == *id)
                found = Words{c.name, WordLibrary::GameWords(cn, *id), c.numbers};
    }
    cn.Close();
    return found;
}

/// The player's database as a start finds it, then the shipped library (read from a copy).
std::optional<Words> findCategory(const QString& name)
{
    const QString player = DataFolder::file(QStringLiteral("WordLists.sdb"));
    if (QFileInfo(player).isFile()) {
        // A player's database that raises an AppError is only logged, and one that lacks the
        // category falls through as well; either way the shipped library is tried next.
        try {
            if (auto words = categoryIn(QFileInfo(player).absolutePath(), DatabasePassword(), name))
                return words;
        } catch (const AppError& e) {
            qCDebug(lcDb) << "the player's word lists could not be read:" << e.description();
        }
    }
    const QString shipped = ShippedLibraryFile(QLocale());
    if (!QFileInfo(shipped).isFile())
        return std::nullopt;
    // categoryIn() is given a folder and not a file, so the shipped library is copied under the
    // same file name the player's database has. The directory and the copy vanish when this
    // function returns.
    QTemporaryDir copy;
    if (!copy.isValid() || !QFile::copy(shipped, copy.filePath(QStringLiteral("WordLists.sdb"))))
        return std::nullopt;
    std::optional<Words> words = categoryIn(copy.path(), QStringLiteral(KELMORA_DEFAULT_DB_PASSWORD), name);
    // Called while the temporary directory still exists, because its destructor deletes the
    // database that was just read.
    Connection::releaseIdleHandles();
    return words;
}

std::optional<Words> wordsFromFile(const QString& path)
{
    const WordListFile file = WordListFile::read(path, QStringLiteral(";"), true);
    Words words;
    words.title = file.categoryName;
    for (const WordListEntry& e : file.words) {
        // Trimming comes before the empty test, so an entry of nothing but spaces is dropped and
        // not hidden as a word.
        const QString word = upperKeepSharpS(e.word.trimmed());
        if (!word.isEmpty())
            words.table.append({QString(), word, e.definition});
    }
    // The closing blank row is part of the table's size: three words give four rows, and a file
    // without words gives one.
    words.table.append({QString(), QString(), QString()});
    return words;
}

/// page 1 goes to the file named; page k to the name with "-k" before its suffix.
QString pagePath(const QString& file, int index)
{
    if (index == 0)
        return file;
    // index counts from 0 and the name from 1, so "out/cats.v2.png" with index 1 becomes
    // "out/cats.v2-2.png". completeBaseName() keeps inner dots, and a name without a suffix simply
    // gets "-2" at its end.
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-%1").arg(index + 1) + suffix);
}

// Paints all puzzles into one PDF held in memory. The report measures in twips, 20 to a point and
// 1440 to an inch, so heights and the painter's scale are converted from the writer's units.
QByteArray reportPdf(const QList<WorksheetPuzzle>& puzzles, const PuzzleMaker::Request& r)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Page layout and resolution are set before the painter starts, since the first page opens
    // with whatever holds at that moment.
    writer.setPageLayout(QPageLayout(QPageSize(r.letter ? QPageSize::Letter : QPageSize::A4),
                                     QPageLayout::Portrait, QMarginsF(1, 1, 1, 1), QPageLayout::Inch));
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Kelmora"));
    QPainter painter(&writer);
    // A Letter page is 792 points high; less two margins of 72 that leaves 648, or 12960 twips. At
    // 600 dots an inch the scale is 600 / 1440, about 0.417, which turns those 12960 twips into
    // 5400 dots, nine inches.
    const qreal bodyHeight = writer.pageLayout().paintRect(QPageLayout::Point).height() * 20.0;
    const qreal scale = writer.resolution() / 1440.0;
    // The writer begins with a page already open, so newPage() is called only between pages. The
    // flag lives outside both loops, because a new puzzle must also start on a new page.
    bool first = true;
    for (const WorksheetPuzzle& p : puzzles) {
        CGridData grid;
        grid.setCellsPerRow(p.width);
        for (size_t i = 0; i < p.cells.size(); ++i)
            grid.Cells().Add(qint32(i), QString(), QString(p.cells[i]));
        rptSearch report;
        // The puzzle's words serve as the answer list even when the clues are printed in their
        // place.
        FillReport(report, p.title, r.definitions ? p.clues : p.words, grid,
                   r.answers ? std::optional<QStringList>(p.words) : std::nullopt);
        for (const rptSearch::Page& page : report.Paginate(bodyHeight)) {
            if (!first)
                writer.newPage();
            first = false;
            // Each page needs the scale once. Without save and restore it would multiply, and the
            // second page would shrink to about 0.417 x 0.417, or 0.17.
            painter.save();
            painter.scale(scale, scale);
            report.PaintPage(painter, page, bodyHeight);
            painter.restore();
        }
    }
    // Ending the painter completes the PDF, so bytes may be returned only after this.
    painter.end();
    return bytes;
}

} // namespace

// Options with a value name take an argument, the others are switches. None is given a default
// here: value() is empty for an option left out, and the defaults named in the help texts come
// from Request and read().
PuzzleMaker::PuzzleMaker()
    : m_pdf(QStringLiteral("print-pdf"), tr("Make the puzzle as a PDF file and exit."), tr("file"))
    , m_png(QStringLiteral("export-png"),
            tr("Make the puzzle as PNG images and exit (page 2 on goes to <file>-2.png and so on)."),
            tr("file"))
    , m_svg(QStringLiteral("export-svg"), tr("Make the puzzle as SVG images and exit (pages as for PNG)."),
            tr("file"))
    , m_category(QStringLiteral("category"),
                 tr("The category to take the words from: the player's word lists, then the shipped ones."),
                 tr("name"))
    , m_words(QStringLiteral("words"),
              tr("Take the words from a word list file (the export's format: a category line, then "
                 "word;definition lines)."),
              tr("file"))
    , m_size(QStringLiteral("size"), tr("Grid size, 1 to 50 each way (default 15x15)."), tr("WxH"))
    , m_definitions(QStringLiteral("definitions"), tr("Print the definitions as clues instead of the words."))
    , m_count(QStringLiteral("count"), tr("Make this many different puzzles (default 1)."), tr("N"))
    , m_answers(QStringLiteral("answers"), tr("Add each puzzle's answer key."))
    , m_layout(QStringLiteral("layout"), tr("worksheet (default) or report."), tr("layout"))
    , m_seed(QStringLiteral("seed"),
             tr("The random seed: the same seed, words and size give the same puzzle."), tr("N"))
    , m_paper(QStringLiteral("paper"), tr("a4 (default) or letter."), tr("paper"))
    , m_dpi(QStringLiteral("dpi"), tr("Resolution of PNG images, 50 to 1200 (default 150)."), tr("N"))
{
}

// An option missing from this list would be unknown to the parser, even though read() asks for it.
void PuzzleMaker::addOptions(QCommandLineParser& parser) const
{
    parser.addOptions({m_pdf, m_png, m_svg, m_category, m_words, m_size, m_definitions, m_count, m_answers,
                       m_layout, m_seed, m_paper, m_dpi});
}

// Also true when several outputs are named; read() is what refuses that.
bool PuzzleMaker::requested(const QCommandLineParser& parser) const
{
    return parser.isSet(m_pdf) || parser.isSet(m_png) || parser.isSet(m_svg);
}

std::optional<PuzzleMaker::Request> PuzzleMaker::read(const QCommandLineParser& parser, QString& problem,
                                                      const QString& code) const
{
    Request r;
    r.code = code;
    // Exactly one output must be set, and the two choices below depend on it: each tests PDF, then
    // PNG, and takes SVG as what remains.
    const int outputs = int(parser.isSet(m_pdf)) + int(parser.isSet(m_png)) + int(parser.isSet(m_svg));
    if (outputs != 1) {
        problem = tr("give one of --print-pdf, --export-png and --export-svg.");
        return std::nullopt;
    }
    r.output = parser.isSet(m_pdf) ? Output::Pdf : parser.isSet(m_png) ? Output::Png : Output::Svg;
    r.file = parser.value(parser.isSet(m_pdf) ? m_pdf : parser.isSet(m_png) ? m_png : m_svg);
    if (!code.isEmpty() && (parser.isSet(m_category) || parser.isSet(m_words) || parser.isSet(m_size))) {
        problem =
            tr("a puzzle code brings its own words and size: leave out --category, --words and --size.");
        return std::nullopt;
    }
    // Equal answers mean that both or neither were given, and both cases are refused. A puzzle
    // code brings its own words, so the test is skipped for it.
    if (code.isEmpty() && parser.isSet(m_category) == parser.isSet(m_words)) {
        problem = tr("give one of --category and --words.");
        return std::nullopt;
    }
    r.category = parser.value(m_category);
    r.wordsFile = parser.value(m_words);
    if (parser.isSet(m_size)) {
        // At most three digits a side keeps toInt() from overflowing. Text that does not match,
        // such as "20x", leaves 0 by 0 and so gets the same range message as "15x60".
        static const QRegularExpression size(QStringLiteral("^(\\d{1,3})[xX×](\\d{1,3})$"));
        const QRegularExpressionMatch m = size.match(parser.value(m_size));
        r.width = m.hasMatch() ? m.captured(1).toInt() : 0;
        r.height = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (r.width < kMinGridSize || r.width > kMaxGridSize || r.height < kMinGridSize
            || r.height > kMaxGridSize) {
            problem = tr("the size '%1' is out of range: give WxH, each from %2 to %3.")
                          .arg(parser.value(m_size))
                          .arg(kMinGridSize)
                          .arg(kMaxGridSize);
            return std::nullopt;
        }
    }
    r.definitions = parser.isSet(m_definitions);
    r.answers = parser.isSet(m_answers);
    // Shared by the number checks below; each conversion sets it anew before it is tested.
    bool ok = true;
    if (parser.isSet(m_count)) {
        r.count = parser.value(m_count).toInt(&ok);
        if (!ok || r.count < 1 || r.count > kMaxCount) {
            problem =
                tr("the count '%1' is out of range: give 1 to %2.").arg(parser.value(m_count)).arg(kMaxCount);
            return std::nullopt;
        }
    }
    if (parser.isSet(m_seed)) {
        r.seed = parser.value(m_seed).toULongLong(&ok);
        if (!ok) {
            problem = tr("the seed '%1' is not a whole number.").arg(parser.value(m_seed));
            return std::nullopt;
        }
    }
    // An option left out reads as empty text, which passes here and selects the worksheet. The
    // comparison ignores case, while the message quotes what was typed. The paper is handled in
    // the same way, with A4 as the default.
    const QString layout = parser.value(m_layout).toLower();
    if (!layout.isEmpty() && layout != QLatin1String("worksheet") && layout != QLatin1String("report")) {
        problem = tr("unknown layout '%1': give worksheet or report.").arg(parser.value(m_layout));
        return std::nullopt;
    }
    r.layout = layout == QLatin1String("report") ? Layout::Report : Layout::Worksheet;
    const QString paper = parser.value(m_paper).toLower();
    if (!paper.isEmpty() && paper != QLatin1String("a4") && paper != QLatin1String("letter")) {
        problem = tr("unknown paper '%1': give a4 or letter.").arg(parser.value(m_paper));
        return std::nullopt;
    }
    r.letter = paper == QLatin1String("letter");
    // The range is checked for every output, though only PNG rendering uses the resolution.
    if (parser.isSet(m_dpi)) {
        r.dpi = parser.value(m_dpi).toInt(&ok);
        if (!ok || r.dpi < 50 || r.dpi > 1200) {
            problem = tr("the resolution '%1' is out of range: give 50 to 1200.").arg(parser.value(m_dpi));
            return std::nullopt;
        }
    }
    // The report is painted by reportPdf() alone, so there is no image form of it to offer.
    if (r.layout == Layout::Report && r.output != Output::Pdf) {
        problem = tr("the report layout is made only as a PDF.");
        return std::nullopt;
    }
    if (r.layout == Layout::Report && r.width > rptSearch::LetterBoxes) {
        problem = tr("the report layout prints grids up to %1 columns wide.").arg(rptSearch::LetterBoxes);
        return std::nullopt;
    }
    return r;
}

int PuzzleMaker::make(const Request& given, QString& problem)
{
    // A working copy, because a puzzle code replaces the size and may switch the definitions on.
    Request r = given;
    std::optional<Words> words;
    std::optional<Puzzle> coded;
    std::optional<DirectionSet> codedDirections;
    try {
        if (!r.code.isEmpty()) {
            // resolve() runs only when decoding reported no problem, and BuildPuzzle() only after
            // both have succeeded.
            DecodedCode d = DecodePuzzleCode(r.code);
            if (d.problem != CodeProblem::None
                || DailyPuzzle::resolve(d.recipe) != DailyPuzzle::Missing::None) {
                problem = tr("this is not a puzzle code, or it was changed or cut short.");
                return 2;
            }
            coded = BuildPuzzle(d.recipe);
            codedDirections = d.recipe.directions;
            words = Words{d.recipe.category, d.recipe.words, d.recipe.numbers};
            r.width = d.recipe.width;
            r.height = d.recipe.height;
            // Either side can turn definitions on: a code with a mode other than 0 keeps them even
            // when the option is absent.
            r.definitions = r.definitions || d.recipe.mode != 0;
        } else if (!r.wordsFile.isEmpty()) {
            if (!QFileInfo(r.wordsFile).isFile()) {
                problem = tr("the word file '%1' cannot be read.").arg(r.wordsFile);
                return 2;
            }
            words = wordsFromFile(r.wordsFile);
        } else {
            words = findCategory(r.category);
            if (!words) {
                problem = tr("there is no category '%1'.").arg(r.category);
                return 2;
            }
        }
    } catch (const AppError& e) {
        // The presence of a word file name tells which source was being read when the error came.
        problem = r.wordsFile.isEmpty() ? tr("the word lists cannot be read: %1").arg(e.description())
                                        : tr("the word file '%1' cannot be read.").arg(r.wordsFile);
        return 2;
    }
    // The blank closing row counts as one, so a size of 1 still means no words.
    if (words->table.size() <= 1) {
        problem = tr("there are no words to hide.");
        return 2;
    }

    WorksheetRequest request;
    request.title = words->title;
    request.setWords(words->table);
    request.width = r.width;
    request.height = r.height;
    request.numbers = words->numbers;
    // Further puzzles made beside a coded one keep to the directions of its recipe; otherwise the
    // request's own default stands.
    if (codedDirections)
        request.allowed = *codedDirections;
    // Without --seed the clock in milliseconds is used. The log line below records the value,
    // which can be passed back as --seed.
    const std::uint64_t seed = r.seed ? *r.seed : std::uint64_t(QDateTime::currentMSecsSinceEpoch());
    QList<WorksheetPuzzle> puzzles;
    if (coded)
        puzzles.append(RepairedWorksheetPuzzle(*coded, request));
    // The coded puzzle comes first and counts towards the total: with a count of 5 it is followed
    // by 4 generated ones, and without a code all 5 are generated.
    puzzles += MakeClassSet(request, seed, r.count - int(puzzles.size()));
    qCDebug(lcGenerator) << "making" << r.count << "puzzles from seed" << seed << "into" << r.file;

    // One entry for each file to be written: a PDF is a single entry however many pages it has,
    // while PNG and SVG give one a page.
    QList<QByteArray> files;
    if (r.layout == Layout::Report) {
        files.append(reportPdf(puzzles, r));
    } else {
        WorksheetOptions options;
        options.definitions = r.definitions;
        options.answerKey = r.answers;
        const WorksheetLayout layout = LayoutWorksheets(
            puzzles, options, r.letter ? PageFrame::letter() : PageFrame::a4(), FontTextMeasure());
        if (!layout.problem.isEmpty()) {
            problem = layout.problem;
            return 2;
        }
        if (r.output == Output::Pdf) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            // The whole document takes the paper size of the first page. Margins are zero here, so
            // the writer adds none to the laid-out pages.
            writer.setPageLayout(QPageLayout(
                QPageSize(layout.pages.first().paper, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                QPageLayout::Portrait, QMarginsF()));
            writer.setResolution(600);
            writer.setTitle(request.title);
            writer.setCreator(QStringLiteral("Kelmora"));
            PaintWorksheetPages(writer, layout.pages);
            files.append(bytes);
        } else {
            for (const WorksheetPage& page : layout.pages) {
                if (r.output == Output::Svg) {
                    files.append(WorksheetSvg(page));
                    continue;
                }
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                RenderWorksheetPage(page, r.dpi).save(&buffer, "PNG");
                files.append(bytes);
            }
        }
    }

    // All or nothing: a file that cannot be written takes the ones before it away.
    QStringList written;
    for (int i = 0; i < files.size(); ++i) {
        // QSaveFile puts the data under the final name only at commit(), so a failed write leaves
        // a file already there as it was. A short write counts as failure too. If the third of
        // three pages fails, the first two are removed.
        QSaveFile out(pagePath(r.file, i));
        if (!out.open(QIODevice::WriteOnly) || out.write(files.at(i)) != files.at(i).size()
            || !out.commit()) {
            for (const QString& path : written)
                QFile::remove(path);
            problem = tr("'%1' cannot be written.").arg(pagePath(r.file, i));
            return 2;
        }
        written.append(pagePath(r.file, i));
    }
    return 0;
}
