// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one game in the real main window with "Play sounds" as the settings
// file has it, for scripts/sound-check.sh, which records what is heard: twenty
// words found, one wrong tick refused, then the last word ends the game. Words
// beyond those are ticked first with sounds off. Not a test.
//
// sound_play <program folder> <data folder> <category> <found sounds> <start file>
#include "app/KelmoraApplication.h"
#include "app/modMain.h"
#include "platform/Folders.h"
#include "settings/Settings.h"
#include "support/MainWindowPlay.h"
#include "support/frmMainProbe.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int kGapMilliseconds = 900;

/// Ticks entry i as a player does: the word dragged in the grid, then its entry ticked.
bool findWord(frmMain& w, int i)
{
    dragPlacedWord(w, w.lastPuzzle().placements.at(size_t(i)), i);
    pickEntry(w, i);
    QTest::keyClick(control<QListWidget>(w, "lstWords"), Qt::Key_Space);
    return ticked(w, i);
}
} // namespace

int main(int argc, char** argv)
{
    KelmoraApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        std::fputs(
            "usage: sound_play <program folder> <data folder> <category> <found sounds> <start file>\n",
            stderr);
        return 2;
    }
    ProgramFolder::set(args.at(1));
    DataFolder::set(args.at(2));
    const int sounds = args.at(4).toInt();
    if (!Settings::playSounds()) {
        std::fputs("\"Play sounds\" is off in the settings file\n", stderr);
        return 1;
    }
    if (!StartUp({false, false, true}))
        return 1;
    frmMain& w = MainForm();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    // The refusal's message and the end's windows are answered as a player would.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // A name for the fastest time, then the window's own default button.
        for (QLineEdit* edit : d->findChildren<QLineEdit*>())
            if (edit->isVisible() && edit->text().isEmpty())
                edit->setText(QStringLiteral("Sound"));
        for (QPushButton* button : d->findChildren<QPushButton*>())
            if (button->isVisible() && button->isDefault()) {
                button->click();
                return;
            }
        d->reject();
    });
    answer.start(300);
    const int category = entryOf(w, args.at(3));
    if (category < 0) {
        std::fputs("no such category\n", stderr);
        return 1;
    }
    frmMainProbe::mnuCategory(w)[category]->trigger();
    QList<int> open = openEntries(w);
    if (open.size() < sounds + 1) {
        std::fprintf(stderr, "only %d words placed, %d wanted\n", int(open.size()), sounds + 1);
        return 1;
    }
    // The words beyond the ones to be heard, in silence.
    Settings::setPlaySounds(false);
    while (open.size() > sounds + 1)
        if (!findWord(w, open.takeLast()))
            return 1;
    Settings::setPlaySounds(true);
    QFile start(args.at(5));
    if (!start.open(QIODevice::WriteOnly))
        return 1;
    start.close();
    QTest::qWait(1500); // the recording starts
    for (int n = 0; n < sounds; ++n) {
        if (!findWord(w, open.at(n)))
            return 1;
        std::printf("found %s\n", qPrintable(w.wordOfEntry(open.at(n))));
        std::fflush(stdout);
        QTest::qWait(kGapMilliseconds);
        if (n == sounds / 2) {
            // Entry open[n + 1] ticked while open[n + 2]'s word is selected.
            dragPlacedWord(w, w.lastPuzzle().placements.at(size_t(open.at(n + 2))), open.at(n + 2));
            pickEntry(w, open.at(n + 1));
            QTest::keyClick(control<QListWidget>(w, "lstWords"), Qt::Key_Space);
            if (ticked(w, open.at(n + 1)))
                return 1;
            std::printf("refused\n");
            std::fflush(stdout);
            QTest::qWait(kGapMilliseconds);
        }
    }
    if (!findWord(w, open.last()))
        return 1;
    std::printf("finished with %s\n", qPrintable(w.wordOfEntry(open.last())));
    std::fflush(stdout);
    QTest::qWait(2500);
    return w.session().ended() ? 0 : 1;
}
