// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet rules in the main window: a new game without second copies
// when Properties asks for it, and the current puzzle exported as images.
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "gridview/WordGrid.h"
#include "play/DailyPuzzle.h"
#include "print/WorksheetPainter.h"
#include "print/frmExportPuzzle.h"
#include "print/frmPrintOptions.h"
#include "puzzle/PuzzleCode.h"
#include "settings/DirectionSettings.h"
#include "settings/Settings.h"
#include "support/PrintFixtures.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Short words in a big grid: a fill spells some of them again by chance.
const WordTable& shortWords()
{
    static const WordTable t = PrintFixtures::words(
        {QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("EEL"), QStringLiteral("OWL"),
         QStringLiteral("ANT"), QStringLiteral("BEE"), QStringLiteral("ELK"), QStringLiteral("RAT"),
         QStringLiteral("TOAD"), QStringLiteral("HORSE")},
        {QStringLiteral("purrs"), QStringLiteral("barks"), QStringLiteral("slippery"),
         QStringLiteral("hoots"), QStringLiteral("carries"), QStringLiteral("hums"),
         QStringLiteral("antlers"), QStringLiteral("squeaks"), QStringLiteral("croaks"),
         QStringLiteral("neighs")});
    return t;
}

QString letters(const Puzzle& p) { return QString(p.cells.data(), qsizetype(p.cells.size())); }

QString shownLetters(const frmMain& w)
{
    const GridDataPtr shown = w.grid()->GetGridValues();
    QString s;
    for (qint32 k = 1; k <= shown->Cells().Count(); ++k)
        s += shown->Cells().Item(k).Caption;
    return s;
}

frmMain& startGame(std::uint64_t seed, int size)
{
    Main({false, false, false});
    frmMain& w = MainForm();
    w.session().setCategory(7, false);
    control<QLabel>(w, "lblCategory")->setText(QStringLiteral("Animals"));
    w.random().seed(seed);
    w.Generate(shortWords(), size, size, false);
    return w;
}

/// Sets the export choices and clicks Export as soon as the dialog opens (or Cancel).
void answerExport(bool svg, int dpi, bool key, bool cancel = false)
{
    QTimer::singleShot(0, qApp, [=] {
        auto* d = qobject_cast<frmExportPuzzle*>(QApplication::activeModalWidget());
        QVERIFY(d);
        QCOMPARE(d->objectName(), QStringLiteral("frmExportPuzzle"));
        d->optFormat[svg ? 1 : 0]->setChecked(true);
        QCOMPARE(d->spnResolution->isEnabled(), !svg);
        d->spnResolution->setValue(dpi);
        d->chkAnswerKey->setChecked(key);
        (cancel ? d->cmdCancel : d->cmdExport)->click();
    });
}

/// Elements of this name (with this attribute when given); -1 when the file is no XML.
int elements(const QByteArray& svg, const QString& name, QString* text = nullptr,
             const QString& attribute = {})
{
    QXmlStreamReader x(svg);
    int n = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == name
            && (attribute.isEmpty() || x.attributes().hasAttribute(attribute))) {
            ++n;
            if (text)
                *text += x.readElementText() + u'\n';
        }
    }
    return x.hasError() ? -1 : n;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_GameWorksheet : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ShutDown(); }

    // Off, a seed gives the grid it always gave; on, the same grid repaired from
    // the same stream, shown as the session holds it. Either way the code rebuilds
    // the grid as shown: on, it carries the repair.
    void newGameRepair_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {4711ull, 90210ull, 7ull}) {
            QTest::addRow("off, seed %llu", seed) << false << seed;
            QTest::addRow("on, seed %llu", seed) << true << seed;
        }
    }
    void newGameRepair()
    {
        QFETCH(bool, on);
        QFETCH(quint64, seed);
        TestEnv env;
        if (on)
            Settings::setNoSecondCopies(true);
        const int size = 30;
        frmMain& w = startGame(seed, size);

        const std::vector<QString> words = WordsOfTable(shortWords());
        RandomSource random(seed);
        const Puzzle generated = GeneratePuzzle(words, size, size, false, ReadAllowedDirections(), random);
        Puzzle expected = generated;
        int redrawn = 0;
        if (on)
            redrawn = RepairSecondCopies(expected, words, false, random).redrawn;
        QCOMPARE(letters(w.lastPuzzle()), letters(expected));
        QCOMPARE(shownLetters(w), letters(expected));
        for (size_t i = 0; i < words.size(); ++i) {
            QCOMPARE(w.lastPuzzle().placements[i].column, expected.placements[i].column);
            QCOMPARE(w.lastPuzzle().placements[i].direction, expected.placements[i].direction);
        }
        if (on)
            QVERIFY2(redrawn > 0, "the grid had no copy to repair: choose another seed");

        const std::optional<QString> code = w.currentPuzzleCode();
        QVERIFY(code);
        DecodedCode back = DecodePuzzleCode(*code);
        QCOMPARE(back.problem, CodeProblem::None);
        QCOMPARE(back.recipe.noSecondCopies, on);
        QCOMPARE(letters(BuildPuzzle(back.recipe)), letters(expected));
    }

    // A code or the day's puzzle is the code's grid, the option or not.
    void aCodeIsNeverRepaired()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        Settings::setNoSecondCopies(true);
        Main({false, false, false});
        frmMain& w = MainForm();
        const QString code = EncodePuzzleCode(*DailyPuzzle::recipe(QDate(2027, 1, 2), ShippedWords::English));
        QVERIFY(w.openPuzzleCode(code));
        PuzzleRecipe expected = DecodePuzzleCode(code).recipe;
        DailyPuzzle::resolve(expected);
        QCOMPARE(letters(w.lastPuzzle()), letters(BuildPuzzle(expected)));
        QCOMPARE(shownLetters(w), letters(BuildPuzzle(expected)));
        QCOMPARE(w.currentPuzzleCode().value_or(QString()), code);
    }

    // The page of a game is the same every time it is printed or exported.
    void theGamesPageIsTheSameEachTime()
    {
        TestEnv env;
        frmMain& w = startGame(4711, 30);
        const GridDataPtr grid = w.grid()->GetGridValues();
        grid->setCellsPerRow(30);
        const WordTable table = w.session().printTable();
        const WorksheetPuzzle first = GameWorksheetPuzzle(QStringLiteral("Animals"), table, *grid);
        const WorksheetPuzzle again = GameWorksheetPuzzle(QStringLiteral("Animals"), table, *grid);
        QCOMPARE(QString(first.cells.data(), qsizetype(first.cells.size())),
                 QString(again.cells.data(), qsizetype(again.cells.size())));
        QCOMPARE(first.words, again.words);
    }

    void exportWithoutAGameIsRefused()
    {
        TestEnv env;
        Main({false, false, false});
        frmMain& w = MainForm();
        env.prompts.clear();
        control<QAction>(w, "mnuGameExport")->trigger();
        QCOMPARE(env.prompts.asked.size(), 1);
        QCOMPARE(env.prompts.asked.at(0).text, QStringLiteral("Please select a category first!"));
        QCOMPARE(env.prompts.asked.at(0).title, QStringLiteral("Export Puzzle"));
        QCOMPARE(env.prompts.asked.at(0).icon, Prompts::Icon::Warning);
        QVERIFY(env.files.titles.isEmpty());
    }

    // The files written: one a page, the key after the puzzle, PNG sized by
    // the resolution, SVG with the word bank as text; a name without its
    // suffix gets one.
    void exportWrites_data()
    {
        QTest::addColumn<bool>("svg");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("key");
        QTest::addColumn<QString>("name"); // as typed in the file dialog
        QTest::addColumn<QStringList>("files");
        QTest::newRow("PNG 150 dpi") << false << 150 << false << "puzzle.png" << QStringList{"puzzle.png"};
        QTest::newRow("PNG 300 dpi with key")
            << false << 300 << true << "puzzle" << QStringList{"puzzle.png", "puzzle-2.png"};
        QTest::newRow("SVG") << true << 300 << false << "sheet.SVG" << QStringList{"sheet.SVG"};
        QTest::newRow("SVG with key")
            << true << 300 << true << "sheet.svg" << QStringList{"sheet.svg", "sheet-2.svg"};
    }
    void exportWrites()
    {
        QFETCH(bool, svg);
        QFETCH(int, dpi);
        QFETCH(bool, key);
        QFETCH(QString, name);
        QFETCH(QStringList, files);
        TestEnv env;
        frmMain& w = startGame(11, 12);
        const QDir out(env.folder());
        env.files.answers = {out.filePath(name)};
        env.prompts.clear();
        answerExport(svg, dpi, key);
        control<QAction>(w, "mnuGameExport")->trigger();
        QCOMPARE(env.files.titles, QStringList{QStringLiteral("Export Puzzle")});
        QCOMPARE(env.prompts.asked.size(), 1);
        QCOMPARE(env.prompts.asked.at(0).icon, Prompts::Icon::Information);
        for (const QString& f : files)
            QVERIFY2(env.prompts.asked.at(0).text.contains(QDir::toNativeSeparators(out.filePath(f))),
                     qPrintable(f));

        QStringList written =
            out.entryList({QStringLiteral("puzzle*"), QStringLiteral("sheet*")}, QDir::Files);
        QStringList expected = files;
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);
        QStringList placed;
        for (int i = 0; i < w.session().count(); ++i)
            if (w.lastPuzzle().placements[size_t(i)].placed)
                placed << w.session().entry(i).word;
        for (int page = 0; page < files.size(); ++page) {
            const QString path = out.filePath(files.at(page));
            if (svg) {
                QString texts;
                QVERIFY(elements(contents(path), QStringLiteral("svg")) == 1);
                elements(contents(path), QStringLiteral("text"), &texts);
                // The word bank on the puzzle page lists every placed word.
                if (page == 0)
                    for (const QString& word : placed)
                        QVERIFY2(texts.contains(word), qPrintable(word));
                // Rounded outlines: one a placed word on the key, none on the puzzle.
                QCOMPARE(elements(contents(path), QStringLiteral("rect"), nullptr, QStringLiteral("rx")),
                         page == 1 ? int(placed.size()) : 0);
            } else {
                QImageReader reader(path);
                QCOMPARE(reader.format(), QByteArray("png"));
                const QSize pixels = reader.size();
                // A4 or Letter at the chosen resolution: about 8.3 or 8.5 inches across.
                QVERIFY2(pixels.width() >= 8.2 * dpi && pixels.width() <= 8.6 * dpi, qPrintable(path));
                QVERIFY(pixels.height() > pixels.width());
            }
        }
    }

    // Cancel in either dialog writes nothing and says nothing; a file that
    // cannot be written is told, with nothing left behind.
    void exportCancelledOrRefused()
    {
        TestEnv env;
        frmMain& w = startGame(11, 12);
        const QDir out(env.folder());
        QAction* const mnuGameExport = control<QAction>(w, "mnuGameExport");

        env.prompts.clear();
        answerExport(false, 150, true, true);
        mnuGameExport->trigger();
        QVERIFY(env.files.titles.isEmpty());
        QVERIFY(env.prompts.asked.isEmpty());

        answerExport(false, 150, true); // the file dialog's queue is empty: cancelled there
        mnuGameExport->trigger();
        QCOMPARE(env.files.titles.size(), 1);
        QVERIFY(env.prompts.asked.isEmpty());

        const QString missing = out.filePath(QStringLiteral("no such folder/puzzle.png"));
        env.files.answers = {missing};
        answerExport(false, 150, true);
        mnuGameExport->trigger();
        QCOMPARE(env.prompts.asked.size(), 1);
        QCOMPARE(env.prompts.asked.at(0).icon, Prompts::Icon::Warning);
        QCOMPARE(env.prompts.asked.at(0).title, QStringLiteral("Export Puzzle"));
        QVERIFY(env.prompts.asked.at(0).text.contains(QDir::toNativeSeparators(missing)));
        QVERIFY(!QFileInfo::exists(missing));
    }

    // All or nothing: the second page failing takes the first away.
    void imagesAllOrNothing()
    {
        TestEnv env;
        const QDir out(env.folder());
        QVERIFY(out.mkdir(QStringLiteral("sheet-2.svg"))); // a folder where page 2 would go
        WorksheetPuzzle p;
        p.title = QStringLiteral("T");
        p.width = p.height = 5;
        p.cells.assign(25, QChar(u'A'));
        WorksheetOptions options;
        options.answerKey = true;
        const WorksheetLayout layout = LayoutWorksheets({p}, options, PageFrame::a4(), FontTextMeasure());
        QCOMPARE(layout.pages.size(), 2);
        const QString file = out.filePath(QStringLiteral("sheet.svg"));
        QCOMPARE(WriteWorksheetImages(layout.pages, true, 150, file),
                 out.filePath(QStringLiteral("sheet-2.svg")));
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(WriteWorksheetImages(layout.pages, false, 72, out.filePath(QStringLiteral("ok.png"))),
                 QString());
        QVERIFY(QFileInfo(out.filePath(QStringLiteral("ok-2.png"))).size() > 0);
    }
};

QTEST_MAIN(tst_GameWorksheet)
#include "tst_GameWorksheet.moc"
