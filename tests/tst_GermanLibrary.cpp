// SPDX-License-Identifier: GPL-3.0-or-later
// The German word library: what it holds, which library a first start copies
// for the player's locale, and words with Ä, Ö, Ü and ß played through the
// generator, the grid view, the word list editor and the main window.
#include "WordGridFixture.h"
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "data/DatabaseFile.h"
#include "data/ShippedLibrary.h"
#include "data/Statements.h"
#include "data/WordCase.h"
#include "data/WordListFile.h"
#include "data/frmWords.h"
#include "platform/Connection.h"
#include "platform/DatabaseLocation.h"
#include "platform/Folders.h"
#include "platform/RandomSource.h"
#include "puzzle/PuzzleGenerator_p.h"
#include "puzzle/WordFinder.h"
#include "support/LiteralGenerator.h"
#include "support/MainWindowPlay.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

namespace {

const QString kEnglish = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb");
const QString kGerman = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.de.sdb");
const QString kGermanSources = QStringLiteral(KELMORA_SOURCE_DIR "/data/wordlists-de");

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct StoredCategory {
    QString description;
    bool numbers = false;
    std::map<QString, QString> words; ///< word -> definition
};

/// Every category of the library behind a connection string, by name.
std::map<QString, StoredCategory> categoriesIn(const QString& connectionString)
{
    // One read-only pass over the categories, with a second pass over the words of each one inside
    // it, on the same connection. The map keys make names unique: a second category of the same
    // name would write into the first one's entry, and of two equal words the later definition
    // stays. An empty library gives an empty map.
    std::map<QString, StoredCategory> out;
    Connection cn;
    cn.Open(connectionString);
    Recordset cats;
    cats.Open(Statements::SelectCategories(), cn, Recordset::Mode::ReadOnlyPass);
    for (; !cats.IsEOF(); cats.MoveNext()) {
        StoredCategory& c = out[cats.Text(QStringLiteral("Name"))];
        c.description = cats.Text(QStringLiteral("Description"));
        c.numbers = cats.Field(QStringLiteral("Numbers")).toBool();
        Recordset words;
        words.Open(Statements::SelectWords(cats.Field(QStringLiteral("CategoryID")).toInt()), cn,
                   Recordset::Mode::ReadOnlyPass);
        for (; !words.IsEOF(); words.MoveNext())
            c.words[words.Text(QStringLiteral("Word"))] = words.Text(QStringLiteral("Definition"));
    }
    return out;
}

/// Every category of a shipped library file (it opens with the shipped password).
std::map<QString, StoredCategory> categoriesOf(const QString& library)
{
    // BuildConnectionString is given a folder, and the library lies in it as WordLists.sdb, so the
    // shipped file is copied to a temporary folder under that name. The copy also keeps the
    // database engine away from the shipped file itself.
    QTemporaryDir dir;
    QFile::copy(library, QDir(dir.path()).filePath(QStringLiteral("WordLists.sdb")));
    auto out = categoriesIn(BuildConnectionString(dir.path(), QStringLiteral(KELMORA_DEFAULT_DB_PASSWORD)));
    // The connection in categoriesIn is gone by now, but its handle may be kept for reuse. It has
    // to go before dir is destroyed at the return, since some systems refuse to delete a file that
    // is still open.
    Connection::releaseIdleHandles();
    return out;
}

/// Words with every letter that upper-casing could get wrong.
const std::vector<QString> kSharpWords = {
    QStringLiteral("FUßGÄNGERZONE"), QStringLiteral("STRAßE"),  QStringLiteral("MÖWE"),
    QStringLiteral("BÄR"),           QStringLiteral("GRÜN"),    QStringLiteral("ÖSTERREICH"),
    QStringLiteral("ÜBERRASCHUNG"),  QStringLiteral("WEIßHAI"), QStringLiteral("SPIEßENTE"),
};

/// The cells (row, column) a placed word covers, in letter order.
QList<QPoint> cellsOf(const WordPlacement& p, qsizetype length)
{
    QList<QPoint> out;
    // x is the column and y the row, the order in which Puzzle::at takes them. With a column step
    // of 1 and a row step of -1, a three-letter word at column 2, row 5 covers (2,5), (3,4) and
    // (4,3). The length counts UTF-16 units, which fits as long as a letter takes one unit, as Ä,
    // Ö, Ü and ß do.
    for (int k = 0; k < length; ++k)
        out << QPoint(p.column + k * kColumnStep[p.direction], p.row + k * kRowStep[p.direction]);
    return out;
}

} // namespace

// Qt Test runs the private slots in order and feeds a test once per row of its _data partner.
// Tests that need a library folder make a TestEnv of their own, so they share no library. The
// default locale and the idle database handles belong to the whole process, and cleanup resets
// those.
class tst_GermanLibrary : public QObject {
    Q_OBJECT
private slots:
    // A failed check here stops the run before the first test, so a missing build gives this one
    // message instead of a string of failures further down.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(kEnglish) && QFile::exists(kGerman),
                 "build the kelmora target first: it makes the shipped libraries");
    }
    // Runs after each test and each data row, also after a failed one, so a German default locale
    // set by one test can't decide which library the next one gets.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        Connection::releaseIdleHandles();
    }

    void germanLibraryHoldsItsCategories()
    {
        const auto categories = categoriesOf(kGerman);
        static const QRegularExpression letters(QStringLiteral("^[A-ZÄÖÜß]+$"));
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        int letterCategories = 0;
        QStringList numberCategories;
        // Gathers the characters met in the words, for the check below that all four special
        // letters really occur. Without it, a library that had lost its umlaut words would still
        // pass the pattern.
        QSet<QChar> used;
        for (const auto& [name, c] : categories) {
            QVERIFY2(!c.description.trimmed().isEmpty(), qPrintable(name));
            QVERIFY2(c.words.size() >= 25 && c.words.size() <= 60, qPrintable(name));
            for (const auto& [word, definition] : c.words) {
                QVERIFY2((c.numbers ? digits : letters).match(word).hasMatch(),
                         qPrintable(name + u' ' + word));
                QVERIFY2(!definition.trimmed().isEmpty(), qPrintable(word));
                // Fits the default 20 x 20 grid, and far below the editor's 50.
                QVERIFY2(word.size() <= 20, qPrintable(word));
                for (QChar ch : word)
                    used.insert(ch);
            }
            if (c.numbers)
                numberCategories << name;
            else
                ++letterCategories;
        }
        QVERIFY(letterCategories >= 12);
        QCOMPARE(numberCategories, QStringList{QStringLiteral("Zahlen")});
        for (QChar ch : QStringLiteral("ÄÖÜß"))
            QVERIFY2(used.contains(ch), qPrintable(QString(ch)));
        // German names, not the English library again.
        for (const char* name : {"Tiere", "Vögel", "Bäume", "Küche", "Länder", "Lange Wörter"})
            QVERIFY2(categories.count(QString::fromUtf8(name)), name);
        QVERIFY(!categories.count(QStringLiteral("Animals")));
    }

    void germanLibraryHoldsTheWordListFilesAsWritten()
    {
        // Every line of every file made it into the library unchanged. (A file
        // misread as Windows-1252 would hold "BÃ„R": the letters check above.)
        const auto categories = categoriesOf(kGerman);
        const QStringList files = QDir(kGermanSources).entryList({QStringLiteral("*.txt")}, QDir::Files);
        // Equal counts together with the lookup by name below mean that no category is missing and
        // none is extra. Two files naming the same category would share one map entry and leave
        // the count one short.
        QCOMPARE(qsizetype(categories.size()), files.size());
        for (const QString& name : files) {
            const WordListFile file =
                WordListFile::read(QDir(kGermanSources).filePath(name), QStringLiteral(";"), true);
            const auto found = categories.find(file.categoryName);
            QVERIFY2(found != categories.end(), qPrintable(file.categoryName));
            QCOMPARE(found->second.description, file.categoryDescription);
            std::map<QString, QString> expected;
            // Lines without a word are left out. A word listed twice keeps its last definition,
            // the rule categoriesIn follows too, so both maps are built alike.
            for (const WordListEntry& e : file.words)
                if (!e.word.isEmpty())
                    expected[e.word] = e.definition;
            QCOMPARE(found->second.words.size(), expected.size());
            QVERIFY2(found->second.words == expected, qPrintable(name));
            QCOMPARE(found->second.numbers, name == QStringLiteral("Zahlen.txt"));
        }
    }

    // The language decides and not the country: de_CH gets the German file while fr_CH gets the
    // English one. germanThere says whether the German file lies in the folder at all.
    void shippedLibraryFileFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("germanThere");
        QTest::addColumn<bool>("german");
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << true << true;
        QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << true << true;
        QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland) << true << true;
        QTest::newRow("de_LU") << QLocale(QLocale::German, QLocale::Luxembourg) << true << true;
        // A German locale with no German file to take must fall back to the English one, not
        // return a path that leads nowhere.
        QTest::newRow("de, no German file") << QLocale(QLocale::German, QLocale::Germany) << false << false;
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << true << false;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << true << false;
        QTest::newRow("fr_CH") << QLocale(QLocale::French, QLocale::Switzerland) << true << false;
        QTest::newRow("nl_NL") << QLocale(QLocale::Dutch, QLocale::Netherlands) << true << false;
        QTest::newRow("C") << QLocale::c() << true << false;
    }
    void shippedLibraryFileFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, germanThere);
        QFETCH(bool, german);
        TestEnv env;
        QVERIFY(QFile::copy(kEnglish, env.file(DatabaseFile::shippedName())));
        if (germanThere)
            QVERIFY(QFile::copy(kGerman, env.file(germanShippedName())));
        QCOMPARE(ShippedLibraryFile(locale),
                 env.file(german ? germanShippedName() : DatabaseFile::shippedName()));
    }

    void firstStartCopiesTheLibraryOfTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Austria) << kGerman;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << kEnglish;
    }
    void firstStartCopiesTheLibraryOfTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        TestEnv env;
        QVERIFY(QFile::copy(kEnglish, env.file(DatabaseFile::shippedName())));
        QVERIFY(QFile::copy(kGerman, env.file(germanShippedName())));
        // EnsureDatabase takes no argument and goes by the default locale, so this has to come
        // before the call.
        QLocale::setDefault(locale);
        QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Copied);
        const QString db = env.file(QStringLiteral("WordLists.sdb"));
        QCOMPARE(bytesOf(db), bytesOf(expected));
        QVERIFY(env.prompts.asked.isEmpty()); // the copy is made in silence
        // Both shipped files stay for the next player.
        QCOMPARE(bytesOf(env.file(germanShippedName())), bytesOf(kGerman));
        QCOMPARE(bytesOf(env.file(DatabaseFile::shippedName())), bytesOf(kEnglish));
    }

    // Three files that a start under a German locale might be tempted to replace: a sound library
    // in the other language, one that is no database, and one of zero bytes. Each has to count as
    // the player's own.
    void existingLibraryIsNeverReplaced_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::newRow("the English library") << bytesOf(kEnglish);
        QTest::newRow("a broken file") << QByteArray("player's broken file");
        QTest::newRow("an empty file") << QByteArray();
    }
    void existingLibraryIsNeverReplaced()
    {
        QFETCH(QByteArray, held);
        TestEnv env;
        QVERIFY(QFile::copy(kEnglish, env.file(DatabaseFile::shippedName())));
        QVERIFY(QFile::copy(kGerman, env.file(germanShippedName())));
        const QString db = env.file(QStringLiteral("WordLists.sdb"));
        QFile f(db);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(held);
        f.close();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        for (int start = 0; start < 2; ++start)
            QCOMPARE(DatabaseFile::EnsureDatabase(), DatabaseFile::Outcome::Present);
        QCOMPARE(bytesOf(db), held);
        QVERIFY(env.prompts.asked.isEmpty());
    }

    void upperCaseKeepsOneLetterPerCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("upper");
        QTest::newRow("ß inside") << QStringLiteral("straße") << QStringLiteral("STRAßE");
        QTest::newRow("ß at both ends") << QStringLiteral("ßaß") << QStringLiteral("ßAß");
        QTest::newRow("umlauts") << QStringLiteral("bär möwe grün") << QStringLiteral("BÄR MÖWE GRÜN");
        QTest::newRow("already upper") << QStringLiteral("FUßGÄNGERZONE") << QStringLiteral("FUßGÄNGERZONE");
        QTest::newRow("mixed case") << QStringLiteral("Fußgängerzone") << QStringLiteral("FUßGÄNGERZONE");
        QTest::newRow("capital sharp s") << QStringLiteral("STRAẞE") << QStringLiteral("STRAẞE");
        QTest::newRow("blanks kept") << QStringLiteral("  weiß ") << QStringLiteral("  WEIß ");
        // QString::toUpper would give FI here, two letters for one cell. The ligature has no
        // single capital of its own, so it stays while the letters after it change.
        QTest::newRow("ligature fi stays one") << QStringLiteral("ﬁsch") << QStringLiteral("ﬁSCH");
        // One letter made of two UTF-16 units. Upper-casing unit by unit would miss it, so this
        // row needs the helper to go by whole code points; the size stays 3 units.
        QTest::newRow("Deseret outside the BMP")
            << QStringLiteral("\U00010428x") << QStringLiteral("\U00010400X");
        QTest::newRow("empty") << QString() << QString();
    }
    void upperCaseKeepsOneLetterPerCell()
    {
        QFETCH(QString, typed);
        QFETCH(QString, upper);
        QCOMPARE(upperKeepSharpS(typed), upper);
    }

    void upperCaseNeverChangesTheLength()
    {
        // Every character of the BMP: QString::toUpper turns some into two
        // ("ß" into "SS"), which would move the word's letters out of their cells.
        int grownByQt = 0;
        // Starts at 1 and ends at 0xFFFF. Half of a surrogate pair is no character by itself, so
        // those 2048 values are left out.
        for (char32_t c = 1; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const QString one{QChar(char16_t(c))};
            const QString upper = upperKeepSharpS(one);
            QCOMPARE(upper.size(), 1);
            // Ties the helper to the one-to-one mapping of QChar::toUpper. ß has no single capital
            // there and maps to itself, which is why it comes through unchanged.
            QCOMPARE(upper.at(0), QChar(char16_t(QChar::toUpper(c))));
            grownByQt += one.toUpper().size() != 1;
        }
        QVERIFY(grownByQt > 0); // the fault the helper avoids is real
        QCOMPARE(QStringLiteral("ß").toUpper(), QStringLiteral("SS"));
    }

    // Three ways to place the same words: GeneratePuzzle with its row bitsets on, GeneratePuzzle
    // with them off, and GeneratePuzzleLiteral. The same checks run on each, so none may treat a
    // letter outside A to Z differently.
    void generatorPlacesUmlautsAndSharpS_data()
    {
        QTest::addColumn<int>("path");
        QTest::newRow("row bitsets") << 0;
        QTest::newRow("cell scan") << 1;
        QTest::newRow("literal") << 2;
    }
    void generatorPlacesUmlautsAndSharpS()
    {
        QFETCH(int, path);
        DirectionSet all;
        all.fill(true);
        RandomSource random;
        // A fixed seed makes the grid the same on every run, so a failure can be repeated and no
        // run fails through bad luck in placing.
        random.seed(4711);
        GeneratorTuning tuning;
        tuning.useBitsets = path == 0;
        const Puzzle p = path == 2 ? GeneratePuzzleLiteral(kSharpWords, 15, 15, false, all, random)
                                   : GeneratePuzzle(kSharpWords, 15, 15, false, all, random, tuning);
        QCOMPARE(p.placements.size(), kSharpWords.size());
        std::set<std::pair<int, int>> wordCells;
        for (size_t i = 0; i < kSharpWords.size(); ++i) {
            const QString& word = kSharpWords[i];
            QVERIFY2(p.placements[i].placed, qPrintable(word));
            QString read;
            // Reads the word back through its placement, one cell per letter. Had ß been placed as
            // SS, STRAßE would read STRASS over its six cells.
            for (const QPoint& cell : cellsOf(p.placements[i], word.size())) {
                read += p.at(cell.x(), cell.y());
                wordCells.insert({cell.x(), cell.y()});
            }
            QCOMPARE(read, word);
        }
        // Fill letters stay A to Z: an umlaut or ß in the grid belongs to a word.
        for (int r = 0; r < p.height; ++r)
            for (int c = 0; c < p.width; ++c)
                if (!wordCells.count({c, r}))
                    QVERIFY2(p.at(c, r) >= u'A' && p.at(c, r) <= u'Z', qPrintable(QString(p.at(c, r))));

        // The snapshot carries the letters, and the word finder finds them there.
        const GridDataPtr snap = PuzzleSnapshot(p);
        snap->setCellsPerRow(p.width); // as the grid view exports it
        // The snapshot numbers its cells from 1, row by row: in this grid of 15 columns, row 2,
        // column 3 is cell 2 * 15 + 3 + 1 = 34.
        for (int r = 0; r < p.height; ++r)
            for (int c = 0; c < p.width; ++c)
                QCOMPARE(snap->Cells().Item(r * p.width + c + 1).Caption, QString(p.at(c, r)));
        for (size_t i = 0; i < kSharpWords.size(); ++i)
            QCOMPARE(FindWordCells(*snap, kSharpWords[i]).size(), kSharpWords[i].size());
        QVERIFY(FindWordCells(*snap, QStringLiteral("STRASSE")).isEmpty());
    }

    // Drags the words on one grid view and then runs the word finder on a second view of the same
    // puzzle. Both have to accept the spelling with ß and refuse the one with SS.
    void gridViewShowsLocksAndFindsUmlautWords()
    {
        TestEnv env;
        DirectionSet all;
        all.fill(true);
        RandomSource random;
        random.seed(20240229);
        const Puzzle p = GeneratePuzzle(kSharpWords, 15, 15, false, all, random);
        GridControls w;
        w.grid.LoadGrid(*PuzzleSnapshot(p), false, p.width, p.height);
        // The grid shows the letters as generated.
        const GridDataPtr shown = w.grid.GetGridValues();
        for (int r = 0; r < p.height; ++r)
            for (int c = 0; c < p.width; ++c)
                QCOMPARE(shown->Cells().Item(r * p.width + c + 1).Caption, QString(p.at(c, r)));

        for (size_t i = 0; i < kSharpWords.size(); ++i) {
            const QString& word = kSharpWords[i];
            QVERIFY2(p.placements[i].placed, qPrintable(word));
            const QList<QPoint> cells = cellsOf(p.placements[i], word.size());
            // drag takes the row before the column, while the points hold the column in x, hence y
            // first for both ends.
            drag(w.grid, cells.first().y(), cells.first().x(), cells.last().y(), cells.last().x());
            QCOMPARE(selectedText(w.grid), word);
            // What QString::toUpper would make of the word no longer fits the selection.
            if (word.contains(u'ß'))
                QVERIFY(!w.grid.LockSelection(word.toLower().toUpper()));
            // A refused word leaves the selection as it was, so the same drag can still lock the
            // right spelling.
            QVERIFY2(w.grid.LockSelection(word), qPrintable(word));
        }
        QCOMPARE(w.grid.GetGridValues()->Circles().Count(), qint32(kSharpWords.size()));

        // The word finder, as the Find Word box hands it a typed word.
        GridControls v;
        v.grid.LoadGrid(*PuzzleSnapshot(p), false, p.width, p.height);
        QVERIFY(v.grid.FindWord(upperKeepSharpS(QStringLiteral("fußgängerzone"))));
        QVERIFY(v.grid.FindWord(upperKeepSharpS(QStringLiteral("Möwe"))));
        QVERIFY(!v.grid.FindWord(QStringLiteral("fußgängerzone").toUpper()));
        // The search for FUSSGÄNGERZONE failed and left no mark, so the count is 2 and not 3.
        QCOMPARE(v.grid.GetGridValues()->Circles().Count(), 2);
    }

    // The Categories menu, the game's word list and the editor's lists read in
    // German order (BÄCKEREI before BAHNHOF, Länder among the Ls); the
    // database's own order, by the bytes, puts every umlaut after Z.
    void germanListsReadInGermanOrder()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kEnglish, env.file(DatabaseFile::shippedName())));
        QVERIFY(QFile::copy(kGerman, env.file(germanShippedName())));
        const QLocale german(QLocale::German, QLocale::Germany);
        QLocale::setDefault(german);
        // Returns a sorted copy; a list that equals its own sorted copy was already in order. A
        // QCollator can be called like a comparison function, so std::sort takes it as it is.
        const auto germanOrder = [&german](QStringList texts) {
            QCollator collator(german);
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            std::sort(texts.begin(), texts.end(), collator);
            return texts;
        };
        Main({false, false, true});
        frmMain& w = MainForm();
        // Runs ShutDown on any later way out, as a failed check returns from the test at once.
        // Declared after env, it is destroyed first, so the game ends while env still exists.
        const auto endGame = qScopeGuard([] { ShutDown(); });
        QStringList menu;
        for (int i = 0; i < frmMainProbe::mnuCategory(w).size(); ++i)
            menu << w.categoryCaption(i);
        QCOMPARE(menu, germanOrder(menu));
        QVERIFY(menu.indexOf(QStringLiteral("Länder")) < menu.indexOf(QStringLiteral("Meerestiere")));

        frmMainProbe::mnuCategory(w)[entryOf(w, QStringLiteral("Stadt"))]->trigger();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        QStringList shown;
        QStringList sessionOrder;
        for (int row = 0; row < lstWords->count(); ++row) {
            shown << lstWords->item(row)->text();
            // Each row still ticks its own entry.
            QCOMPARE(w.wordOfEntry(w.entryOfListRow(row)), shown.last());
            // Row to entry and back gives the row again, so the sorted list and the session's
            // unsorted entries stay tied one to one.
            QCOMPARE(w.listRowOfEntry(w.entryOfListRow(row)), row);
            // Here row serves as an entry number, so this collects the words in the session's own
            // order and not in the list's.
            sessionOrder << w.session().entry(row).word;
        }
        QCOMPARE(shown, germanOrder(shown));
        // German order treats Ä like A at first, so C before H decides. By code, Ä (U+00C4) comes
        // after A (U+0041) and BAHNHOF would lead.
        QVERIFY(shown.indexOf(QStringLiteral("BÄCKEREI")) < shown.indexOf(QStringLiteral("BAHNHOF")));
        QVERIFY(sessionOrder.indexOf(QStringLiteral("BÄCKEREI"))
                > sessionOrder.indexOf(QStringLiteral("BAHNHOF"))); // the database's order stays

        frmWords editor([] {});
        QStringList categories;
        for (int i = 0; i < editor.cboCategories->count(); ++i)
            categories << editor.cboCategories->itemText(i);
        QCOMPARE(categories, menu);
        const int stadt = editor.cboCategories->findText(QStringLiteral("Stadt"));
        editor.cboCategories->setCurrentIndex(stadt);
        // setCurrentIndex doesn't send activated, which Qt keeps for a choice made by the user, so
        // the signal that brings in the category's words is sent by hand.
        emit editor.cboCategories->activated(stadt);
        QStringList editorWords;
        for (int i = 0; i < editor.lstWords->count(); ++i)
            editorWords << editor.lstWords->item(i)->data(frmWords::WordRole).toString();
        QCOMPARE(editorWords.size(), shown.size());
        QCOMPARE(editorWords, germanOrder(editorWords));
    }

    void editorStoresTypedSharpSAsOneLetter()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kGerman, env.file(QStringLiteral("WordLists.sdb"))));
        // QFile::copy carries the permissions over, so a read-only shipped file would give a copy
        // the editor couldn't write to.
        QFile::setPermissions(env.file(QStringLiteral("WordLists.sdb")),
                              QFile::ReadOwner | QFile::WriteOwner);
        gConnectionString = BuildConnectionString(env.folder(), DatabasePassword());
        frmWords w([] {});
        const int stadt = w.cboCategories->findText(QStringLiteral("Stadt"));
        QVERIFY(stadt >= 0);
        w.cboCategories->setCurrentIndex(stadt);
        emit w.cboCategories->activated(stadt);
        const int before = w.lstWords->count();

        w.txtWord->setText(QStringLiteral("Grünfläche"));
        w.cmdAddWord_Click();
        QCOMPARE(w.txtWord->text(), QStringLiteral("GRÜNFLÄCHE"));
        // A word of 50 letters with ß stays 50 letters: "SS" would not fit the box.
        const QString longWord = QStringLiteral("straße").repeated(8) + QStringLiteral("ßß");
        // 8 * 6 + 2 = 50. The word holds ten ß, so with SS for each of them it would come to 60.
        QCOMPARE(longWord.size(), 50);
        w.txtWord->setText(longWord);
        w.cmdAddWord_Click();
        QCOMPARE(w.txtWord->text(), upperKeepSharpS(longWord));
        // Typed in lower case, the shipped STRAßE is found again (case ignored) and rewritten.
        w.txtWord->setText(QStringLiteral("straße"));
        w.cmdAddWord_Click();
        // Three adds but two new rows: the third met STRAßE, which was in the list already.
        QCOMPARE(w.lstWords->count(), before + 2);
        QVERIFY(env.prompts.asked.isEmpty());
        // Read anew through a connection of its own, so this shows what was stored and not what
        // the editor displays.
        const auto stored = categoriesIn(gConnectionString);
        const auto& words = stored.at(QStringLiteral("Stadt")).words;
        QVERIFY(words.count(QStringLiteral("GRÜNFLÄCHE")));
        QVERIFY(words.count(QStringLiteral("STRAßE")));
        QVERIFY(words.count(upperKeepSharpS(longWord)));
        QVERIFY(!words.count(QStringLiteral("STRASSE")));
    }

    void germanFirstStartPlaysUmlautWords()
    {
        TestEnv env;
        QVERIFY(QFile::copy(kEnglish, env.file(DatabaseFile::shippedName())));
        QVERIFY(QFile::copy(kGerman, env.file(germanShippedName())));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
        Main({false, false, true});
        frmMain& w = MainForm();
        QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
        w.random().seed(19491);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto endGame = qScopeGuard([] { ShutDown(); });
        QVERIFY(env.prompts.asked.isEmpty()); // the first start's copy is made in silence
        QVERIFY(entryOf(w, QStringLiteral("Animals")) < 0);
        const int stadt = entryOf(w, QStringLiteral("Stadt"));
        QVERIFY(stadt >= 0);
        QVERIFY(entryOf(w, QStringLiteral("Länder")) >= 0);
        frmMainProbe::mnuCategory(w)[stadt]->trigger();

        // The Find Word box takes the word in lower case, ß and all.
        int hinted = -1;
        for (int i : openEntries(w))
            if (w.wordOfEntry(i) == QStringLiteral("FUßGÄNGERZONE"))
                hinted = i;
        QVERIFY2(hinted >= 0, "FUßGÄNGERZONE is not placed in this game");
        // Cleared first, so that the count of prompts afterwards covers the hint alone. The answer
        // has to be queued before the trigger, as the box asks for it during that call.
        env.prompts.clear();
        env.prompts.queueInput(QStringLiteral("fußgängerzone"));
        control<QAction>(w, "mnuHelpFindWord")->trigger();
        QCOMPARE(env.prompts.asked.size(), 1); // no "Could not find the word!"
        QCOMPARE(w.session().elapsed(), 50.0);

        // Dragged and ticked, every word with an umlaut or ß is accepted.
        int played = 0;
        static const QRegularExpression special(QStringLiteral("[ÄÖÜß]"));
        for (int i : openEntries(w)) {
            if (!w.wordOfEntry(i).contains(special))
                continue;
            // Placements are numbered like the entries, so the entry number finds the word's
            // cells. The order matters: the drag makes the selection, pickEntry goes to the word's
            // row, and the space key then ticks it against that selection.
            dragPlacedWord(w, w.lastPuzzle().placements.at(size_t(i)), i);
            pickEntry(w, i);
            QTest::keyClick(lstWords, Qt::Key_Space);
            QVERIFY2(ticked(w, i), qPrintable(w.wordOfEntry(i)));
            ++played;
        }
        QVERIFY(played >= 4); // BÄCKEREI, BRÜCKE, GESCHÄFT, STRAßE, ...
        QVERIFY(!w.session().ended());
    }
};

// Gives the tests a QApplication, which the form, the editor and the grid view need as widgets.
QTEST_MAIN(tst_GermanLibrary)
#include "tst_GermanLibrary.moc"
