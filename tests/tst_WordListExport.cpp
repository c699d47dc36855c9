// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/WordListExport.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
// Gives "missing" for a file that can't be opened, so that it differs from an empty file. The row
// "folder does not exist" expects exactly this text.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}
}

/// The export writer: what it writes, what it refuses, and that it asks and tells nobody.
class tst_WordListExport : public QObject {
    Q_OBJECT
private slots:
    void results_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("words"); // "WORD;definition"
        QTest::addColumn<QString>("target"); // in the test folder; "dir/" a folder, "none/x" in no folder
        QTest::addColumn<WordListExport::Outcome>("outcome");
        QTest::addColumn<QByteArray>("file"); // the target's bytes afterwards

        // The same bytes that results() puts into the target beforehand. Rows that expect them
        // show that a refused export leaves the file alone, so the two texts must stay equal.
        const QByteArray old("OLD;list\r\n");
        QTest::newRow("no category") << "" << QStringList{"CAT;purrs"} << "out.txt"
                                     << WordListExport::Outcome::NoCategory << old;
        QTest::newRow("no words") << "Pets" << QStringList{} << "out.txt" << WordListExport::Outcome::NoWords
                                  << old;
        // Both faults at once: the missing category is the one reported.
        QTest::newRow("no category and no words")
            << "" << QStringList{} << "out.txt" << WordListExport::Outcome::NoCategory << old;
        // The first line is the category with the description "Furry" that results() passes. A
        // word without a definition keeps its separator, blanks around word and definition are
        // trimmed, and every line ends in CR LF.
        QTest::newRow("written over the old file")
            << "Pets" << QStringList{"CAT;a = b", "EMU;", " OWL ; wise "} << "out.txt"
            << WordListExport::Outcome::Written
            << QByteArray("Pets;Furry\r\nCAT;a = b\r\nEMU;\r\nOWL;wise\r\n");
        // Ñ and é are one byte each, D1 and E9; in UTF-8 they would be two. The hex escapes end
        // where they do because "O" and the backslash are not hex digits.
        QTest::newRow("written in Windows-1252")
            << "Pets" << QStringList{"JALAPEÑO;café"} << "out.txt" << WordListExport::Outcome::Written
            << QByteArray("Pets;Furry\r\nJALAPE\xD1O;caf\xE9\r\n");
        // The bytes are not compared for this row; the test checks that the folder is still a
        // folder.
        QTest::newRow("target is a folder") << "Pets" << QStringList{"CAT;purrs"} << "dir/"
                                            << WordListExport::Outcome::WriteFailed << QByteArray();
        QTest::newRow("folder does not exist")
            << "Pets" << QStringList{"CAT;purrs"} << "none/out.txt" << WordListExport::Outcome::WriteFailed
            << QByteArray("missing");
    }
    void results()
    {
        QFETCH(QString, category);
        QFETCH(QStringList, words);
        QFETCH(QString, target);
        QFETCH(WordListExport::Outcome, outcome);
        QFETCH(QByteArray, file);

        TestEnv env;
        // The target is prepared by its form. "dir/" becomes a real folder, whose slash is then
        // cut off so that write() gets a plain path. "out.txt" gets the old contents. For
        // "none/out.txt" nothing is made, so its folder stays missing.
        QString path = env.file(target);
        if (target.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(path));
            path.chop(1);
        } else if (QFileInfo(path).dir().exists()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("OLD;list\r\n");
        }
        QList<WordListEntry> entries;
        for (const QString& w : words)
            entries.append({w.section(u';', 0, 0), w.section(u';', 1)});

        // check() gets no path, so it can't foresee a failed write. For those rows it has to
        // answer Written, and only write() reports WriteFailed.
        QCOMPARE(WordListExport::check(category, entries),
                 outcome == WordListExport::Outcome::WriteFailed ? WordListExport::Outcome::Written
                                                                 : outcome);
        const WordListExport::Result result =
            WordListExport::write(path, category, QStringLiteral("Furry"), entries);
        QCOMPARE(result.outcome, outcome);
        // A failure comes with WriteFailed and with no other outcome: a refusal for want of a
        // category or words is not an error.
        QCOMPARE(result.failure.has_value(), outcome == WordListExport::Outcome::WriteFailed);
        if (result.failure) {
            QCOMPARE(result.failure->number(), AppError::FileAccess);
            QVERIFY2(result.failure->description().contains(path), qPrintable(result.failure->description()));
        }
        if (!target.endsWith(u'/'))
            QCOMPARE(bytesOf(path), file);
        else
            QVERIFY(QFileInfo(path).isDir());
        // Asking for the file and telling the player are the window's.
        QVERIFY(env.prompts.asked.isEmpty());
        QVERIFY(env.files.titles.isEmpty());
        // The failure is handed back in the result and not logged, even when the write failed.
        QCOMPARE(env.errorLog(), QString());
        // A refused or failed export leaves nothing half-written beside the target.
        QCOMPARE(QDir(QFileInfo(path).absolutePath())
                     .entryList({QStringLiteral("out.txt.*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_WordListExport)
#include "tst_WordListExport.moc"
