// SPDX-License-Identifier: GPL-3.0-or-later
#include "saved/frmSave.h"

#include "platform/DatabaseLocation.h"
#include "platform/ErrorHandler.h"
#include "platform/Prompts.h"
#include "saved/SavedGames.h"
#include "widgets/SharedForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

// Stores the current game under a name, or reads a stored one back, through a dialog that is
// reused from one showing to the next. The caller sets Mode and, for saving, the game's
// properties, then calls exec() or ShowModal(); FormLoad() resets the window before the event loop
// starts. The buttons lead to SaveGrid(), OpenGrid() and DeleteGame(), which work on the list's
// selection and share the connection m_cn. Database work runs inside trap(), whose result tells
// whether it went through. Afterwards the caller looks at Canceled and, for an opened game, takes
// the properties back.
frmSave::frmSave(QWidget* parent)
    : QDialog(parent)
{
    // With CustomizeWindowHint the frame gets just the parts named here: a title and a close
    // button, but no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Label1 = new QLabel(tr("&Name:"), this);
    txtSaveName = new QLineEdit(this);
    Label1->setBuddy(txtSaveName);
    Label2 = new QLabel(tr("&Currently Saved Games:"), this);
    lstSaved = new QListWidget(this);
    Label2->setBuddy(lstSaved);
    // Lists take no name from their label.
    lstSaved->setAccessibleName(tr("Currently Saved Games"));
    cmdSave = new QPushButton(tr("Save"), this);
    cmdDelete = new QPushButton(tr("&Delete"), this);
    cmdClose = new QPushButton(tr("Close"), this);
    // Enter in the name box presses this button, which saves or opens according to Mode.
    cmdSave->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtSaveName, 1, 0);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(lstSaved, 3, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdDelete);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    // The buttons span rows 1 to 3, from the name box down to the bottom of the list.
    grid->addLayout(buttons, 1, 1, 3, 1);
    resize(380, 300);
    // The size can exceed 380 by 300 when longer translations or larger fonts need it: a hint of
    // 410 by 260 gives 410 by 300.
    setFixedSize(sizeHint().expandedTo(QSize(380, 300)));

    // Clicking the item that is already current emits no currentItemChanged, so this handler is
    // what brings its name back after the text was edited.
    connect(lstSaved, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { txtSaveName->setText(item->text()); });
    // Covers moves by keyboard. The item is null when LoadSavedList() drops the current item, and
    // the typed name then stays.
    connect(lstSaved, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            txtSaveName->setText(item->text());
    });
    // Canceled is cleared before accept() ends exec(), so the caller sees the result. After a
    // failed open the window stays up for another choice.
    const auto openChosen = [this] {
        if (OpenGrid()) {
            Canceled = false;
            accept();
        }
    };
    // Saving leaves the window open. It is then left through Close, which rejects, so the caller
    // must judge a save by Canceled and not by the result of exec().
    connect(cmdSave, &QPushButton::clicked, this, [this, openChosen] {
        if (Mode == 0) {
            // Once saved the game counts as saved, whatever a later try does.
            if (SaveGrid())
                Canceled = false;
        } else
            openChosen();
    });
    // A double-click opens a game; saving over one still takes the button.
    connect(lstSaved, &QListWidget::itemDoubleClicked, this, [this, openChosen] {
        if (Mode == 1)
            openChosen();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteGame(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // A failure here is trapped, so the window still gets built; FormLoad() and the database
    // routines try the connection again.
    openConnection(QStringLiteral("frmSave.Form_Initialize()"));
}

frmSave::~frmSave() = default;

void frmSave::openConnection(const QString& label)
{
    if (m_cn.IsOpen())
        return;
    trap(label, [this] { m_cn.Open(CurrentConnectionString()); });
}

// Called inside the trapped bodies, so that a failing open is handled under the label of the
// operation that needed it.
void frmSave::reopenIfClosed()
{
    // A connection that failed to open is tried again, so the failure logged is
    // the file's own (and a file put right meanwhile just works).
    if (!m_cn.IsOpen())
        m_cn.Open(CurrentConnectionString());
}

int frmSave::exec()
{
    FormLoad();
    return QDialog::exec();
}

int frmSave::ShowModal(QWidget* owner)
{
    if (owner) {
        // windowHandle() is null until the native window exists; winId() forces its creation. The
        // owner's handle can be null too, and then no transient parent is set.
        winId();
        if (QWindow* own = owner->window()->windowHandle())
            windowHandle()->setTransientParent(own);
    }
    return exec();
}

void frmSave::FormLoad()
{
    // Reset for each showing, or the success of an earlier one would still be reported.
    Canceled = true;
    const bool saving = Mode == 0;
    setWindowTitle(saving ? tr("Save Game") : tr("Open Game"));
    cmdSave->setText(saving ? tr("Save") : tr("Open"));
    txtSaveName->clear();
    openConnection(QStringLiteral("frmSave.Form_Load()"));
    LoadSavedList();
    txtSaveName->setFocus();
}

void frmSave::LoadSavedList()
{
    // Emptied before the read, so a failed read leaves an empty list instead of stale entries.
    lstSaved->clear();
    trap(QStringLiteral("frmSave.LoadSavedList()"), [this] {
        reopenIfClosed();
        for (const SavedGameEntry& e : SavedGames::List(m_cn)) {
            // Constructing the item with the list as its parent appends it and gives the list
            // ownership.
            auto* item = new QListWidgetItem(e.Name, lstSaved);
            // The id, not the name, identifies the game when it is opened, replaced or deleted.
            item->setData(Qt::UserRole, e.SavedID);
        }
    });
    // Nothing may stay selected: in save mode a selection means that the player is asked about
    // replacing that game.
    lstSaved->setCurrentItem(nullptr);
    lstSaved->clearSelection();
}

// Returns 0 when nothing is selected, so a stored id must never be 0.
qint32 frmSave::selectedId() const
{
    const QList<QListWidgetItem*> items = lstSaved->selectedItems();
    return items.isEmpty() ? 0 : items.first()->data(Qt::UserRole).toInt();
}

bool frmSave::SaveGrid()
{
    const QString title = tr("Save Kelmora");
    // Trimming serves this test alone; the name is stored as typed, with its outer spaces.
    if (txtSaveName->text().trimmed().isEmpty()) {
        MsgBox(tr("Please specify a name first!"), Prompts::Buttons::Ok, Prompts::Icon::Warning, title);
        return false;
    }
    qint32 overwrite = 0;
    // The question is about the selected entry, not the typed name. With "Monday" selected and
    // "Tuesday" typed, a Yes passes Monday's id together with the name "Tuesday". A No does not
    // stop the save: it goes on with id 0.
    if (const auto selected = lstSaved->selectedItems(); !selected.isEmpty()) {
        const auto answer =
            MsgBox(tr("Would you like to replace the existing game called %1?").arg(selected.first()->text()),
                   Prompts::Buttons::YesNo, Prompts::Icon::Question, title);
        if (answer == Prompts::Answer::Yes)
            overwrite = selectedId();
    }
    SavedGame game;
    game.Name = txtSaveName->text();
    game.CategoryID = CategoryID;
    game.X = XValue;
    game.Y = YValue;
    game.Time = Time;
    game.FoundWords = FoundWords;
    game.AllWords = AllWords;
    game.Words = Words;
    game.Grid = Grid;
    const bool saved = trap(QStringLiteral("frmSave.SaveGrid()"), [&] {
        reopenIfClosed();
        SavedGames::Save(m_cn, overwrite, game);
    });
    // Runs after a failure too. It also clears the selection, so the next save starts with no game
    // to replace.
    LoadSavedList();
    if (saved)
        MsgBox(tr("Kelmora Saved."), Prompts::Buttons::Ok, Prompts::Icon::Information, title);
    return saved;
}

bool frmSave::OpenGrid()
{
    const qint32 id = selectedId();
    if (id == 0) {
        MsgBox(tr("Please select a saved game in the list."), Prompts::Buttons::Ok, Prompts::Icon::Warning,
               tr("Open Kelmora"));
        return false;
    }
    // Read into a copy first: a failed or refused open hands nothing half-read to the caller.
    SavedGame game;
    // Starts from the values handed in, so one that the read leaves alone comes back unchanged.
    game.CategoryID = CategoryID;
    game.X = XValue;
    game.Y = YValue;
    game.Time = Time;
    bool found = false;
    // Two outcomes are kept apart: trap() returns false when the read failed, while found stays
    // false when the read worked but there was no such game.
    if (!trap(QStringLiteral("frmSave.OpenGrid()"), [&] {
            reopenIfClosed();
            found = SavedGames::Open(m_cn, id, game);
        }))
        return false;
    QString problem = found ? SavedGames::CheckFits(game) : tr("The saved game no longer exists.");
    if (!problem.isEmpty()) {
        MsgBox(tr("This saved game cannot be opened. %1").arg(problem), Prompts::Buttons::Ok,
               Prompts::Icon::Warning, tr("Open Kelmora"));
        // Reloading drops an entry that has vanished from the database in the meantime.
        LoadSavedList();
        return false;
    }
    // Reached when the game was read and fits; from here on nothing can refuse it, so the
    // properties change together.
    CategoryID = game.CategoryID;
    Time = game.Time;
    XValue = game.X;
    YValue = game.Y;
    SavedName = game.Name;
    FoundWords = game.FoundWords;
    AllWords = game.AllWords;
    Words = game.Words;
    Grid = game.Grid;
    return true;
}

void frmSave::DeleteGame()
{
    const QString title = tr("Delete Game");
    // Taken before the question is asked, so the deletion works on the game that was selected when
    // the button was pressed.
    const qint32 id = selectedId();
    if (id == 0) {
        MsgBox(tr("Please select a game from the list first!"), Prompts::Buttons::Ok, Prompts::Icon::Warning,
               title);
        return;
    }
    if (MsgBox(tr("Are you sure you want to delete the selected game?"), Prompts::Buttons::YesNo,
               Prompts::Icon::Question, title)
        != Prompts::Answer::Yes)
        return;
    trap(QStringLiteral("frmSave.cmdDelete_Click()"), [&] {
        reopenIfClosed();
        SavedGames::Delete(m_cn, id);
    });
    LoadSavedList();
}

frmSave& SaveForm() { return SharedForm<frmSave>::get(); }

void DestroySaveForm() { SharedForm<frmSave>::destroy(); }
