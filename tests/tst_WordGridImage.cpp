// Renders the README's picture of the grid: 15 x 15 letters, one word marked
// with an outline and one filled. Set KELMORA_WRITE_DOC_IMAGES=1 to write it
// to docs/images/grid.png in the source tree; otherwise it goes to a temporary
// folder, so the test still checks that it renders.
#include "WordGridFixture.h"
#include "widgets/QtDialogs.h"
#include "support/TestEnv.h"

#include <QtTest>
#include <QtWidgets>

class tst_WordGridImage : public QObject {
    Q_OBJECT
private slots:
    void writeReadmePicture()
    {
        TestEnv env;
        const QStringList rows = {
            "QWXKELMORAPZBNT", "HGRIDUVBEMTLOAS", "XPZCAFYQNRWJDEK", "MUOTLSEARCHZBVI",
            "JZYZWOQHNFAXTPD", "BKLDZXRPMGUCEYW", "TVFNQLBESJHIODA", "ASYHGCEMPUVXRKL",
            "IXEWRJNQDTBZFOM", "LCPMVOUAWKRGSHN", "YRBQDTXLIEJPUZC", "EHNJSAKFOCYVDWG",
            "PZGUWRMVXNTQLBF", "OIDKBYEHJSGACRU", "VAMFTLCQZDWNEXJ"};
        // The player found "SEARCH" in highlight style after a saved game's
        // hint had marked "KELMORA" with an outline; the hint's cells are not
        // locked, so the highlight leaves that word outlined.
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
        w.grid.setCircleMode(1);
        drag(w.grid, 3, 5, 3, 10);
        QCOMPARE(selectedText(w.grid), QStringLiteral("SEARCH"));
        QVERIFY(w.grid.LockSelection(QStringLiteral("SEARCH")));

        const QImage img = w.grid.renderFront();
        QCOMPARE(img.size(), QSize(660, 660));
        const QColor mark = colorFromBgr(0x3CB371);
        QCOMPARE(img.pixelColor(2 * (22 * 7 + 1), 2 * (22 * 3 + 1)), mark);       // filled cell
        QCOMPARE(img.pixelColor(2 * 130, 2 * 2 + 1), mark);                         // outline, above the row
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
};

QTEST_MAIN(tst_WordGridImage)
#include "tst_WordGridImage.moc"
