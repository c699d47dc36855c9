// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and a new game on the shipped word library, in process and warm:
// Main's steps up to the shown main window (no splash, no tip), and choosing a
// 50 x 50 game of the largest shipped category from the Categories menu, up to
// the repaint of what the player sees of the new grid.
#include "app/KelmoraApplication.h"
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "data/Statements.h"
#include "gridview/WordGrid.h"
#include "platform/Connection.h"
#include "platform/ErrorHandler.h"
#include "platform/Folders.h"
#include "platform/Prompts.h"
#include "settings/SettingsStore.h"
#include "support/Doubles.h"
#include "support/frmMainProbe.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QListWidget>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

const QString kShipped = QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb");

/// A program and data folder holding a copy of the shipped library, empty
/// settings, and prompts that answer by themselves (and are checked after).
struct World {
    QTemporaryDir dir;
    ScriptedPrompts& prompts = ScriptedPrompts::installNew();
    int quits = 0;

    World()
    {
        ProgramFolder::set(dir.path());
        DataFolder::set(dir.path());
        const QString db = QDir(dir.path()).filePath(QStringLiteral("WordLists.sdb"));
        ok = QFile::copy(kShipped, db) && QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        clearSettingsForTests();
        ErrorHandler::setQuitAction([this] { ++quits; });
    }
    ~World()
    {
        ShutDown();
        Connection::releaseIdleHandles();
        ErrorHandler::setQuitAction([] {});
        ProgramFolder::set({});
        DataFolder::set({});
    }
    /// Why the run is not sound, or empty.
    QString fault() const
    {
        if (!ok)
            return QStringLiteral("cannot copy the shipped library (build the kelmora target first)");
        if (!prompts.asked.isEmpty())
            return QStringLiteral("unexpected message: ") + prompts.asked.first().text;
        if (quits > 0)
            return QStringLiteral("the program asked to end");
        return {};
    }
    bool ok = false;
};

/// The globals as a fresh process has them.
void resetGlobals()
{
    gConnectionString.clear();
    gDefaultX = 20;
    gDefaultY = 20;
    gWordMode = 0;
}

void stopAndReset()
{
    ShutDown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetGlobals();
}

void BM_StartToMainWindow(benchmark::State& state)
{
    World world;
    for (auto _ : state) {
        Main({false, false, true});
        // The window as the player first sees it: laid out and painted once.
        QCoreApplication::processEvents();
        if (!MainForm().isVisible() || frmMainProbe::mnuCategory(MainForm()).size() < 2) {
            state.SkipWithError("the main window did not open with the shipped categories");
            break;
        }
        state.PauseTiming();
        stopAndReset();
        state.ResumeTiming();
    }
    if (const QString f = world.fault(); !f.isEmpty())
        state.SkipWithError(qPrintable(f));
}
BENCHMARK(BM_StartToMainWindow)->Unit(benchmark::kMillisecond);

/// The shipped category with the most words, by its menu entry.
int largestCategoryEntry(frmMain& w, qsizetype& words)
{
    int best = -1;
    words = 0;
    Connection cn;
    cn.Open(gConnectionString);
    for (int i = 0; i < frmMainProbe::mnuCategory(w).size(); ++i) {
        if (w.categoryTag(i).isEmpty())
            continue;
        Recordset rs;
        rs.Open(Statements::SelectWords(w.categoryTag(i).toInt()), cn, Recordset::Mode::Counted);
        if (rs.RecordCount() > words) {
            words = rs.RecordCount();
            best = i;
        }
    }
    return best;
}

/// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    QRect painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted |= static_cast<QPaintEvent*>(event)->rect();
        }
        return QObject::eventFilter(watched, event);
    }
};

void BM_NewGame(benchmark::State& state)
{
    World world;
    const int n = int(state.range(0));
    Main({false, false, true});
    QCoreApplication::processEvents();
    frmMain& w = MainForm();
    const QList<QAction*>& mnuCategory = frmMainProbe::mnuCategory(w);
    // Looked up once: the loop times the new game, not the lookup.
    const QListWidget* const lstWords = control<QListWidget>(w, "lstWords");
    qsizetype words = 0;
    const int entry = largestCategoryEntry(w, words);
    if (entry < 0) {
        state.SkipWithError("no shipped category");
        return;
    }
    gDefaultX = n;
    gDefaultY = n;
    w.random().seed(20261231);
    PaintCounter counter;
    GridSurface* surface = gGrid->surface();
    surface->installEventFilter(&counter);
    // What the viewport shows of a grid this size (the whole grid is larger).
    mnuCategory.at(entry)->trigger();
    QCoreApplication::processEvents();
    // ... less what the sibling controls (scroll bars, corner) cover.
    QRegion seen = surface->visibleRegion();
    // (The focus ring lies over the whole surface too, but it draws only its edge.)
    for (QObject* o : surface->parentWidget()->children())
        if (auto* sibling = qobject_cast<QWidget*>(o); sibling && sibling != surface && sibling->isVisible()
            && (qobject_cast<QScrollBar*>(sibling) || qobject_cast<QPushButton*>(sibling)))
            seen -= sibling->geometry().translated(-surface->pos());
    const QRect visible = seen.boundingRect();
    for (auto _ : state) {
        counter.paints = 0;
        counter.painted = QRect();
        // Not changed since a save: the new game asks nothing, as after a save.
        w.session().markSaved();
        mnuCategory.at(entry)->trigger();
        // The window's pending repaints, done now as the event loop would do them next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (lstWords->count() != words || gGrid->GridColumns() != n || gGrid->GridRows() != n) {
            state.SkipWithError("the game was not built");
            break;
        }
        if (counter.paints == 0 || visible.isEmpty() || !counter.painted.contains(visible)) {
            state.SkipWithError("the new grid was not repainted");
            break;
        }
    }
    surface->removeEventFilter(&counter);
    state.SetLabel(w.categoryCaption(entry).toStdString() + ", " + std::to_string(words) + " words");
    stopAndReset();
    if (const QString f = world.fault(); !f.isEmpty())
        state.SkipWithError(qPrintable(f));
}
BENCHMARK(BM_NewGame)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen and with private settings folders, so the player's own
    // settings and screen are never touched.
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(v, QDir(home.path()).filePath(QString::fromLatin1(v)).toLocal8Bit());
    QApplication app(argc, argv);
    KelmoraApplication::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
