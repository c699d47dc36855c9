// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the README's picture of the grid: 15 x 15 letters, one word shown
// by a hint (dashed) and one found (filled); and checks on pixels that a
// hint's mark is told apart from a found one until the player ticks it. Set KELMORA_WRITE_DOC_IMAGES=1 to write it
// to docs/images/grid.png in the source tree; otherwise it goes to a temporary
// folder, so the test still checks that it renders.
#include "WordGridFixture.h"
#include "support/TestEnv.h"
#include "widgets/QtDialogs.h"

#include <QtTest>
#include <QtWidgets>

class tst_WordGridImage : public QObject {
    Q_OBJECT
private slots:
    void writeReadmePicture()
    {
        TestEnv env;
        const QStringList rows = {"QWXKELMORAPZBNT", "HGRIDUVBEMTLOAS", "XPZCAFYQNRWJDEK", "MUOTLSEARCHZBVI",
                                  "JZYZWOQHNFAXTPD", "BKLDZXRPMGUCEYW", "TVFNQLBESJHIODA", "ASYHGCEMPUVXRKL",
                                  "IXEWRJNQDTBZFOM", "LCPMVOUAWKRGSHN", "YRBQDTXLIEJPUZC", "EHNJSAKFOCYVDWG",
                                  "PZGUWRMVXNTQLBF", "OIDKBYEHJSGACRU", "VAMFTLCQZDWNEXJ"};
        // The player found "SEARCH" in highlight style after a saved game's
        // hint had marked "KELMORA"; the hint's cells are not the player's
        // (untagged), so the reopened mark stays a dashed hint, not filled.
        auto saved = snapshotOf(rows);
        for (qint32 i = 1; i <= saved->Cells().Count(); ++i)
            saved->Cells().Item(i).Index = i;
        saved->Circles().Add(11, 9 * 22 + 11, 11, 3 * 22 + 11);

        GridControls w;
        w.grid.setForeColor(0x202020);
        w.grid.setCellBackColor(0xFFFFFF);
        w.grid.setCellSelColorNew(0xFF00FF);
        w.grid.setCellSelColorOld(0x3CB371); // medium sea green in 0x00BBGGRR
        w.grid.setCircleMode(0);
        w.grid.setSurfaceScale(2);
        w.grid.LoadGrid(*saved, true, 15, 15);
        GameSession session;
        playWords(session, w.grid, *saved, 15, 15, {QStringLiteral("KELMORA"), QStringLiteral("SEARCH")});
        w.grid.setCircleMode(1);
        drag(w.grid, 3, 5, 3, 10);
        QCOMPARE(selectedText(w.grid), QStringLiteral("SEARCH"));
        QVERIFY(tickWord(w.grid, session, QStringLiteral("SEARCH")));

        const QImage img = w.grid.renderFront();
        QCOMPARE(img.size(), QSize(660, 660));
        const QColor mark = colorFromBgr(0x3CB371);
        QCOMPARE(img.pixelColor(2 * (22 * 7 + 1), 2 * (22 * 3 + 1)), mark); // filled cell
        // The hint's upper side line, above the row: dashes of the mark's colour with gaps.
        int dash = 0, gap = 0;
        for (int x = 2 * (22 * 3 + 11); x <= 2 * (22 * 9 + 11); ++x) {
            const QColor c = img.pixelColor(x, 2 * 2 + 1);
            dash += c == mark ? 1 : 0;
            gap += c == QColor(Qt::white) ? 1 : 0;
        }
        QVERIFY2(dash > 40 && gap > 40, qPrintable(QStringLiteral("%1 dash, %2 gap").arg(dash).arg(gap)));
        QCOMPARE(w.grid.hintMarkCount(), 1);
        QCOMPARE(img.pixelColor(2 * (22 * 5 + 1), 2 * (22 * 10 + 1)), QColor(Qt::white));

        QString folder;
        QTemporaryDir temp;
        if (qEnvironmentVariableIntValue("KELMORA_WRITE_DOC_IMAGES") == 1)
            folder = QStringLiteral(KELMORA_SOURCE_DIR "/docs/images");
        else
            folder = temp.path();
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("grid.png"));
        QVERIFY(img.save(file));
        QCOMPARE(QImage(file).size(), img.size());
    }

    // A word shown by a hint and not ticked is drawn otherwise than a found
    // one, in both circle modes; once ticked (from either end) it is drawn
    // exactly as a word the player found without help.
    void hintMarkUntilTicked_data()
    {
        QTest::addColumn<int>("circleMode");
        QTest::addColumn<bool>("backwards"); // the player drags from the word's last letter
        QTest::addColumn<bool>("giveUp"); // shown by "Find all" instead of "Find Word"
        QTest::newRow("outline") << 0 << false << false;
        QTest::newRow("outline, dragged backwards") << 0 << true << false;
        QTest::newRow("outline, given up") << 0 << false << true;
        QTest::newRow("fill") << 1 << false << false;
        QTest::newRow("fill, dragged backwards") << 1 << true << false;
        QTest::newRow("fill, given up") << 1 << false << true;
    }
    void hintMarkUntilTicked()
    {
        QFETCH(int, circleMode);
        QFETCH(bool, backwards);
        QFETCH(bool, giveUp);
        TestEnv env;
        const QStringList rows = {"XXXXXXXX", "XKELMORX", "XXXXXXXX", "XXCATXXX", "XXXXXXXX"};
        const auto make = [&](GridControls& w, GameSession& session) {
            w.grid.setForeColor(0x202020);
            w.grid.setCellBackColor(0xFFFFFF);
            w.grid.setCellSelColorOld(0x3CB371);
            w.grid.setCircleMode(circleMode);
            w.grid.setSurfaceScale(1);
            loadRows(w.grid, rows);
            playWords(session, w.grid, *snapshotOf(rows), 8, 5,
                      {QStringLiteral("KELMOR"), QStringLiteral("CAT")});
            // A word found beside it, so the picture holds both kinds.
            drag(w.grid, 3, 2, 3, 4);
            QVERIFY(tickWord(w.grid, session, QStringLiteral("CAT")));
        };
        const auto tickKelmor = [&](GridControls& w, GameSession& session) {
            if (backwards)
                drag(w.grid, 1, 6, 1, 1);
            else
                drag(w.grid, 1, 1, 1, 6);
            QVERIFY(tickWord(w.grid, session, QStringLiteral("KELMOR")));
        };
        const auto picture = [](const GridControls& w) {
            return w.grid.renderFront().convertToFormat(QImage::Format_RGB32);
        };

        GridControls found;
        GameSession foundGame;
        make(found, foundGame);
        tickKelmor(found, foundGame);
        const QImage foundPicture = picture(found);

        GridControls hinted;
        GameSession hintedGame;
        make(hinted, hintedGame);
        const QImage before = picture(hinted);
        if (giveUp)
            QVERIFY(showAll(hinted.grid, hintedGame));
        else
            QVERIFY(showWord(hinted.grid, hintedGame, QStringLiteral("KELMOR")));
        QCOMPARE(hinted.grid.hintMarkCount(), 1);
        const QImage shown = picture(hinted);
        QVERIFY(shown != before); // the hint is to be seen
        QVERIFY(shown != foundPicture); // and is not a found word's mark
        // Along the word's row it is broken: some of its cells' edge lies bare
        // where a found mark draws or fills.
        const QColor mark = colorFromBgr(0x3CB371);
        int differ = 0, markInShown = 0;
        for (int x = 22; x < 22 * 7; ++x)
            for (int y = 22 - 3; y < 44 + 3; ++y) {
                differ += shown.pixelColor(x, y) != foundPicture.pixelColor(x, y) ? 1 : 0;
                markInShown += shown.pixelColor(x, y) == mark ? 1 : 0;
            }
        QVERIFY2(differ > 40, qPrintable(QString::number(differ)));
        QVERIFY2(markInShown > 20, qPrintable(QString::number(markInShown))); // drawn in the locked colour
        // The found word's mark is untouched by the hint.
        QCOMPARE(shown.copy(0, 3 * 22 - 3, 8 * 22, 22 + 6), foundPicture.copy(0, 3 * 22 - 3, 8 * 22, 22 + 6));

        tickKelmor(hinted, hintedGame);
        QCOMPARE(hinted.grid.hintMarkCount(), 0);
        QCOMPARE(hinted.grid.FoundCircles()->Count(), found.grid.FoundCircles()->Count());
        QCOMPARE(picture(hinted), foundPicture);
        QCOMPARE(hinted.grid.backSurface(), found.grid.backSurface());
    }

    // The game decides which marks are hints: a mark over a word the session
    // revealed is dashed until the player ticks it, a grid with no session
    // has none, and a saved game reopened (grid and session from the same
    // save, in either order) shows its hint again, drawn as before the save.
    void sessionHintsSurviveASave_data()
    {
        QTest::addColumn<int>("circleMode");
        QTest::addColumn<bool>("sessionFirst"); // the session is opened before the grid is loaded
        QTest::newRow("outline, grid first") << 0 << false;
        QTest::newRow("outline, session first") << 0 << true;
        QTest::newRow("fill, grid first") << 1 << false;
        QTest::newRow("fill, session first") << 1 << true;
    }
    void sessionHintsSurviveASave()
    {
        QFETCH(int, circleMode);
        QFETCH(bool, sessionFirst);
        TestEnv env;
        const QStringList rows = {"XXXXXXXX", "XKELMORX", "XXXXXXXX", "XXCATXXX", "XXXXXXXX"};
        const QStringList words = {QStringLiteral("KELMOR"), QStringLiteral("CAT")};
        const auto setUp = [&](GridControls& w) {
            w.grid.setCellSelColorOld(0x3CB371);
            w.grid.setCircleMode(circleMode);
            w.grid.setSurfaceScale(1);
        };
        const auto picture = [](const GridControls& w) {
            return w.grid.renderFront().convertToFormat(QImage::Format_RGB32);
        };
        const auto lastMark = [](const GridControls& w) {
            return w.grid.FoundCircles()->Item(w.grid.FoundCircles()->Count());
        };

        // Without a session a shown word's mark is no hint.
        GridControls bare;
        setUp(bare);
        loadRows(bare.grid, rows);
        QVERIFY(bare.grid.FindWord(QStringLiteral("KELMOR")));
        QVERIFY(!bare.grid.isHintMark(lastMark(bare)));
        QCOMPARE(bare.grid.hintMarkCount(), 0);

        GridControls played;
        GameSession game;
        setUp(played);
        loadRows(played.grid, rows);
        playWords(game, played.grid, *snapshotOf(rows), 8, 5, words);
        drag(played.grid, 3, 2, 3, 4);
        QVERIFY(tickWord(played.grid, game, QStringLiteral("CAT")));
        QVERIFY(!played.grid.isHintMark(lastMark(played))); // the player's own find
        QVERIFY(showWord(played.grid, game, QStringLiteral("KELMOR")));
        QVERIFY(played.grid.isHintMark(lastMark(played)));
        QCOMPARE(played.grid.hintMarkCount(), 1);
        const QImage hinted = picture(played);
        QVERIFY(hinted != picture(bare)); // dashed, not the solid mark of a bare grid

        // Saved and opened again.
        const GridDataPtr saved = played.grid.GetGridValues();
        const WordTable savedWords = game.savedWords();
        GridControls reopened;
        GameSession again;
        setUp(reopened);
        reopened.grid.setSession(&again);
        if (sessionFirst)
            again.startOpened(savedWords, *saved, 8, 5, 0, 60);
        reopened.grid.LoadGrid(*saved, true, 8, 5);
        if (!sessionFirst)
            again.startOpened(savedWords, *saved, 8, 5, 0, 60);
        QCOMPARE(again.revealedEntries(), QList<int>{entryOf(again, QStringLiteral("KELMOR"))});
        QCOMPARE(reopened.grid.hintMarkCount(), 1);
        QVERIFY(reopened.grid.isHintMark(lastMark(reopened)));
        QCOMPARE(picture(reopened), hinted);

        // The player's tick settles it: one mark, drawn as the player's, in both games.
        for (auto [w, session] : {std::pair{&played, &game}, std::pair{&reopened, &again}}) {
            drag(w->grid, 1, 6, 1, 1);
            QVERIFY(tickWord(w->grid, *session, QStringLiteral("KELMOR")));
            QCOMPARE(w->grid.hintMarkCount(), 0);
            QCOMPARE(w->grid.FoundCircles()->Count(), 2);
            QVERIFY(!w->grid.isHintMark(lastMark(*w)));
        }
        QCOMPARE(picture(reopened), picture(played));
        QVERIFY(picture(played) != hinted);
    }
};

QTEST_MAIN(tst_WordGridImage)
#include "tst_WordGridImage.moc"
