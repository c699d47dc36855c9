// SPDX-License-Identifier: GPL-3.0-or-later
// The maker on the command line, run as the program itself with no display.
#include "play/DailyPuzzle.h"
#include "puzzle/PuzzleCode.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <QtTest>

// Runs the built program as a child process and judges it by exit code, output streams and the
// files it leaves. Qt Test calls initTestCase first; it writes the word file and gets a puzzle
// code from the program, and later rows and tests reach both through m_dir and m_code. Two
// table-driven tests cover runs that must succeed silently and runs that must be refused without a
// trace. The last two tests compare text drawn from the PDFs, so they need pdftotext on the search
// path.
class tst_PuzzleMaker : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    /// A shipped category's code, made once by the program itself.
    QString m_code;

    // The default code of -1 marks a run that gave no usable result. It equals neither the 0 nor
    // the 2 the tests expect, so such a run fails their comparison.
    struct Run {
        int code = -1;
        QString out;
        QString err;
    };
    // Blocks until the program ends, for at most 60 seconds, and keeps the two streams apart
    // because the tests judge them separately.
    Run run(const QStringList& args) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the display variables gone, a run on a desktop meets the same conditions as one on
        // a machine without a screen.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program picks offscreen itself
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(KELMORA_PROGRAM_DIR "/kelmora"), args);
        // False covers a program that could not start as well as one that hangs; a child still
        // running is killed when p is destroyed.
        if (!p.waitForFinished(60000))
            return {};
        // After a crash exitCode() means nothing, so the crash is folded into -1 too.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }
    // Only joins the name to the folder and creates nothing, so it also serves for files that must
    // not exist, such as missing.txt.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // If a check fails here, Qt Test runs none of the other tests, so they can rely on the word
    // file and on m_code being filled.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile words(path(QStringLiteral("birds.txt")));
        QVERIFY(words.open(QIODevice::WriteOnly));
        // The file is opened without text mode, so the CR LF line ends arrive as written. The text
        // is flushed when words goes out of scope; the run below does not read this file.
        words.write(
            "Birds;Common birds\r\nEMU;runs\r\nWREN;small bird\r\nrobin;red breast\r\nFINCH;seed eater\r\n");
        const Run made = run({QStringLiteral("--make-code"), QStringLiteral("--category"),
                              QStringLiteral("Animals"), QStringLiteral("--seed"), QStringLiteral("7"),
                              QStringLiteral("--size"), QStringLiteral("12x12")});
        QCOMPARE(made.code, 0);
        // Trimming drops the line end of the output, so the code can go back in as a single
        // argument.
        m_code = made.out.trimmed();
        QVERIFY(!m_code.isEmpty());
    }

    // Each row names the arguments and the files that must exist afterwards. Rows may share an
    // output name because makes() deletes the listed files first.
    void makes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("files");
        const QString pdf = path(QStringLiteral("out.pdf")), png = path(QStringLiteral("out.png")),
                      svg = path(QStringLiteral("out.svg")), words = path(QStringLiteral("birds.txt"));
        QTest::newRow("pdf from a word file")
            << QStringList{QStringLiteral("--print-pdf"), pdf, QStringLiteral("--words"), words}
            << QStringList{pdf};
        // The category is in lower case here and capitalised elsewhere, so both spellings must be
        // found. A side of 50 must pass, while 51 is refused in refuses_data. Three puzzles and
        // their keys still go into one file.
        QTest::newRow("pdf set from the shipped category, letter, keys")
            << QStringList{QStringLiteral("--print-pdf"), pdf,
                           QStringLiteral("--category"),  QStringLiteral("animals"),
                           QStringLiteral("--count"),     QStringLiteral("3"),
                           QStringLiteral("--answers"),   QStringLiteral("--paper"),
                           QStringLiteral("letter"),      QStringLiteral("--size"),
                           QStringLiteral("50x50")}
            << QStringList{pdf};
        QTest::newRow("report pdf") << QStringList{QStringLiteral("--print-pdf"),  pdf,
                                                   QStringLiteral("--words"),      words,
                                                   QStringLiteral("--layout"),     QStringLiteral("report"),
                                                   QStringLiteral("--definitions")}
                                    << QStringList{pdf};
        // An image file holds one page, so the key goes to a second file, with -2 put before the
        // suffix: out.png, then out-2.png.
        QTest::newRow("png with its key on a second page")
            << QStringList{QStringLiteral("--export-png"),
                           png,
                           QStringLiteral("--words"),
                           words,
                           QStringLiteral("--answers"),
                           QStringLiteral("--dpi"),
                           QStringLiteral("72")}
            << QStringList{png, path(QStringLiteral("out-2.png"))};
        QTest::newRow("svg") << QStringList{QStringLiteral("--export-svg"), svg,
                                            QStringLiteral("--words"),      words,
                                            QStringLiteral("--size"),       QStringLiteral("8x6")}
                             << QStringList{svg};
    }
    void makes()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, files);
        // Without this, a row that writes nothing could pass on the file an earlier row left
        // behind.
        for (const QString& f : files)
            QFile::remove(f);
        const Run r = run(args);
        // The streams are compared before the exit code, so a failing run shows its message and
        // not just a number.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QString());
        QCOMPARE(r.code, 0);
        // size() is 0 for a file that does not exist, so one check catches both a missing and a
        // nearly empty file.
        for (const QString& f : files)
            QVERIFY2(QFileInfo(f).size() > 500, qPrintable(f));
    }

    // The second column is a fragment of the expected message, not the whole of it. The rows are
    // built after initTestCase, so m_code already has its value.
    void refuses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("says");
        const QString out = path(QStringLiteral("refused.pdf")), words = path(QStringLiteral("birds.txt"));
        const QStringList pdf{QStringLiteral("--print-pdf"), out};
        QTest::newRow("unknown category")
            << pdf + QStringList{QStringLiteral("--category"), QStringLiteral("No Such")}
            << QStringLiteral("no category 'No Such'");
        QTest::newRow("unreadable word file")
            << pdf + QStringList{QStringLiteral("--words"), path(QStringLiteral("missing.txt"))}
            << QStringLiteral("cannot be read");
        QTest::newRow("size too large") << pdf
                + QStringList{QStringLiteral("--words"), words, QStringLiteral("--size"),
                              QStringLiteral("51x10")}
                                        << QStringLiteral("out of range");
        QTest::newRow("size not a size") << pdf
                + QStringList{QStringLiteral("--words"), words, QStringLiteral("--size"),
                              QStringLiteral("big")}
                                         << QStringLiteral("out of range");
        QTest::newRow("count zero") << pdf
                + QStringList{QStringLiteral("--words"), words, QStringLiteral("--count"),
                              QStringLiteral("0")}
                                    << QStringLiteral("out of range");
        QTest::newRow("unwritable output")
            << QStringList{QStringLiteral("--print-pdf"), path(QStringLiteral("no/such/folder/x.pdf")),
                           QStringLiteral("--words"), words}
            << QStringLiteral("cannot be written");
        // The word file and layout succeed in makes() without a size, so the width of 22, one over
        // the limit of 21, is what must be refused.
        QTest::newRow("report too wide")
            << pdf + QStringList{QStringLiteral("--words"),  words,
                                 QStringLiteral("--layout"), QStringLiteral("report"),
                                 QStringLiteral("--size"),   QStringLiteral("22x5")}
            << QStringLiteral("21 columns");
        QTest::newRow("a damaged code")
            << pdf + QStringList{QStringLiteral("--code"), QStringLiteral("HELLO")}
            << QStringLiteral("not a puzzle code");
        // This code is sound, so the refusal has to come from giving it together with a word file.
        QTest::newRow("a code with other words")
            << pdf + QStringList{QStringLiteral("--code"), m_code, QStringLiteral("--words"), words}
            << QStringLiteral("its own words");
        QTest::newRow("unknown paper") << pdf
                + QStringList{QStringLiteral("--words"), words, QStringLiteral("--paper"),
                              QStringLiteral("a3")}
                                       << QStringLiteral("a3");
    }
    void refuses()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        // The listing is sorted by name, so it can be compared directly with the one taken after
        // the run. It shows files added or removed, not changed contents.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        const Run r = run(args);
        QCOMPARE(r.code, 2);
        // Exactly one line end means a single line of message, with no usage text or library
        // warnings around it.
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY2(r.err.startsWith(QStringLiteral("kelmora: ")) && r.err.contains(says), qPrintable(r.err));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), before);
    }

    // A code prints its own puzzle: its words, every time the same page.
    void aCodePrintsItsPuzzle()
    {
        // The code is decoded and its puzzle built inside the test as well, which tells which
        // words the printed page must hold.
        DecodedCode d = DecodePuzzleCode(m_code);
        QCOMPARE(d.problem, CodeProblem::None);
        QCOMPARE(DailyPuzzle::resolve(d.recipe), DailyPuzzle::Missing::None);
        const Puzzle coded = BuildPuzzle(d.recipe);
        const QString a = path(QStringLiteral("code-a.pdf")), b = path(QStringLiteral("code-b.pdf"));
        for (const QString& f : {a, b})
            QCOMPARE(run({QStringLiteral("--code"), m_code, QStringLiteral("--print-pdf"), f}).code, 0);
        QProcess ta, tb;
        ta.start(QStringLiteral("pdftotext"), {a, QStringLiteral("-")});
        tb.start(QStringLiteral("pdftotext"), {b, QStringLiteral("-")});
        QVERIFY(ta.waitForFinished() && tb.waitForFinished());
        const QString text = QString::fromUtf8(ta.readAllStandardOutput());
        // The extracted text is compared and not the PDF bytes, which can differ between runs
        // through the creation time stored in them.
        QCOMPARE(text.toUtf8(), tb.readAllStandardOutput());
        // Placement i belongs to word i of the recipe; words that found no place are not looked
        // for.
        for (size_t i = 0; i < coded.placements.size(); ++i)
            if (coded.placements[i].placed)
                QVERIFY2(text.contains(d.recipe.words.at(qsizetype(i)).value(1)),
                         qPrintable(d.recipe.words.at(qsizetype(i)).value(1)));
    }

    // The same seed, words and size: the same puzzle, page for page.
    void sameSeedSameText()
    {
        const QString a = path(QStringLiteral("a.pdf")), b = path(QStringLiteral("b.pdf"));
        // Each file comes from a fresh process, so equal pages cannot come from state kept in
        // memory.
        for (const QString& f : {a, b})
            QCOMPARE(run({QStringLiteral("--print-pdf"), f, QStringLiteral("--category"),
                          QStringLiteral("Animals"), QStringLiteral("--seed"), QStringLiteral("42"),
                          QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--answers")})
                         .code,
                     0);
        QProcess ta, tb;
        ta.start(QStringLiteral("pdftotext"), {a, QStringLiteral("-")});
        tb.start(QStringLiteral("pdftotext"), {b, QStringLiteral("-")});
        QVERIFY(ta.waitForFinished() && tb.waitForFinished());
        const QByteArray text = ta.readAllStandardOutput();
        // Two empty texts would also compare equal; this check makes sure there is something to
        // compare.
        QVERIFY(text.contains("Animals"));
        QCOMPARE(text, tb.readAllStandardOutput());
    }
};

// The test itself opens no window, so it runs on a core application and needs no display either.
QTEST_GUILESS_MAIN(tst_PuzzleMaker)
#include "tst_PuzzleMaker.moc"
