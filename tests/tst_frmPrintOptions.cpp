// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "print/frmPrintOptions.h"
#include "print/rptSearch.h"
#include "support/PrintFixtures.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>

using namespace PrintFixtures;

namespace {

// Supplies the three-entry list that showWith hands to the dialog. EMU has no definition, so a
// print of definitions has to cope with an entry that is only a number. The table is static
// because it is returned by reference and must outlive the call.
const WordTable& animals()
{
    static const WordTable t = words({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("EMU")},
                                     {QStringLiteral("Purrs"), QStringLiteral("Barks"), QString()});
    return t;
}

// Runs ShowOptions while `act` works the modal dialog; a guard closes it
// should `act` leave it open, so a broken test fails instead of hanging.
void showWith(const std::function<void(frmPrintOptions&)>& act,
              const QString& heading = QStringLiteral("Animals"), const CGridData& g = grid(5, 5),
              bool* timedOut = nullptr)
{
    frmPrintOptions& form = PrintOptionsForm();
    // The zero timer is queued before ShowOptions blocks and fires once the dialog's event loop
    // runs. Calling act directly would work the form before ShowOptions has filled in the heading.
    // The function is copied into the lambda, while the form is shared and taken by reference.
    QTimer::singleShot(0, &form, [&form, act] { act(form); });
    // The guard is a local, so leaving this function by return or by exception destroys it
    // together with its pending timeout. That is what makes it sound for the lambda below to
    // capture the local flag by reference.
    QTimer guard;
    guard.setSingleShot(true);
    bool fired = false;
    QObject::connect(&guard, &QTimer::timeout, &form, [&] {
        fired = true;
        form.reject();
    });
    // Must start before ShowOptions, since nothing after that call runs until the dialog has
    // closed. Ten seconds is far more than a scripted click needs.
    guard.start(10000);
    form.ShowOptions(heading, animals(), g);
    // Reached only on a normal return. When ShowOptions throws, the caller's flag keeps the value
    // it had.
    if (timedOut)
        *timedOut = fired;
}

} // namespace

// Works the one shared options form through showWith and checks what reaches the shared report,
// mostly through a PreviewRecorder that notes calls, heading, data, key and line height. Choices
// survive a Preview but not a Cancel, so the showings inside one test build on each other and
// their order matters. previewWindow and pdfNameFollowsTheHeading use no recorder, because they
// look at the real preview window.
class tst_frmPrintOptions : public QObject {
    Q_OBJECT
private slots:
    void dialogControls()
    {
        TestEnv env;
        frmPrintOptions& form = PrintOptionsForm();
        // Two calls must give the same object. The other tests depend on this when they look at
        // the form again after showWith has returned.
        QCOMPARE(&form, &PrintOptionsForm());
        QCOMPARE(form.windowTitle(), QStringLiteral("Print Options"));
        QCOMPARE(form.Label1->text(), QStringLiteral("Report Heading:"));
        QCOMPARE(form.optPrintWords[0]->text(), QStringLiteral("Print Words"));
        QCOMPARE(form.optPrintWords[1]->text(), QStringLiteral("Print Definitions"));
        QVERIFY(form.optPrintWords[0]->isChecked());
        QCOMPARE(form.chkAnswerKey->text(), QStringLiteral("Print Answer Key"));
        QVERIFY(!form.chkAnswerKey->isChecked());
        QCOMPARE(form.cmdPreview->text(), QStringLiteral("Preview..."));
        QCOMPARE(form.cmdCancel->text(), QStringLiteral("Cancel"));
        QVERIFY(form.cmdPreview->isDefault());
        QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Lets the form settle its size although it has not been shown. Equal minimum and maximum
        // sizes are how a Qt window that cannot be resized is recognised.
        form.adjustSize();
        QCOMPARE(form.minimumSize(), form.maximumSize());
    }

    void cancelBuildsNothing_data()
    {
        // 0 clicks the button, 1 closes the window, and any other value sends Escape to the
        // heading box.
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("window frame") << 1;
        QTest::newRow("Escape") << 2;
    }
    void cancelBuildsNothing()
    {
        QFETCH(int, how);
        TestEnv env;
        PreviewRecorder preview;
        // Plants a marker caption and an empty data source in the shared report. If leaving the
        // dialog still built a report, the caption would change and the 5 by 5 grid would give
        // rows where 0 are expected.
        Report().lblCategoryCaption = QStringLiteral("UNTOUCHED");
        Report().setDataSource({});
        bool timedOut = false;
        showWith(
            [how](frmPrintOptions& f) {
                // Both edits are made before leaving, so the second showing below can tell whether
                // the choice was really thrown away.
                f.optPrintWords[1]->setChecked(true);
                f.txtHeading->setText(QStringLiteral("Edited"));
                if (how == 0)
                    f.cmdCancel->click();
                else if (how == 1)
                    f.close();
                else
                    QTest::keyClick(f.txtHeading, Qt::Key_Escape);
            },
            QStringLiteral("Animals"), grid(5, 5), &timedOut);
        // Checked first because the guard closes the form with reject too. Without it, a way out
        // that does nothing would still pass the checks that follow, ten seconds late.
        QVERIFY(!timedOut);
        QCOMPARE(preview.calls, 0);
        QCOMPARE(Report().lblCategoryCaption, QStringLiteral("UNTOUCHED"));
        QCOMPARE(Report().DataSource().RowCount(), 0);
        QVERIFY(!PrintOptionsForm().isVisible());
        // Unloaded: the next showing starts again with "Print Words".
        bool wordsChecked = false;
        showWith([&](frmPrintOptions& f) {
            wordsChecked = f.optPrintWords[0]->isChecked();
            f.cmdCancel->click();
        });
        QVERIFY(wordsChecked);
    }

    void previewFillsReportAndKeepsChoice()
    {
        TestEnv env;
        PreviewRecorder preview;
        QString shownHeading;
        showWith([&](frmPrintOptions& f) {
            shownHeading = f.txtHeading->text();
            // A failing QVERIFY returns from the lambda, not from the test. The dialog then stays
            // open until the guard rejects it, and the failure is still recorded.
            QVERIFY(f.isModal());
            f.txtHeading->setText(QStringLiteral("Pets & more"));
            f.optPrintWords[1]->setChecked(true);
            f.cmdPreview->click();
        });
        QCOMPARE(shownHeading, QStringLiteral("Animals"));
        QCOMPARE(preview.calls, 1);
        QCOMPARE(preview.heading, QStringLiteral("Pets & more"));
        // There is one row for each grid row, not for each word: three entries on a 5 by 5 grid
        // give 5 rows. Row 2 is EMU, whose empty definition leaves "3. ", and row 4 has letters
        // but no entry.
        QCOMPARE(preview.data.RowCount(), 5);
        QCOMPARE(preview.data.Field(0, QStringLiteral("Word")), QStringLiteral("1. Purrs"));
        QCOMPARE(preview.data.Field(2, QStringLiteral("Word")), QStringLiteral("3. "));
        QCOMPARE(preview.data.Field(4, QStringLiteral("Word")), QString());
        // The last cell of the grid: four full rows of five, then the fifth column, gives 4 * 5 +
        // 5 = 25.
        QCOMPARE(preview.data.Field(4, QStringLiteral("Column5")), caption(25));
        // The height for entries that fit on one line. wideEntryMakesTwoLineEntries expects 432
        // when a definition has to wrap.
        QCOMPARE(preview.height, 288);
        QVERIFY(!PrintOptionsForm().isVisible());

        // Hidden, not unloaded: the choice stays, the heading is reset.
        bool defsChecked = false;
        showWith(
            [&](frmPrintOptions& f) {
                defsChecked = f.optPrintWords[1]->isChecked();
                shownHeading = f.txtHeading->text();
                f.cmdPreview->click();
            },
            QStringLiteral("Birds"));
        QVERIFY(defsChecked);
        QCOMPARE(shownHeading, QStringLiteral("Birds"));
        QCOMPARE(preview.calls, 2);
        QCOMPARE(preview.heading, QStringLiteral("Birds"));

        // Back to words.
        showWith([&](frmPrintOptions& f) {
            f.optPrintWords[0]->setChecked(true);
            f.cmdPreview->click();
        });
        QCOMPARE(preview.data.Field(0, QStringLiteral("Word")), QStringLiteral("1. CAT"));
        // Ends with Cancel, the way out that puts the choices back to their defaults, so the
        // shared form is not left in its kept state.
        showWith([](frmPrintOptions& f) { f.cmdCancel->click(); });
    }

    void answerKeyOffUntilTickedAndKept()
    {
        TestEnv env;
        PreviewRecorder preview;
        // CAT, DOG and EMU across the left of rows 1, 3 and 5.
        const CGridData g = gridOfRows({"CATQQ", "QQQQQ", "DOGQQ", "QQQQQ", "EMUQQ"});
        // Starts as true so that the check for an unticked box fails if the lambda never ran.
        bool ticked = true;
        showWith(
            [&](frmPrintOptions& f) {
                ticked = f.chkAnswerKey->isChecked();
                f.cmdPreview->click();
            },
            QStringLiteral("Animals"), g);
        QVERIFY(!ticked);
        QCOMPARE(preview.calls, 1);
        QVERIFY(!preview.key);

        // Ticked with definitions: the key lists the definitions, its letters are the words'.
        showWith(
            [](frmPrintOptions& f) {
                f.chkAnswerKey->setChecked(true);
                f.optPrintWords[1]->setChecked(true);
                f.cmdPreview->click();
            },
            QStringLiteral("Animals"), g);
        QCOMPARE(preview.calls, 2);
        QVERIFY(preview.key);
        QCOMPARE(preview.key->RowCount(), 5);
        QCOMPARE(preview.key->Field(0, QStringLiteral("Word")), QStringLiteral("1. Purrs"));
        // The expected key letters, one string for each grid row. Rows 1 and 3 held only filler,
        // so they are blank in the key.
        const QStringList shown{"CAT", "", "DOG", "", "EMU"};
        // Columns count from 1 and string positions from 0. For row 2, column 2 compares with
        // mid(1, 1) of DOG, which is "O", while column 4 is past its three letters and must be
        // empty. The Q cells behind the words therefore have to vanish.
        for (int i = 0; i < 5; ++i)
            for (int j = 1; j <= 5; ++j)
                QCOMPARE(preview.key->Field(i, QStringLiteral("Column%1").arg(j)),
                         j <= shown[i].size() ? shown[i].mid(j - 1, 1) : QString());

        // Kept after a preview, as the other choices are.
        bool defs = false;
        showWith(
            [&](frmPrintOptions& f) {
                ticked = f.chkAnswerKey->isChecked();
                defs = f.optPrintWords[1]->isChecked();
                f.cmdPreview->click();
            },
            QStringLiteral("Birds"), g);
        QVERIFY(ticked);
        QVERIFY(defs);
        QCOMPARE(preview.calls, 3);
        QVERIFY(preview.key);

        // Unticked: the shared report drops the key.
        showWith(
            [](frmPrintOptions& f) {
                f.chkAnswerKey->setChecked(false);
                f.cmdPreview->click();
            },
            QStringLiteral("Birds"), g);
        QCOMPARE(preview.calls, 4);
        QVERIFY(!preview.key);
        // Looks at the report itself as well as the recorder. The report object is reused from
        // print to print, so a key set by an earlier print has to be cleared explicitly.
        QVERIFY(!Report().AnswerKey());

        // Cancel starts the next showing without it again.
        showWith([](frmPrintOptions& f) {
            f.chkAnswerKey->setChecked(true);
            f.cmdCancel->click();
        });
        // The definitions choice was still set from the earlier previews when Cancel was clicked,
        // so this showing proves that both choices are reset, not just the box ticked last.
        showWith([&](frmPrintOptions& f) {
            ticked = f.chkAnswerKey->isChecked();
            defs = f.optPrintWords[1]->isChecked();
            f.cmdCancel->click();
        });
        QVERIFY(!ticked);
        QVERIFY(!defs);
        QCOMPARE(preview.calls, 4);
    }

    void enterTakesPreviewAndEmptyHeadingPrints()
    {
        TestEnv env;
        PreviewRecorder preview;
        showWith([](frmPrintOptions& f) {
            f.txtHeading->clear();
            // Return typed in a line edit goes on to the dialog's default button, which
            // dialogControls checks is Preview.
            QTest::keyClick(f.txtHeading, Qt::Key_Return);
        });
        QCOMPARE(preview.calls, 1);
        // An empty heading is accepted and printed as empty. No default text takes its place.
        QCOMPARE(preview.heading, QString());
        QCOMPARE(preview.data.RowCount(), 5);
    }

    void wideEntryMakesTwoLineEntries()
    {
        TestEnv env;
        PreviewRecorder preview;
        static const WordTable t =
            words({QStringLiteral("CAT")},
                  {QStringLiteral("A small domestic animal that purrs, hunts mice and sleeps all day")});
        frmPrintOptions& form = PrintOptionsForm();
        // showWith is tied to the animals table, so this list needs its own timer and its own call
        // to ShowOptions.
        QTimer::singleShot(0, &form, [&form] {
            form.optPrintWords[1]->setChecked(true);
            form.cmdPreview->click();
        });
        form.ShowOptions(QStringLiteral("Cats"), t, grid(3, 3));
        QCOMPARE(preview.calls, 1);
        QCOMPARE(preview.height, 432);
        showWith([](frmPrintOptions& f) {
            f.optPrintWords[0]->setChecked(true);
            f.cmdPreview->click();
        });
        // The next, short print is one line high again.
        QCOMPARE(preview.calls, 2);
        QCOMPARE(preview.height, 288);
    }

    void failurePassesToCaller()
    {
        TestEnv env;
        PreviewRecorder preview;
        CGridData unset = grid(4, 4);
        // With no cells per row the grid cannot be laid out, which makes building the report fail
        // after Preview is clicked.
        unset.setCellsPerRow(0);
        // showWith catches nothing, so the AppError has to come out of ShowOptions to be seen
        // here. The recorder must then show no call, as the failure comes before the preview.
        QVERIFY_THROWS_EXCEPTION(
            AppError,
            showWith([](frmPrintOptions& f) { f.cmdPreview->click(); }, QStringLiteral("Animals"), unset));
        QCOMPARE(preview.calls, 0);
        QVERIFY(env.errorLog().isEmpty()); // logging is the caller's
    }

    void previewWindow()
    {
        TestEnv env;
        showWith([](frmPrintOptions& f) { f.cmdPreview->click(); });
        // A QPointer turns null when its object is deleted, which is how the replacement of this
        // window is noticed further down.
        QPointer<QPrintPreviewDialog> first = Report().Preview();
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Kelmora"));
        QVERIFY(!first->isModal());
        QVERIFY(first->isVisible());
        const QMarginsF margins = first->printer()->pageLayout().margins(QPageLayout::Inch);
        QCOMPARE(margins, QMarginsF(1, 1, 1, 1));
        // The options dialog returned while the preview stays open.
        QVERIFY(!PrintOptionsForm().isVisible());

        // A second preview replaces the first: one view of the shared report.
        showWith([](frmPrintOptions& f) { f.cmdPreview->click(); }, QStringLiteral("Again"));
        // Retries while events are processed, because the old window need not be deleted by the
        // time ShowOptions returns.
        QTRY_VERIFY(!first);
        QVERIFY(Report().Preview());
        QCOMPARE(Report().lblCategoryCaption, QStringLiteral("Again"));
        Report().Preview()->close();
        QTRY_VERIFY(!Report().Preview());
    }

    // The print dialog suggests a PDF in the player's documents folder, named
    // after the heading, never print.pdf in whatever folder the game started in.
    void pdfNameFollowsTheHeading_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Animals"
                               << "Animals.pdf";
        QTest::newRow("blanks kept") << "Farm Animals 2"
                                     << "Farm Animals 2.pdf";
        // The slash, the colon and the backslash each become one underscore, and the blank after
        // the colon stays.
        QTest::newRow("slashes and colons") << "Cats/Dogs: A\\B"
                                            << "Cats_Dogs_ A_B.pdf";
        // Six reserved characters give six underscores. They are replaced one by one, not merged.
        QTest::newRow("reserved characters") << "Why*?\"<>|"
                                             << "Why______.pdf";
        // The tab and the NUL count as characters to replace. The NUL is added as a QChar, so it
        // is really part of the heading.
        QTest::newRow("control characters") << QStringLiteral("Tab\tNul") + QChar(0) << "Tab_Nul_.pdf";
        QTest::newRow("dots around") << "..hidden."
                                     << "hidden.pdf";
        QTest::newRow("empty") << ""
                               << "Kelmora.pdf";
        // Blanks alone count as no heading and take the same fallback name as an empty one.
        QTest::newRow("only blanks") << "   "
                                     << "Kelmora.pdf";
        QTest::newRow("accents") << "Caf\u00e9"
                                 << "Caf\u00e9.pdf";
        // The name is cut to 100 characters before the extension is added, so the file name has
        // 104.
        QTest::newRow("very long") << QString(300, u'x') << QString(100, u'x') + ".pdf";
    }
    void pdfNameFollowsTheHeading()
    {
        QFETCH(QString, heading);
        QFETCH(QString, name);
        TestEnv env;
        // The player's documents folder, as the desktop names it.
        const QString documents = env.file(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        // On Linux, QStandardPaths takes the documents folder from this file in the configuration
        // folder. Writing it points the lookup at the test's own directory.
        QFile userDirs(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                       + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(userDirs.open(QIODevice::WriteOnly));
        userDirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
        userDirs.close();
        // Runs on every way out, including the early return of a failed QCOMPARE, so a later row
        // does not find this row's file.
        const auto removeUserDirs = qScopeGuard([&] { userDirs.remove(); });
        // Confirms that the redirection took effect before the suggested path is judged by it.
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
        QCOMPARE(rptSearch::SuggestedPdfPath(heading), QDir(documents).filePath(name));

        showWith([](frmPrintOptions& f) { f.cmdPreview->click(); }, heading);
        QVERIFY(Report().Preview());
        // Reads the heading back from the report, so the window's file and document names are
        // compared with what is printed, even if the text box altered the row's text.
        const QString shownHeading = Report().lblCategoryCaption;
        QCOMPARE(Report().Preview()->printer()->outputFileName(), rptSearch::SuggestedPdfPath(shownHeading));
        QCOMPARE(Report().Preview()->printer()->docName(), shownHeading);
        Report().Preview()->close();
        QTRY_VERIFY(!Report().Preview());
    }
};

// Supplies a main with a QApplication, which the widgets need. The moc output is included below
// because the test class is declared in this source file and not in a header.
QTEST_MAIN(tst_frmPrintOptions)
#include "tst_frmPrintOptions.moc"
