// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "data/WordLibrary.h"
#include "data/WordListFile.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "support/TestEnv.h"

#include <QtTest>

#include <functional>

/// The reads and writes of categories and words the windows go through.
class tst_WordLibrary : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // Shared by the tests and rebuilt around every one of them: init() creates the database on it
    // and cleanup() closes it. The helpers below run their SQL on it directly, so they work only
    // after init().
    Connection cn;
    // Keys of the three categories that init() adds. Qt Test runs a _data function before init(),
    // so data rows can't hold these values; they name a category by text, and the test function
    // looks up the key.
    qint32 birds = 0, numbers = 0, empty = 0;

    // Inserts a category and reads its key back as the highest CategoryID. That is right only
    // while a new row gets the greatest key and nothing else inserts in between, which holds here
    // because a test uses a single connection.
    qint32 addCategory(const QString& name, const QVariant& description, bool isNumbers)
    {
        cn.Execute(QStringLiteral("INSERT INTO tblCategories (Name, Description, Numbers) VALUES (?, ?, ?);"),
                   {name, description, isNumbers});
        Recordset rs;
        rs.Open(QStringLiteral("SELECT max(CategoryID) AS id FROM tblCategories;"), cn,
                Recordset::Mode::ReadOnlyPass);
        return rs.Field(QStringLiteral("id")).toInt();
    }
    // Works like addCategory(), with the highest WordID as the result. The definition is a
    // QVariant so that a caller can pass QVariant() for a word without a definition, as init()
    // does for "emu".
    qint32 addWord(qint32 category, const QString& word, const QVariant& definition = QString())
    {
        cn.Execute(QStringLiteral("INSERT INTO tblWords (CategoryID, Word, Definition) VALUES (?, ?, ?);"),
                   {category, word, definition});
        Recordset rs;
        rs.Open(QStringLiteral("SELECT max(WordID) AS id FROM tblWords;"), cn, Recordset::Mode::ReadOnlyPass);
        return rs.Field(QStringLiteral("id")).toInt();
    }
    qint32 count(const QString& sql)
    {
        Recordset rs;
        // RecordCount() is read here, so the set is opened as Counted, not in the ReadOnlyPass
        // mode that the key look-ups use. No parameters are passed on, so a caller has to put its
        // values into the SQL text.
        rs.Open(sql, cn, Recordset::Mode::Counted);
        return rs.RecordCount();
    }

private slots:
    // Runs before every test and again before every data row. A test may therefore delete rows,
    // rename a category or drop tables without upsetting the next one. The expected counts in the
    // tests rest on what is added here: three categories and four words.
    void init()
    {
        env = std::make_unique<TestEnv>();
        // The order matters: the connection string needs the folder of env, Create() needs the
        // string, and the schema needs the created database.
        gConnectionString = BuildConnectionString(env->folder(), DatabasePassword());
        cn.Create(gConnectionString);
        Schema::create(cn);
        // Added out of name order, in mixed case, one without a description.
        birds = addCategory(QStringLiteral("birds"), QStringLiteral("Feathered"), false);
        numbers = addCategory(QStringLiteral("Zahlen"), QString(), true);
        // Stays without words, for the tests that need a category that exists but has nothing in
        // it.
        empty = addCategory(QStringLiteral("Animals"), QStringLiteral("none yet"), false);
        // The three words go in as WREN, emu, CROW. Ignoring case they sort as CROW, emu, WREN; by
        // character code "emu" would come last. The expected lists can therefore tell both
        // insertion order and case-sensitive order from the right one.
        addWord(birds, QStringLiteral("WREN"), QStringLiteral("small bird"));
        addWord(birds, QStringLiteral("emu"), QVariant()); // no definition at all
        addWord(birds, QStringLiteral("CROW"), QStringLiteral("black; loud"));
        addWord(numbers, QStringLiteral("42"), QStringLiteral("the answer"));
    }
    // Also runs after a failed test. The connection is closed and the idle handles released before
    // env goes, because the database lies in the folder of env. One row of
    // unreadableDatabaseThrows() has already closed cn, so Close() is then called a second time.
    void cleanup()
    {
        cn.Close();
        Connection::releaseIdleHandles();
        env.reset();
    }

    // The rows were added as birds, Zahlen, Animals, so the expected order can't come from
    // insertion. Sorted by character code, "Zahlen" would come before "birds", since 'Z' is 0x5A
    // and 'b' is 0x62. The keys are compared as well, to show that each name kept its own row.
    void categoriesByNameWithTheirFlags()
    {
        const QList<WordLibrary::Category> all = WordLibrary::Categories(cn);
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0).name, QStringLiteral("Animals"));
        QCOMPARE(all.at(1).name, QStringLiteral("birds")); // case does not sort it first
        QCOMPARE(all.at(2).name, QStringLiteral("Zahlen"));
        QCOMPARE(all.at(0).id, empty);
        QCOMPARE(all.at(1).id, birds);
        QCOMPARE(all.at(2).id, numbers);
        QCOMPARE(all.at(1).description, QStringLiteral("Feathered"));
        // A null and an empty QString compare equal, so this accepts either for a category without
        // a description.
        QCOMPARE(all.at(2).description, QString());
        QCOMPARE(all.at(0).numbers, false);
        QCOMPARE(all.at(1).numbers, false);
        QCOMPARE(all.at(2).numbers, true);

        // No rows is a valid answer and gives an empty list; a table that can't be read has to
        // throw instead, see unreadableDatabaseThrows().
        cn.Execute(QStringLiteral("DELETE FROM tblCategories;"));
        QVERIFY(WordLibrary::Categories(cn).isEmpty());
    }

    void gameWordsInTheGeneratorsLayout_data()
    {
        // Holds the label of a key, not a stored name: "numbers" stands for the category stored as
        // "Zahlen", and "empty" for "Animals".
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("words"); // column 1, by word
        QTest::addColumn<QStringList>("definitions"); // column 2
        QTest::newRow("three words") << "birds" << QStringList{"CROW", "emu", "WREN"}
                                     << QStringList{"black; loud", "", "small bird"};
        QTest::newRow("one word") << "numbers" << QStringList{"42"} << QStringList{"the answer"};
        QTest::newRow("no words") << "empty" << QStringList{} << QStringList{};
        QTest::newRow("no such category") << "gone" << QStringList{} << QStringList{};
    }
    void gameWordsInTheGeneratorsLayout()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, words);
        QFETCH(QStringList, definitions);
        // Turns the label into the key that init() got. A new data row with another label needs an
        // entry here, as value() gives 0 for a label it doesn't find. 9999 is a key that no
        // category has.
        const QHash<QString, qint32> keys{{QStringLiteral("birds"), birds},
                                          {QStringLiteral("numbers"), numbers},
                                          {QStringLiteral("empty"), empty},
                                          {QStringLiteral("gone"), 9999}};
        const WordTable table = WordLibrary::GameWords(cn, keys.value(category));
        // Three words give four rows, and a category that is empty or doesn't exist gives one row,
        // not an empty table.
        QCOMPARE(table.size(), words.size() + 1); // and an empty last row
        // The loop takes in the extra last row too. There value(i) is past the end of the lists
        // and returns an empty string, so for three words, i = 3 checks that the row is blank.
        // Column 0 is expected to be blank in every row.
        for (qsizetype i = 0; i < table.size(); ++i) {
            QCOMPARE(table.at(i).size(), 3);
            QCOMPARE(table.at(i).at(0), QString());
            QCOMPARE(table.at(i).at(1), words.value(i));
            QCOMPARE(table.at(i).at(2), definitions.value(i));
        }
    }

    // Reads each word back by the key it came with. This shows that the key belongs to that very
    // word, which comparing the list alone would not.
    void editorWordsCarryTheirKeys()
    {
        const QList<WordLibrary::Word> words = WordLibrary::EditorWords(cn, birds);
        QCOMPARE(words.size(), 3);
        QStringList seen;
        for (const WordLibrary::Word& w : words) {
            seen << w.word;
            Recordset rs;
            rs.Open(QStringLiteral("SELECT * FROM tblWords WHERE WordID = ?;"), cn,
                    Recordset::Mode::ReadOnlyPass, {w.id});
            // Must come before the fields are read: with an unknown key there is no row to read
            // from.
            QVERIFY(!rs.IsEOF());
            QCOMPARE(rs.Text(QStringLiteral("Word")), w.word);
            QCOMPARE(rs.Text(QStringLiteral("Definition")), w.definition);
            QCOMPARE(rs.Field(QStringLiteral("CategoryID")).toInt(), birds);
        }
        // The words are gathered in the order received and compared once, so this checks the
        // sorting that the key look-ups in the loop ignore.
        QCOMPARE(seen, (QStringList{"CROW", "emu", "WREN"}));
        QVERIFY(WordLibrary::EditorWords(cn, empty).isEmpty());
    }

    // An optional without a value means that no such category exists. It does not equal an
    // optional holding an empty string, so the comparisons keep a missing category apart from one
    // with an empty name.
    void categoryNameTellsPresentFromMissing()
    {
        QCOMPARE(WordLibrary::CategoryName(cn, birds), std::optional<QString>(QStringLiteral("birds")));
        QCOMPARE(WordLibrary::CategoryName(cn, empty), std::optional<QString>(QStringLiteral("Animals")));
        QCOMPARE(WordLibrary::CategoryName(cn, 9999), std::optional<QString>());
        QCOMPARE(WordLibrary::CategoryName(cn, 0), std::optional<QString>());
        // Emptied by plain SQL, so the test doesn't depend on any rule about names in WordLibrary.
        cn.Execute(QStringLiteral("UPDATE tblCategories SET Name = '' WHERE CategoryID = ?;"), {birds});
        // A category whose name was emptied is still there.
        QCOMPARE(WordLibrary::CategoryName(cn, birds), std::optional<QString>(QString()));
    }

    void findCategoryIgnoresCase_data()
    {
        QTest::addColumn<QString>("name");
        // The name as stored, which may differ in case from the one searched for: "zahlen" expects
        // "Zahlen". The test also uses it to look up the expected key.
        QTest::addColumn<QString>("expected"); // "" none
        QTest::newRow("as stored") << "birds"
                                   << "birds";
        QTest::newRow("other case") << "BIRDS"
                                    << "birds";
        QTest::newRow("numbers") << "zahlen"
                                 << "Zahlen";
        // The whole name has to match, so the start of "birds" finds nothing, even with case
        // ignored.
        QTest::newRow("prefix only") << "Bird"
                                     << "";
        // The blank counts as part of the name; it is not trimmed before the search.
        QTest::newRow("trailing blank") << "birds "
                                        << "";
        // The text has to be compared as a name. If it became part of the SQL, the OR 1=1 would
        // match rows and a key would come back.
        QTest::newRow("quote in name") << "birds' OR 1=1 --"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void findCategoryIgnoresCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QHash<QString, qint32> keys{{QStringLiteral("birds"), birds},
                                          {QStringLiteral("Zahlen"), numbers}};
        const std::optional<qint32> found = WordLibrary::FindCategory(cn, name);
        // Checks first whether anything was found. The key is compared only if there is one,
        // because reading an optional without a value is undefined.
        QCOMPARE(found.has_value(), !expected.isEmpty());
        if (found)
            QCOMPARE(*found, keys.value(expected));
    }

    void deletesWordsAndCategories()
    {
        // The word goes into the category that has none, so deleting it must leave that category
        // empty while the three birds stay.
        const qint32 extra = addWord(empty, QStringLiteral("CAT"));
        WordLibrary::DeleteWord(cn, extra);
        QVERIFY(WordLibrary::EditorWords(cn, empty).isEmpty());
        QCOMPARE(WordLibrary::EditorWords(cn, birds).size(), 3);

        // Gives the category a score, so that deleting it has rows to remove in three tables:
        // categories, words and scores.
        cn.Execute(
            QStringLiteral("INSERT INTO tblScores (CategoryID, X, Y, Mode, Time) VALUES (?, 10, 10, 0, 5);"),
            {birds});
        WordLibrary::DeleteCategory(cn, birds);
        QCOMPARE(WordLibrary::CategoryName(cn, birds), std::optional<QString>());
        // Its words and times go with it; the others stay.
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblWords WHERE CategoryID = %1;").arg(birds)), 0);
        // The score added above is the only one in the table, so the whole table can be counted.
        QCOMPARE(count(QStringLiteral("SELECT * FROM tblScores;")), 0);
        QCOMPARE(WordLibrary::EditorWords(cn, numbers).size(), 1);
        QCOMPARE(WordLibrary::Categories(cn).size(), 2);
    }

    // The editor's Add Category: a name that exists (case ignored) is updated, never doubled.
    void findOrAddCategoryUpdatesTheNamedOne()
    {
        // "BIRDS" matches the stored "birds", so the existing key comes back and the name,
        // description and number flag are all overwritten. The size of 3 below shows that no row
        // was added.
        const qint32 same =
            WordLibrary::FindOrAddCategory(cn, QStringLiteral("BIRDS"), QStringLiteral("new"), true);
        QCOMPARE(same, birds);
        const QList<WordLibrary::Category> all = WordLibrary::Categories(cn);
        QCOMPARE(all.size(), 3);
        // Still at index 1: with case ignored, the new spelling sorts between "Animals" and
        // "Zahlen" as before.
        QCOMPARE(all.at(1).name, QStringLiteral("BIRDS"));
        QCOMPARE(all.at(1).description, QStringLiteral("new"));
        QCOMPARE(all.at(1).numbers, true);
        // No category has this name, so a row is added. Its key must be a new one, and a search in
        // other case must lead back to it.
        const qint32 added = WordLibrary::FindOrAddCategory(cn, QStringLiteral("Cats"), QString(), false);
        QVERIFY(added != birds && added != numbers && added != empty && added > 0);
        QCOMPARE(WordLibrary::FindCategory(cn, QStringLiteral("cats")), std::optional<qint32>(added));
    }

    // A read that cannot run throws, so the main window can tell "unreadable" from "missing".
    void categoryNameRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("shown");
        using WordLibrary::NameFault;
        // Exactly as long as a name may be: 100 characters pass and are shown whole, and one more
        // is TooLong.
        const QString hundred(100, u'a');
        QTest::newRow("empty") << QString() << int(NameFault::Empty) << QString();
        QTest::newRow("short") << QStringLiteral("Birds") << int(NameFault::None) << QStringLiteral("Birds");
        QTest::newRow("100") << hundred << int(NameFault::None) << hundred;
        // A name that is too long is shown as its first 99 characters and an ellipsis, 100 in
        // total.
        QTest::newRow("101") << hundred + u'b' << int(NameFault::TooLong)
                             << QString(99, u'a') + QChar(0x2026);
        QTest::newRow("5000") << QString(5000, u'c') << int(NameFault::TooLong)
                              << QString(99, u'c') + QChar(0x2026);
        // No half of a surrogate pair at the cut.
        QTest::newRow("emoji at the cut") << QString(98, u'd') + QStringLiteral("\U0001F600\U0001F600")
                                          << int(NameFault::TooLong) << QString(98, u'd') + QChar(0x2026);
    }
    // Lengths are in UTF-16 units, so an emoji counts as two. The emoji row has 98 + 2 + 2 = 102
    // units and is too long. A cut after 99 would keep the first half of an emoji, so the shown
    // text stops after 98 and then gets the ellipsis.
    void categoryNameRules()
    {
        QFETCH(QString, name);
        QFETCH(int, fault);
        QFETCH(QString, shown);
        QCOMPARE(int(WordLibrary::checkCategoryName(name)), fault);
        QCOMPARE(WordLibrary::shownCategoryName(name), shown);
    }

    void unreadableDatabaseThrows_data()
    {
        QTest::addColumn<QString>("spoil");
        QTest::newRow("connection closed") << "closed";
        QTest::newRow("tables gone") << "dropped";
    }
    // Spoils the database in one of two ways, then expects each read in the list to throw. A new
    // read in WordLibrary is covered only once it is added to that list.
    void unreadableDatabaseThrows()
    {
        QFETCH(QString, spoil);
        if (spoil == QLatin1String("closed")) {
            cn.Close();
        } else {
            // The connection stays open here, so the error has to come from the statement itself
            // and not from a closed connection.
            cn.Execute(QStringLiteral("DROP TABLE tblWords;"));
            cn.Execute(QStringLiteral("DROP TABLE tblCategories;"));
        }
        // The lambdas only store the calls; they run in the loop below, after the database was
        // spoiled. The text beside each one names the read in the failure message.
        const QList<std::pair<const char*, std::function<void()>>> reads{
            {"Categories", [this] { WordLibrary::Categories(cn); }},
            {"GameWords", [this] { WordLibrary::GameWords(cn, birds); }},
            {"EditorWords", [this] { WordLibrary::EditorWords(cn, birds); }},
            {"CategoryName", [this] { WordLibrary::CategoryName(cn, birds); }},
            {"FindCategory", [this] { WordLibrary::FindCategory(cn, QStringLiteral("birds")); }},
        };
        for (const auto& [name, read] : reads) {
            bool threw = false;
            try {
                read();
            } catch (const AppError& e) {
                // An AppError counts only if it carries a description. Another type of exception
                // is not caught here and fails the test.
                threw = !e.description().isEmpty();
            }
            QVERIFY2(threw, name);
        }
    }
};

// Runs the tests with a QCoreApplication, without a GUI. The .moc file has to be included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_WordLibrary)
#include "tst_WordLibrary.moc"
