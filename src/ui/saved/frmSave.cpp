#include "saved/frmSave.h"

#include "platform/DatabaseLocation.h"
#include "platform/ErrorHandler.h"
#include "platform/Prompts.h"
#include "widgets/SharedForm.h"
#include "saved/SavedGames.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

frmSave::frmSave(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Label1 = new QLabel(QStringLiteral("&Name:"), this);
    txtSaveName = new QLineEdit(this);
    Label1->setBuddy(txtSaveName);
    Label2 = new QLabel(QStringLiteral("&Currently Saved Games:"), this);
    lstSaved = new QListWidget(this);
    Label2->setBuddy(lstSaved);
    // Lists take no name from their label.
    lstSaved->setAccessibleName(QStringLiteral("Currently Saved Games"));
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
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
    grid->addLayout(buttons, 1, 1, 3, 1);
    resize(380, 300);
    setFixedSize(sizeHint().expandedTo(QSize(380, 300)));

    connect(lstSaved, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        txtSaveName->setText(item->text());
    });
    connect(lstSaved, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            txtSaveName->setText(item->text());
    });
    const auto openChosen = [this] {
        if (OpenGrid()) {
            Canceled = false;
            accept();
        }
    };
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

    openConnection(QStringLiteral("frmSave.Form_Initialize()"));
}

frmSave::~frmSave() = default;

void frmSave::openConnection(const QString& label)
{
    if (m_cn.IsOpen())
        return;
    trap(label, [this] { m_cn.Open(CurrentConnectionString()); });
}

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
        winId();
        if (QWindow* own = owner->window()->windowHandle())
            windowHandle()->setTransientParent(own);
    }
    return exec();
}

void frmSave::FormLoad()
{
    Canceled = true;
    const bool saving = Mode == 0;
    setWindowTitle(saving ? QStringLiteral("Save Game") : QStringLiteral("Open Game"));
    cmdSave->setText(saving ? QStringLiteral("Save") : QStringLiteral("Open"));
    txtSaveName->clear();
    openConnection(QStringLiteral("frmSave.Form_Load()"));
    LoadSavedList();
    txtSaveName->setFocus();
}

void frmSave::LoadSavedList()
{
    lstSaved->clear();
    trap(QStringLiteral("frmSave.LoadSavedList()"), [this] {
        reopenIfClosed();
        for (const SavedGameEntry& e : SavedGames::List(m_cn)) {
            auto* item = new QListWidgetItem(e.Name, lstSaved);
            item->setData(Qt::UserRole, e.SavedID);
        }
    });
    lstSaved->setCurrentItem(nullptr);
    lstSaved->clearSelection();
}

qint32 frmSave::selectedId() const
{
    const QList<QListWidgetItem*> items = lstSaved->selectedItems();
    return items.isEmpty() ? 0 : items.first()->data(Qt::UserRole).toInt();
}

bool frmSave::SaveGrid()
{
    const QString title = QStringLiteral("Save Kelmora");
    if (txtSaveName->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Please specify a name first!"), Prompts::Buttons::Ok,
               Prompts::Icon::Warning, title);
        return false;
    }
    qint32 overwrite = 0;
    if (const auto selected = lstSaved->selectedItems(); !selected.isEmpty()) {
        const auto answer = MsgBox(QStringLiteral("Would you like to replace the existing game called ") +
                                       selected.first()->text() + u'?',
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
    const bool saved = trap(QStringLiteral("frmSave.SaveGrid()"),
                            [&] {
                                reopenIfClosed();
                                SavedGames::Save(m_cn, overwrite, game);
                            });
    LoadSavedList();
    if (saved)
        MsgBox(QStringLiteral("Kelmora Saved."), Prompts::Buttons::Ok, Prompts::Icon::Information, title);
    return saved;
}

bool frmSave::OpenGrid()
{
    const qint32 id = selectedId();
    if (id == 0) {
        MsgBox(QStringLiteral("Please select a saved game in the list."), Prompts::Buttons::Ok,
               Prompts::Icon::Warning, QStringLiteral("Open Kelmora"));
        return false;
    }
    // Read into a copy first: a failed or refused open hands nothing half-read to the caller.
    SavedGame game;
    game.CategoryID = CategoryID;
    game.X = XValue;
    game.Y = YValue;
    game.Time = Time;
    bool found = false;
    if (!trap(QStringLiteral("frmSave.OpenGrid()"), [&] {
            reopenIfClosed();
            found = SavedGames::Open(m_cn, id, game);
        }))
        return false;
    QString problem = found ? SavedGames::CheckFits(game)
                            : QStringLiteral("The saved game no longer exists.");
    if (!problem.isEmpty()) {
        MsgBox(QStringLiteral("This saved game cannot be opened. ") + problem, Prompts::Buttons::Ok,
               Prompts::Icon::Warning, QStringLiteral("Open Kelmora"));
        LoadSavedList();
        return false;
    }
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
    const QString title = QStringLiteral("Delete Game");
    const qint32 id = selectedId();
    if (id == 0) {
        MsgBox(QStringLiteral("Please select a game from the list first!"), Prompts::Buttons::Ok,
               Prompts::Icon::Warning, title);
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure you want to delete the selected game?"), Prompts::Buttons::YesNo,
               Prompts::Icon::Question, title) != Prompts::Answer::Yes)
        return;
    trap(QStringLiteral("frmSave.cmdDelete_Click()"), [&] {
        reopenIfClosed();
        SavedGames::Delete(m_cn, id);
    });
    LoadSavedList();
}

frmSave& SaveForm() { return SharedForm<frmSave>::get(); }

void DestroySaveForm() { SharedForm<frmSave>::destroy(); }
