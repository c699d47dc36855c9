// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/frmWords.h"

#include "data/DisplayOrder.h"
#include "data/WordCase.h"
#include "data/WordLibrary.h"
#include "data/WordListExportFlow.h"
#include "data/frmImport.h"
#include "platform/DatabaseLocation.h"
#include "platform/ErrorHandler.h"
#include "platform/Prompts.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// Builds and runs the word list editor. The constructor creates the widgets, wires their signals
// to the handlers, then opens the database connection and fills the category box. Choosing a
// category loads its words, description and numbers flag. The handlers check the input, call small
// wrappers that run a WordLibrary operation inside trap(), and change the widgets according to the
// returned key, where 0 means nothing was written. Box entries share their index with three
// parallel lists, while each word entry carries its own key, word and definition.
QString instructions()
{
    return QCoreApplication::translate("frmWords",
                                       "--    Instructions    --\n"
                                       " \n"
                                       "Select a category from the category list. The words \n"
                                       "in that category will load in the word list. Type a \n"
                                       "new word, and click 'Add' to add it the list. To \n"
                                       "delete a word from the list, select it, then press \n"
                                       "'Delete' on your keyboard.\n"
                                       " \n"
                                       "To Add a new category, type the name in the \n"
                                       "'Categories' box, and type a description in the \n"
                                       "'Category Description' box. Click 'Add Category' to \n"
                                       "add the category. You can then add words to the \n"
                                       "new category. Click 'Delete Category' to remove \n"
                                       "the selected category.\n");
}

// Spells the flag as a word for the operation text that UpdateCategory() hands to trap().
QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

void warn(const QString& text, const QString& title)
{
    MsgBox(text, Prompts::Buttons::Ok, Prompts::Icon::Warning, title);
}

/// False, with the player told why, when the name cannot be a new category's.
bool acceptableName(const QString& trimmedName, const QString& title)
{
    // Expects text that is already trimmed. Callers pass on the same trimmed string afterwards, so
    // the length checked is the length written.
    switch (WordLibrary::checkCategoryName(trimmedName)) {
    case WordLibrary::NameFault::Empty:
        warn(frmWords::tr("Please specify a category name!"), title);
        return false;
    case WordLibrary::NameFault::TooLong:
        warn(frmWords::tr("Please specify a category name of at most %1 characters!")
                 .arg(WordLibrary::MaxCategoryName),
             title);
        return false;
    case WordLibrary::NameFault::None:
        break;
    }
    return true;
}

} // namespace

// The order matters: layouts and connections use the widget pointers, so the widgets come first,
// and the database load comes last because it fills them.
frmWords::frmWords(std::function<void()> loadCategories, QWidget* parent)
    : QDialog(parent)
    , m_loadCategories(std::move(loadCategories))
{
    setWindowTitle(tr("Words Input"));
    // CustomizeWindowHint switches off the default title bar hints, so the title and the close
    // button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    cboCategories = new QComboBox(this);
    cboCategories->setEditable(true);
    // Without this, Enter in the box would insert the typed text as an entry with no key and no
    // matching place in the parallel lists.
    cboCategories->setInsertPolicy(QComboBox::NoInsert);
    // A typed name is the name of a new category: completing "Bird" to an
    // existing "Birds" would replace it and select that category instead.
    cboCategories->setCompleter(nullptr);
    // lineEdit() is null until setEditable(true) has run, so these calls must stay below it.
    cboCategories->lineEdit()->setPlaceholderText(tr("Select Category..."));
    cboCategories->lineEdit()->setAccessibleName(tr("Category name"));
    cmdChangeName = new QPushButton(tr("C&hange Name"), this);
    lstWords = new QListWidget(this);
    cmdUpdateWord = new QPushButton(tr("&Update"), this);
    cmdDeleteWord = new QPushButton(tr("&Delete"), this);
    txtWord = new QLineEdit(this);
    txtWord->setMaxLength(50);
    cmdAddWord = new QPushButton(tr("&Add"), this);
    // Enter in the word field presses Add. Together with the reselected text at the end of
    // cmdAddWord_Click(), this lets words be entered one after another.
    cmdAddWord->setDefault(true);
    txtDefinition = new QPlainTextEdit(this);
    txtDefinition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of putting a tab character into the definition.
    txtDefinition->setTabChangesFocus(true);
    cmdImport = new QPushButton(tr("&Import"), this);
    cmdExport = new QPushButton(tr("E&xport"), this);
    cmdAddCategory = new QPushButton(tr("Add &Category"), this);
    cmdUpdateCategory = new QPushButton(tr("U&pdate Category"), this);
    cmdDeleteCategory = new QPushButton(tr("Dele&te"), this);
    chkNumbers = new QCheckBox(tr("&Numbers"), this);
    txtDescription = new QPlainTextEdit(this);
    txtDescription->setTabChangesFocus(true);
    txtInstructions = new QPlainTextEdit(instructions(), this);
    txtInstructions->setReadOnly(true);
    txtInstructions->setAccessibleName(tr("Instructions"));
    // Keeps the help text out of the Tab order and away from mouse focus.
    txtInstructions->setFocusPolicy(Qt::NoFocus);
    txtInstructions->setBackgroundRole(QPalette::Button);
    txtInstructions->viewport()->setBackgroundRole(QPalette::Button);
    // The text carries its own line breaks, so wrapping would split its lines a second time.
    txtInstructions->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont small = txtInstructions->font();
    // Scales from the current font instead of setting a fixed size: 10 points become 8.5.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    txtInstructions->setFont(small);
    cmdClose = new QPushButton(tr("Close"), this);
    // Two buttons say "Delete": screen readers hear which.
    cmdUpdateWord->setAccessibleName(tr("Update Word"));
    cmdDeleteWord->setAccessibleName(tr("Delete Word"));
    cmdDeleteCategory->setAccessibleName(tr("Delete Category"));

    // The buddy receives the focus when the label's underlined letter is pressed with Alt, since a
    // label cannot take input itself.
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };

    auto* left = new QVBoxLayout;
    left->addWidget(label(tr("Cate&gories:"), cboCategories));
    left->addWidget(cboCategories);
    auto* rename = new QHBoxLayout;
    rename->addStretch();
    rename->addWidget(cmdChangeName);
    left->addLayout(rename);
    left->addWidget(label(tr("&Words:"), lstWords));
    lstWords->setAccessibleName(tr("Words")); // lists take no name from their label
    left->addWidget(lstWords, 1);
    auto* wordButtons = new QHBoxLayout;
    wordButtons->addStretch();
    wordButtons->addWidget(cmdUpdateWord);
    wordButtons->addWidget(cmdDeleteWord);
    left->addLayout(wordButtons);
    auto* newWord = new QHBoxLayout;
    newWord->addWidget(label(tr("New W&ord:"), txtWord));
    newWord->addWidget(txtWord, 1);
    newWord->addWidget(cmdAddWord);
    left->addLayout(newWord);
    left->addWidget(label(tr("De&finition:"), txtDefinition));
    txtDefinition->setFixedHeight(60);
    left->addWidget(txtDefinition);

    auto* right = new QVBoxLayout;
    auto* files = new QHBoxLayout;
    files->addStretch();
    files->addWidget(cmdImport);
    files->addWidget(cmdExport);
    right->addLayout(files);
    auto* catButtons = new QHBoxLayout;
    catButtons->addWidget(cmdAddCategory);
    catButtons->addWidget(cmdUpdateCategory);
    catButtons->addWidget(cmdDeleteCategory);
    right->addLayout(catButtons);
    right->addWidget(chkNumbers);
    right->addWidget(label(tr("Category D&escription:"), txtDescription));
    txtDescription->setFixedHeight(70);
    right->addWidget(txtDescription);
    right->addWidget(txtInstructions, 1);
    auto* close = new QHBoxLayout;
    close->addStretch();
    close->addWidget(cmdClose);
    right->addLayout(close);

    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(right, 1);
    // A twip is 1/1440 inch. At 15 twips to a pixel, 8310 gives 554 and 6735 gives 449, so the
    // window would be 664 by 449 pixels.
    setFixedSize(TwipsToPixels(8310) + 110, TwipsToPixels(6735));

    // activated is sent for a choice made by the user, not for setCurrentIndex(), which is why
    // LoadCategoriesList() calls selectCategory() itself.
    connect(cboCategories, &QComboBox::activated, this, [this](int i) { selectCategory(i); });
    // A click on the entry that is already current sends no currentItemChanged. This connection
    // refills the fields in that case, and the next one covers moves by keyboard.
    connect(lstWords, &QListWidget::itemClicked, this, [this] { selectWord(); });
    connect(lstWords, &QListWidget::currentItemChanged, this, [this] { selectWord(); });
    connect(cmdAddWord, &QPushButton::clicked, this, [this] { cmdAddWord_Click(); });
    connect(cmdUpdateWord, &QPushButton::clicked, this, [this] { cmdUpdateWord_Click(); });
    connect(cmdDeleteWord, &QPushButton::clicked, this, [this] { cmdDeleteWord_Click(); });
    connect(cmdAddCategory, &QPushButton::clicked, this, [this] { cmdAddCategory_Click(); });
    connect(cmdUpdateCategory, &QPushButton::clicked, this, [this] { cmdUpdateCategory_Click(); });
    connect(cmdChangeName, &QPushButton::clicked, this, [this] { cmdChangeName_Click(); });
    connect(cmdDeleteCategory, &QPushButton::clicked, this, [this] { cmdDeleteCategory_Click(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    lstWords->installEventFilter(this);
    txtDefinition->installEventFilter(this);

    // The load stands after Open() in the same body, so it is skipped when opening throws. The key
    // -1 leaves the box with no category selected.
    trap(QStringLiteral("frmWords.form_load()"), [this] {
        m_cn.Open(CurrentConnectionString());
        LoadCategoriesList(-1);
    });
}

// The import window borrows this connection, but it is a local of cmdImport_Click() and so is gone
// before the editor is destroyed.
frmWords::~frmWords() { m_cn.Close(); }

// Both accept() and reject() end here, so one override covers the Close button, Escape and the
// title bar. An empty callback is allowed.
void frmWords::done(int result)
{
    // However the editor closes, the main window's menu shows what it now holds.
    if (m_loadCategories)
        m_loadCategories();
    QDialog::done(result);
}

bool frmWords::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast to QKeyEvent below, because the filter also receives
    // events of other classes.
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (watched == lstWords && keyEvent && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Only the release of a press made here deletes: a held key's repeats and a
        // press begun in another control delete nothing.
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key repeats its press, and on some platforms its release too. Both are swallowed
        // without touching the flag.
        if (key->isAutoRepeat())
            return true;
        if (event->type() == QEvent::KeyPress) {
            // The press just arms the deletion; the release carries it out.
            m_deletePressed = true;
            return true;
        }
        // Reads and clears the flag in one step. A release that finds it false, such as one whose
        // press went to another control, stops here.
        if (!std::exchange(m_deletePressed, false))
            return true;
        // Being current and being selected are separate states in a list widget, so both are
        // required. This path asks no confirmation, unlike cmdDeleteWord_Click().
        if (QListWidgetItem* item = lstWords->currentItem(); item && item->isSelected())
            removeWordEntry(item);
        // The key counts as handled even when no entry was selected, so the list does not see it.
        return true;
    }
    // Typing after tabbing into the definition replaces the old text. The event still goes on to
    // the box, which needs it to show its cursor.
    if (watched == txtDefinition && event->type() == QEvent::FocusIn)
        txtDefinition->selectAll();
    return QDialog::eventFilter(watched, event);
}

// The current index alone is not enough, because it survives typing. With "Birds" selected and the
// text edited to "Bird", the index still points at "Birds", but the texts differ and the result is
// 0.
qint32 frmWords::selectedCategoryKey() const
{
    const int i = cboCategories->currentIndex();
    if (i < 0 || cboCategories->currentText() != cboCategories->itemText(i))
        return 0; // typing into the box leaves no entry selected
    return cboCategories->itemData(i).toInt();
}

// Refills the box and its three parallel lists in one pass, then selects the entry whose key is
// selectKey, or none when no key matches.
void frmWords::LoadCategoriesList(qint32 selectKey)
{
    trap(QStringLiteral("frmWords.LoadCategoriesList()"), [&] {
        // Read before the widgets are cleared: if the query throws, the box and the lists keep
        // their former contents.
        QList<WordLibrary::Category> categories = WordLibrary::Categories(m_cn);
        // Sorting must come before the loop, as the position in this list becomes the index shared
        // by the box and the parallel lists.
        DisplayOrder::sort(categories, [](const WordLibrary::Category& c) { return c.name; });
        lstNumbers.clear();
        lstDescriptions.clear();
        storedNames.clear();
        cboCategories->clear();
        int found = -1;
        for (const WordLibrary::Category& c : categories) {
            cboCategories->addItem(c.name, c.id);
            lstDescriptions << c.description;
            storedNames << c.name;
            lstNumbers << c.numbers;
            if (c.id == selectKey)
                found = cboCategories->count() - 1;
        }
        // Qt may make the first entry added to an empty box current, so -1 has to be set
        // explicitly when no key matched.
        cboCategories->setCurrentIndex(found);
        // An empty edit text brings back the placeholder. The word list and the other fields are
        // left as they are in this case.
        if (found < 0)
            cboCategories->setEditText(QString());
        else
            selectCategory(found);
    });
}

void frmWords::selectCategory(int index)
{
    // Covers -1 as well as an index beyond the last entry, so the lookups below refer to an
    // existing entry.
    if (index < 0 || index >= cboCategories->count())
        return;
    LoadWordsList(cboCategories->itemData(index).toInt());
    // value() gives an empty string or false for a missing index instead of asserting as
    // operator[] would.
    txtDescription->setPlainText(lstDescriptions.value(index));
    chkNumbers->setChecked(lstNumbers.value(index));
}

// Sets the data roles and not the visible text, which callers set themselves. Later reads of key,
// word and definition rely on these roles.
void frmWords::setWordEntry(QListWidgetItem* item, qint32 key, const QString& word, const QString& definition)
{
    item->setData(KeyRole, key);
    item->setData(WordRole, word);
    item->setData(DefinitionRole, definition);
}

void frmWords::LoadWordsList(qint32 categoryKey)
{
    trap(QStringLiteral("frmWords.LoadWordsList(%1)").arg(categoryKey), [&] {
        // As with the categories, the query runs before the list is cleared, so a failed read
        // leaves the shown words in place.
        QList<WordLibrary::Word> words = WordLibrary::EditorWords(m_cn, categoryKey);
        DisplayOrder::sort(words, [](const WordLibrary::Word& w) { return w.word; });
        lstWords->clear();
        for (const WordLibrary::Word& w : words) {
            // Passing the list as parent appends the entry and hands over its ownership. The word
            // CAT with the definition "Pet" shows as CAT, spaces, then "= Pet"; without a
            // definition the word stands alone.
            auto* item = new QListWidgetItem(
                w.definition.isEmpty() ? w.word : w.word + QStringLiteral("      = ") + w.definition,
                lstWords);
            setWordEntry(item, w.id, w.word, w.definition);
        }
    });
}

void frmWords::selectWord()
{
    // Null after removeWordEntry() resets the current entry, which also triggers this method. The
    // fields then keep their text.
    QListWidgetItem* item = lstWords->currentItem();
    if (!item)
        return;
    // The entry keeps its word and definition; the display text is never parsed back.
    txtWord->setText(item->data(WordRole).toString().trimmed());
    txtDefinition->setPlainText(item->data(DefinitionRole).toString().trimmed());
}

// Returns the key of the word, whether it was found or added. The key stays 0 when the operation
// throws before assigning it.
qint32 frmWords::AddWord(qint32 lngCatID, const QString& strWord, const QString& strDefinition)
{
    qint32 key = 0;
    trap(QStringLiteral("frmWords.AddWord(%1, %2)").arg(lngCatID).arg(strWord),
         [&] { key = WordLibrary::FindOrAddWord(m_cn, lngCatID, strWord, strDefinition); });
    return key;
}

// The returned key replaces the one on the list entry, so callers must store it and not go on
// using wordKey. It is 0 on failure.
qint32 frmWords::UpdateWord(qint32 wordKey, qint32 categoryKey, const QString& word,
                            const QString& definition)
{
    qint32 key = 0;
    // The word is filled in last, so a "%1" typed as part of it is not taken for a placeholder by
    // a later arg().
    trap(QStringLiteral("frmWords.UpdateWord(%1, %2, %3)").arg(wordKey).arg(categoryKey).arg(word),
         [&] { key = WordLibrary::UpdateWord(m_cn, wordKey, categoryKey, word, definition); });
    return key;
}

// Asks before writing over a category of the same name. A refusal and a failure both return 0.
qint32 frmWords::AddCategory(const QString& strName, const QString& strDescription, bool blnNumbers)
{
    qint32 key = 0;
    trap(QStringLiteral("frmWords.AddCategory(%1, %2)").arg(strName, strDescription), [&] {
        if (WordLibrary::FindCategory(m_cn, strName)) {
            const auto answer = MsgBox(
                tr("The category name already exists. Would you like to update the existing category?"),
                Prompts::Buttons::YesNo, Prompts::Icon::Question, tr("Add Category"));
            if (answer != Prompts::Answer::Yes) {
                warn(tr("Please specify a unique name!"), tr("Add Category"));
                // Leaves just the lambda, before the write; key is still 0 and AddCategory()
                // returns that.
                return;
            }
        }
        key = WordLibrary::FindOrAddCategory(m_cn, strName, strDescription, blnNumbers);
    });
    return key;
}

qint32 frmWords::UpdateCategory(qint32 lngCategoryID, const QString& strName, const QString& strDescription,
                                bool blnNumbers)
{
    qint32 key = 0;
    // The key fills %1 first, then one arg() call fills the other three together. A name such as
    // "Top %3" therefore stays as typed instead of receiving the description.
    trap(
        QStringLiteral("frmWords.UpdateCategory(%1, %2, %3, %4)")
            .arg(lngCategoryID)
            .arg(strName, strDescription, boolText(blnNumbers)),
        [&] { key = WordLibrary::UpdateCategory(m_cn, lngCategoryID, strName, strDescription, blnNumbers); });
    return key;
}

// Passes on the result of trap(), which removeWordEntry() needs in order to keep the list in step
// with the database.
bool frmWords::DeleteWord(qint32 wordKey)
{
    return trap(QStringLiteral("frmWords.DeleteWord(%1)").arg(wordKey),
                [&] { WordLibrary::DeleteWord(m_cn, wordKey); });
}

// Shared by the Delete button and the Delete key. The key is read from the entry before the entry
// is destroyed.
void frmWords::removeWordEntry(QListWidgetItem* item)
{
    // The entry goes only with its row: after a failed delete the list still tells the truth.
    if (!DeleteWord(item->data(KeyRole).toInt()))
        return;
    // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed.
    delete item;
    // Nothing moves up into the selection, so a stray press deletes nothing more.
    lstWords->setCurrentItem(nullptr);
    lstWords->clearSelection();
}

void frmWords::DeleteCategory(qint32 categoryKey)
{
    trap(QStringLiteral("frmWords.DeleteCategory(%1)").arg(categoryKey),
         [&] { WordLibrary::DeleteCategory(m_cn, categoryKey); });
}

// Adds the word in the fields to the selected category, or rewrites it there, and then brings the
// list in line using the returned key.
void frmWords::cmdAddWord_Click()
{
    const QString title = tr("Add Word");
    const qint32 category = selectedCategoryKey();
    if (category == 0) {
        warn(tr("Please select a category first!"), title);
        return;
    }
    if (txtWord->text().trimmed().isEmpty()) {
        warn(tr("Please type in a word first!"), title);
        return;
    }
    txtWord->setText(upperKeepSharpS(txtWord->text())); // ß keeps its one cell
    // Read back from the field, so the word written is the one shown, including the field's limit
    // of 50 characters.
    const QString word = txtWord->text();
    const QString definition = txtDefinition->toPlainText();
    const qint32 key = AddWord(category, word, definition);
    if (key != 0) {
        // A word the category already held was rewritten: update its entry, never add a twin.
        QListWidgetItem* item = nullptr;
        // Stops at the first entry with this key; item stays null when the word is new to the
        // list.
        for (int i = 0; i < lstWords->count() && !item; ++i)
            if (lstWords->item(i)->data(KeyRole).toInt() == key)
                item = lstWords->item(i);
        // A new entry goes to the end of the list and moves to its sorted place at the next
        // LoadWordsList().
        if (!item)
            item = new QListWidgetItem(lstWords);
        // trim is used just for the test: a definition of nothing but spaces shows the word alone.
        item->setText(definition.trimmed().isEmpty() ? word : word + QStringLiteral("     = ") + definition);
        setWordEntry(item, key, word, definition);
    } else {
        MsgBox(tr("The word: %1 failed to add.").arg(word), Prompts::Buttons::Ok, Prompts::Icon::Critical,
               title);
    }
    txtWord->selectAll();
    txtWord->setFocus();
}

void frmWords::cmdUpdateWord_Click()
{
    QListWidgetItem* item = lstWords->currentItem();
    // An entry can be current without being selected, and that does not count as a choice to
    // update.
    if (!item || !item->isSelected()) {
        warn(tr("Please select a word to update first!"), tr("Kelmora"));
        return;
    }
    const qint32 category = selectedCategoryKey();
    if (category == 0) {
        warn(tr("Please select a category first!"), tr("Kelmora"));
        return;
    }
    // The row comes from the entry's key and the category from the box. Both texts are trimmed
    // here, and again below for the entry's data, so the two agree.
    const qint32 key = UpdateWord(item->data(KeyRole).toInt(), category, txtWord->text().trimmed(),
                                  txtDefinition->toPlainText().trimmed());
    // Nothing was written, so the entry keeps its old text and data and no success message
    // appears.
    if (key == 0)
        return;
    item->setText(txtWord->text() + QStringLiteral(" = ") + txtDefinition->toPlainText());
    setWordEntry(item, key, txtWord->text().trimmed(), txtDefinition->toPlainText().trimmed());
    MsgBox(tr("Word Updated."), Prompts::Buttons::Ok, Prompts::Icon::Information, tr("Kelmora"));
}

// Checks the entry and the category first and asks last, so the question comes up just when the
// deletion can go ahead.
void frmWords::cmdDeleteWord_Click()
{
    QListWidgetItem* item = lstWords->currentItem();
    if (!item || !item->isSelected()) {
        warn(tr("Please select a word from the list first!"), tr("Kelmora"));
        return;
    }
    const qint32 category = selectedCategoryKey();
    if (category == 0) {
        warn(tr("Please select a category first!"), tr("Kelmora"));
        return;
    }
    if (MsgBox(tr("Are you sure you want to delete this word?"), Prompts::Buttons::YesNo,
               Prompts::Icon::Question, tr("Kelmora"))
        != Prompts::Answer::Yes)
        return;
    removeWordEntry(item);
}

void frmWords::cmdAddCategory_Click()
{
    // Takes the text in the box, typed or selected. The description and numbers flag come from
    // their fields as they stand.
    const QString name = cboCategories->currentText().trimmed();
    if (!acceptableName(name, tr("Add Category")))
        return;
    const qint32 key = AddCategory(name, txtDescription->toPlainText(), chkNumbers->isChecked());
    // Selects the new category and loads its words. With key 0 no entry is meant, so the box ends
    // up empty.
    LoadCategoriesList(key);
}

void frmWords::cmdUpdateCategory_Click()
{
    const QString title = tr("Update Category");
    // May be -1 here, but selectedCategoryKey() returns 0 in that case, so the index is valid once
    // the check below has passed.
    const int index = cboCategories->currentIndex();
    const qint32 category = selectedCategoryKey();
    if (category == 0) {
        warn(tr("Please select a category to update!"), title);
        return;
    }
    QString name = cboCategories->currentText();
    // A name stored before names had a limit stays as it is; a new one keeps to it.
    if (name != storedNames.value(index)) {
        name = name.trimmed();
        if (!acceptableName(name, title))
            return;
    }
    const QString description = txtDescription->toPlainText();
    const bool numbers = chkNumbers->isChecked();
    if (UpdateCategory(category, name, description, numbers) != 0) {
        // Keep the entry true to what was written, so reselecting it shows the new values.
        cboCategories->setItemText(index, name);
        storedNames[index] = name;
        lstDescriptions[index] = description;
        lstNumbers[index] = numbers;
        MsgBox(tr("Category Updated."), Prompts::Buttons::Ok, Prompts::Icon::Information, title);
    }
}

// Changes the name in the box alone. The database receives it when cmdUpdateCategory_Click() reads
// the box.
void frmWords::cmdChangeName_Click()
{
    const int index = cboCategories->currentIndex();
    if (selectedCategoryKey() == 0) {
        warn(tr("Please select a category first!"), tr("Change Category Name"));
        return;
    }
    const auto answer = Prompts::instance().input(tr("Please enter new category name:"),
                                                  tr("Change Category Name"), cboCategories->currentText());
    // A cancelled prompt and a blank answer are treated alike: both leave the name unchanged
    // without a message.
    if (!answer || answer->trimmed().isEmpty())
        return;
    if (!acceptableName(answer->trimmed(), tr("Change Category Name")))
        return;
    // The entry and the edit text must end up equal, or selectedCategoryKey() would report no
    // selection.
    cboCategories->setItemText(index, answer->trimmed());
    cboCategories->setEditText(answer->trimmed());
}

void frmWords::cmdDeleteCategory_Click()
{
    const QString title = tr("Delete Category");
    const qint32 category = selectedCategoryKey();
    if (category == 0) {
        warn(tr("Please select a category first!"), title);
        return;
    }
    if (MsgBox(tr("Are you sure you want to delete this category? All words associated with the "
                  "category will be lost also."),
               Prompts::Buttons::YesNo, Prompts::Icon::Question, title)
        != Prompts::Answer::Yes)
        return;
    DeleteCategory(category);
    // Reloads whether or not the deletion worked, so the box follows the database. The fields need
    // their own clearing, because a load without a selection leaves them alone.
    LoadCategoriesList(-1);
    clearCategoryFields();
}

void frmWords::clearCategoryFields()
{
    lstWords->clear();
    txtWord->clear();
    txtDefinition->clear();
    txtDescription->clear();
    chkNumbers->setChecked(false);
}

void frmWords::cmdImport_Click()
{
    // A local with a parent is fine here: exec() blocks until the window closes, and its
    // destructor detaches it from the editor.
    frmImport import(*this, this);
    import.exec();
    // Picks up a category the import added; none is selected afterwards.
    LoadCategoriesList(-1);
}

void frmWords::cmdExport_Click()
{
    QList<WordListEntry> words;
    // Exports the entries held in the list, in the order shown, without querying the database.
    // Word and definition come from the data roles, so the "=" of the display text does not get
    // into the file.
    for (int i = 0; i < lstWords->count(); ++i)
        words.append({lstWords->item(i)->data(WordRole).toString(),
                      lstWords->item(i)->data(DefinitionRole).toString()});
    ExportWordList(cboCategories->currentText(), txtDescription->toPlainText(), words);
}
