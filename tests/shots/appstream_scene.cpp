// SPDX-License-Identifier: GPL-3.0-or-later
// Sets up the scene of a software-centre screenshot in the real main window: a
// game of one category with some words found, in the words or the definitions
// mode, then waits to be photographed (scripts/appstream-shots.sh). Not a test.
//
// appstream_scene <program folder> <data folder> <category> <words|definitions> <ready file>
#include "app/KelmoraApplication.h"
#include "app/modMain.h"
#include "platform/Folders.h"
#include "settings/Settings.h"
#include "support/MainWindowPlay.h"
#include "support/frmMainProbe.h"

#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    KelmoraApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        std::fputs("usage: appstream_scene <program folder> <data folder> <category> <words|definitions> "
                   "<ready file>\n",
                   stderr);
        return 2;
    }
    ProgramFolder::set(args.at(1));
    DataFolder::set(args.at(2));
    // The stored word mode, as a player who chose it before: no question asked.
    Settings::setWordMode(args.at(4) == QLatin1String("definitions") ? 1 : 0);
    if (!StartUp({false, false, true}))
        return 1;
    frmMain& w = MainForm();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    w.random().seed(20261231);
    const int category = entryOf(w, args.at(3));
    if (category < 0) {
        std::fputs("no such category\n", stderr);
        return 1;
    }
    frmMainProbe::mnuCategory(w)[category]->trigger();
    // Three words found, by dragging and ticking as a player does.
    QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
    int found = 0;
    for (int i : openEntries(w)) {
        if (found == 3)
            break;
        dragPlacedWord(w, w.lastPuzzle().placements.at(size_t(i)), i);
        pickEntry(w, i);
        QTest::keyClick(lstWords, Qt::Key_Space);
        found += ticked(w, i) ? 1 : 0;
    }
    control<QAction>(w, "mnuViewFit")->trigger();
    QTest::qWait(300);
    QFile ready(args.at(5));
    if (!ready.open(QIODevice::WriteOnly))
        return 1;
    ready.close();
    return app.exec();
}
