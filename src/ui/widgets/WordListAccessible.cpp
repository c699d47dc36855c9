// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WordListAccessible.h"

#include <QAccessible>
#include <QHash>
#include <QListWidget>
#include <QPointer>

namespace {
const char* const kRoleProperty = "kelmoraNotTickableRole";
bool creatingOwn = false;

/// An entry with no tick to tell: Qt's own entry, without its check states.
class UntickableEntry : public QAccessibleInterface {
public:
    UntickableEntry(QAccessibleInterface* list, QAccessible::Id entry)
        : m_list(list)
        , m_entry(entry)
    {
    }
    // Qt's entry goes when the list's rows change; this one reads through its id.
    QAccessibleInterface* own() const { return QAccessible::accessibleInterface(m_entry); }
    QAccessible::Id ownId() const { return m_entry; }

    bool isValid() const override { return own() && own()->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return own() ? own()->window() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_list; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return own() ? own()->text(t) : QString(); }
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (own())
            own()->setText(t, text);
    }
    QRect rect() const override { return own() ? own()->rect() : QRect(); }
    QAccessible::Role role() const override { return own() ? own()->role() : QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State st = own() ? own()->state() : QAccessible::State();
        st.checked = false;
        st.checkable = false;
        st.checkStateMixed = false;
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return own() && t == QAccessible::TableCellInterface ? own()->interface_cast(t) : nullptr;
    }

private:
    QAccessibleInterface* m_list;
    QAccessible::Id m_entry;
};

/// Qt's own list, handing out the untickable entries in place of Qt's.
class WordList : public QAccessibleInterface {
public:
    WordList(QListWidget* list, QAccessibleInterface* own)
        : m_widget(list)
        , m_own(QAccessible::uniqueId(own))
    {
    }
    ~WordList() override
    {
        for (QAccessible::Id id : std::as_const(m_entries))
            QAccessible::deleteAccessibleInterface(id);
        if (own())
            QAccessible::deleteAccessibleInterface(m_own);
    }
    QAccessibleInterface* own() const { return QAccessible::accessibleInterface(m_own); }

    bool isValid() const override { return m_widget && own() && own()->isValid(); }
    QObject* object() const override { return m_widget; }
    QWindow* window() const override { return own()->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return own()->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return ours(own()->focusChild()); }
    QAccessibleInterface* childAt(int x, int y) const override { return ours(own()->childAt(x, y)); }
    QAccessibleInterface* parent() const override { return own()->parent(); }
    QAccessibleInterface* child(int index) const override { return ours(own()->child(index)); }
    int childCount() const override { return own()->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return own()->indexOfChild(QAccessible::accessibleInterface(it.key()));
        return own()->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return own()->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { own()->setText(t, text); }
    QRect rect() const override { return own()->rect(); }
    QAccessible::Role role() const override { return own()->role(); }
    QAccessible::State state() const override { return own()->state(); }
    QColor foregroundColor() const override { return own()->foregroundColor(); }
    QColor backgroundColor() const override { return own()->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType t) override { return own()->interface_cast(t); }
    void virtual_hook(int id, void* data) override { own()->virtual_hook(id, data); }

private:
    /// Qt's entry, or ours in its place when it has no tick to tell.
    QAccessibleInterface* ours(QAccessibleInterface* entry) const
    {
        if (!entry || !m_widget || !entry->tableCellInterface())
            return entry;
        const QListWidgetItem* item = m_widget->item(entry->tableCellInterface()->rowIndex());
        const int role = m_widget->property(kRoleProperty).toInt();
        if (!item || !item->data(role).toBool())
            return entry;
        const QAccessible::Id key = QAccessible::uniqueId(entry);
        // Entries Qt has let go of take ours with them.
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (QAccessible::accessibleInterface(it.key()))
                ++it;
            else {
                QAccessible::deleteAccessibleInterface(it.value());
                it = m_entries.erase(it);
            }
        }
        if (const QAccessible::Id id = m_entries.value(key))
            return QAccessible::accessibleInterface(id);
        auto* mine = new UntickableEntry(const_cast<WordList*>(this), key);
        m_entries.insert(key, QAccessible::registerAccessibleInterface(mine));
        return mine;
    }

    QPointer<QListWidget> m_widget;
    QAccessible::Id m_own;
    mutable QHash<QAccessible::Id, QAccessible::Id> m_entries;
};

QAccessibleInterface* wordListFactory(const QString& className, QObject* object)
{
    auto* list = qobject_cast<QListWidget*>(object);
    if (creatingOwn || className != QLatin1String("QListWidget") || !list
        || !list->property(kRoleProperty).isValid())
        return nullptr;
    // Qt's own interface first; the cache then holds ours for the list.
    creatingOwn = true;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(list);
    creatingOwn = false;
    return own ? new WordList(list, own) : nullptr;
}
} // namespace

void useWordListAccessible(QListWidget* list, int notTickableRole)
{
    static const bool installed = [] {
        QAccessible::installFactory(wordListFactory);
        return true;
    }();
    Q_UNUSED(installed);
    list->setProperty(kRoleProperty, notTickableRole);
    // An interface made before this one is Qt's own: it goes, and ours is made when asked for.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(list);
    if (made && !dynamic_cast<WordList*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
