// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Announcer.h"

#include "platform/Logging.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>

// Makes the program's widgets speak to screen readers: it names controls, swaps in accessible
// interfaces of its own and sends announcements. installAccessibleNaming sets up an
// application-wide event filter, a message handler and the factories that Qt asks for an
// interface. A label or line edit opts in through a dynamic property that its factory looks for.
// Announcements go through one hidden child widget per window, whose text becomes its accessible
// name. Events raised here pass through sendAccessibleEvent, which hands them to an installed
// listener instead of Qt. wholeTextRun serves both text interfaces.
QString wholeTextRun(int length, int offset, int* startOffset, int* endOffset)
{
    // One run over the whole text: an empty run makes a reader cut a line's last letter.
    (void)offset;
    *startOffset = 0;
    *endOffset = std::max(0, length);
    return {};
}

namespace {

// Holds the one listener of the program. Null means that events go to Qt.
AccessibleEventListener& listenerSlot()
{
    static AccessibleEventListener listener = nullptr;
    return listener;
}

/// Gives a name to what Qt builds unnamed inside other controls.
class Namer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application and sees a flood of events, so the cheap type test
        // comes first. Polish arrives before a widget is first shown, when its class and
        // orientation are settled. The type test also makes the static_cast below valid.
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            // A name that was set elsewhere is kept.
            if (w->accessibleName().isEmpty()) {
                if (auto* bar = qobject_cast<QScrollBar*>(w))
                    bar->setAccessibleName(
                        bar->orientation() == Qt::Vertical
                            ? QCoreApplication::translate("Announcer", "Vertical scroll bar")
                            : QCoreApplication::translate("Announcer", "Horizontal scroll bar"));
                else if (qobject_cast<QDialogButtonBox*>(w))
                    w->setAccessibleName(QCoreApplication::translate("Announcer", "Buttons"));
            }
        }
        // The base returns false, so the event still reaches the widget.
        return QObject::eventFilter(watched, event);
    }
};

/// A plain line between parts of a window is a separator, not an unnamed frame.
QAccessibleInterface* lineFactory(const QString& className, QObject* object)
{
    // Returning null passes the object on to the next factory, so boxed frames keep Qt's own
    // interface.
    if (className != QLatin1String("QFrame") || !object || !object->isWidgetType())
        return nullptr;
    auto* frame = static_cast<QFrame*>(object);
    if (frame->frameShape() != QFrame::HLine && frame->frameShape() != QFrame::VLine)
        return nullptr;
    return new QAccessibleWidget(frame, QAccessible::Separator);
}

// The property that nameLabelWithValue sets and valueLabelFactory looks for; both must use the
// same key.
constexpr char kValueLabel[] = "kelmoraValueLabel";

/// A label read as a named value: the name stays, the text is the value.
class ValueLabelAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleValueInterface {
public:
    explicit ValueLabelAccessible(QLabel* l)
        : QAccessibleWidget(l, QAccessible::StaticText)
    {
    }
    QString shown() const { return static_cast<const QLabel*>(widget())->text(); }

    // Only the value is replaced. The name still comes from the base, which uses the accessible
    // name given in nameLabelWithValue.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    // The interfaces are separate base classes at different addresses inside the object. The cast
    // must pick the right one before it becomes a void pointer, or the caller would use the wrong
    // function table.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // A label has neither selection nor cursor, so these members report nothing selected and
    // ignore requests to change it.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        // The start is limited first because it is the lower bound for the end. A negative end
        // means the end of the text. With "12", the range 1 to 9 gives "2", and 5 to -1 gives an
        // empty string.
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return wholeTextRun(characterCount(), offset, startOffset, endOffset);
    }

    // Text that is not a plain number counts as 0: "12" gives 12, while "1:30" gives 0. The Value
    // text still carries what is shown.
    QVariant currentValue() const override { return shown().toDouble(); }
    void setCurrentValue(const QVariant&) override { }
    // An invalid variant says that there is no upper limit.
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }
};

// The property that readWholeText sets and wholeTextFactory looks for.
constexpr char kWholeText[] = "kelmoraWholeText";

/// A line edit read as Qt reads one, but with one attribute run over its
/// whole text: Qt's own gives an empty run, and a reader drops the last digit.
class WholeLineEditAccessible : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit WholeLineEditAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    // With another echo mode the reader gets what the box displays, such as mask characters, and
    // not the text behind it.
    QString shown() const
    {
        return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText();
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.editable = !box()->isReadOnly();
        st.readOnly = box()->isReadOnly();
        st.selectableText = true;
        st.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        return st;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so index 0 is the only one that can be answered;
        // other indexes report an empty range.
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = *startOffset + int(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // Accessibility passes a start and an end, Qt's line edit wants a start and a length: 2 to
        // 5 becomes start 2, length 3.
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override
    {
        const QString all = shown();
        const QFontMetrics fm(box()->font());
        const QRect inside = box()->contentsRect();
        // The character starts after the width of the text before it. At the end of the text there
        // is no character to measure, so the rectangle there has no width.
        const int x = inside.left() + fm.horizontalAdvance(all.left(offset));
        const int w = offset < all.size() ? fm.horizontalAdvance(all.at(offset)) : 0;
        // Rectangles are reported in screen coordinates; offsetAtPoint maps the other way for the
        // same reason.
        return QRect(box()->mapToGlobal(QPoint(x, inside.top())), QSize(w, inside.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return wholeTextRun(characterCount(), offset, startOffset, endOffset);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->del();
    }
    void insertText(int offset, const QString& text) override
    {
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // insert() replaces the selected text, so selecting the range first makes this a single
        // replacement.
        box()->setSelection(startOffset, endOffset - startOffset);
        box()->insert(text);
    }
};

QAccessibleInterface* wholeTextFactory(const QString& className, QObject* object)
{
    // The property test limits this to boxes passed to readWholeText; other line edits fall
    // through to Qt's interface.
    if (className == QLatin1String("QLineEdit") && object && object->property(kWholeText).toBool())
        return new WholeLineEditAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

/// Tells the current entry as its list gets the focus.
class EntryReader : public QObject {
public:
    // Being a child of the list, the reader is destroyed with it, so the plain pointer does not
    // outlive its target.
    explicit EntryReader(QAbstractItemView* list)
        : QObject(list)
        , list(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After Qt's own focus event for the list, which would otherwise come last.
        if (watched == list && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { tellCurrent(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void tellCurrent()
    {
        const QModelIndex current = list->currentIndex();
        // By the time the timer fires the focus may have moved on, and an empty list has no
        // current entry to tell.
        if (!list->hasFocus() || !current.isValid() || !accessibleEventsHeard())
            return;
        QAccessibleEvent e(list, QAccessible::Focus);
        // The row serves as the child index, which fits a list of one column: the third entry is
        // child 2.
        e.setChild(current.row());
        sendAccessibleEvent(&e);
    }
    QAbstractItemView* list;
};

/// The hidden notification a window's announcements are told through: a
/// reader speaks a notification as it is shown.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("kelmoraNotice"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // It has no area, takes no focus and lets the mouse through, so the player does not notice
        // it although it counts as shown.
        setFixedSize(0, 0);
    }
    QString text;
    /// Shown in this turn of the event loop: a reader has not read it yet.
    bool fresh = false;
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        // The announcement itself is the widget's name, so showing the widget is enough for its
        // text to be read.
        if (t == QAccessible::Name)
            return static_cast<const Notice*>(widget())->text;
        if (t == QAccessible::Description)
            return {};
        return QAccessibleWidget::text(t);
    }
};

Notice* noticeOf(const QWidget* window)
{
    if (!window)
        return nullptr;
    // Looks at direct children only, so a caller passes the window itself and not a widget inside
    // it. Notice declares no Q_OBJECT, so qobject_cast could not tell it from a plain QWidget;
    // dynamic_cast can.
    for (QObject* child : window->children())
        if (auto* notice = dynamic_cast<Notice*>(child))
            return notice;
    return nullptr;
}

QAccessibleInterface* noticeFactory(const QString& className, QObject* object)
{
    // Without Q_OBJECT a Notice reports the class name "QWidget". The object name sorts out other
    // widgets cheaply, and the cast then confirms the type.
    if (className == QLatin1String("QWidget") && object
        && object->objectName() == QLatin1String("kelmoraNotice") && dynamic_cast<Notice*>(object))
        return new NoticeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

QAccessibleInterface* valueLabelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && object && object->property(kValueLabel).toBool())
        return new ValueLabelAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

} // namespace

void nameLabelWithValue(QLabel* label, const QString& name)
{
    installAccessibleNaming();
    // The property is set before the query below: if no interface exists yet, that query already
    // creates the right one through valueLabelFactory.
    label->setProperty(kValueLabel, true);
    // Setting the label's text may already have made Qt's own interface for it.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    // Qt keeps one interface per object and would go on using the old one. Once it is deleted, the
    // next query asks the factories again and they find the property.
    if (made && !dynamic_cast<ValueLabelAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    label->setAccessibleName(name);
}

// Replaces the earlier listener; null sends events to Qt again.
void setAccessibleEventListener(AccessibleEventListener listener) { listenerSlot() = listener; }

// Lets callers skip building an event that neither a listener nor an assistive tool would receive.
bool accessibleEventsHeard() { return listenerSlot() != nullptr || QAccessible::isActive(); }

void sendAccessibleEvent(QAccessibleEvent* event)
{
    // A listener takes the place of Qt, so the event is not delivered twice. It also gets value
    // changes that the test below would drop.
    if (AccessibleEventListener listener = listenerSlot()) {
        listener(event);
        return;
    }
    // Qt's bridge has nothing to send for a value change without a value.
    if (event->type() == QAccessible::ValueChanged) {
        // ValueLabelAccessible passes this test because its interface_cast offers a value
        // interface.
        QAccessibleInterface* i = event->accessibleInterface();
        if (!i || !i->valueInterface())
            return;
    }
    QAccessible::updateAccessibility(event);
}

QString notified(const QWidget* window)
{
    const Notice* notice = noticeOf(window);
    return notice ? notice->text : QString();
}

void notify(QWidget* where, const QString& text)
{
    // An empty text leaves the last announcement in place, so notified() still returns it.
    if (!where || text.isEmpty())
        return;
    installAccessibleNaming();
    // Announcements from different controls of a window share the one notice of that window, which
    // is created on first use.
    QWidget* window = where->window();
    Notice* notice = noticeOf(window);
    if (!notice)
        notice = new Notice(window);
    if (notice->fresh) {
        // A reader reads a notification's text only after this turn: a second one shown now
        // would be read twice with the last text, so the texts of one turn are told together.
        const QChar last = notice->text.isEmpty() ? QChar() : notice->text.back();
        // A full stop is added only where the earlier text has no end mark: "Saved" and "Next
        // game" become "Saved. Next game", while "Done!" and "Next game" become "Done! Next game".
        const bool ended = last == u'.' || last == u'!' || last == u'?';
        notice->text += (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + text;
        return;
    }
    // Shown anew for each text: a reader speaks a notification when it appears.
    notice->hide();
    // The text is replaced while the notice is hidden, so the show that follows already carries
    // the new text.
    notice->text = text;
    notice->show();
    notice->fresh = true;
    // Ends the joining of texts once control is back in the event loop. The notice is the context,
    // so the timer does nothing if the window has been destroyed.
    QTimer::singleShot(0, notice, [notice] { notice->fresh = false; });
    // A listener is told explicitly, because the event Qt raises for show() does not pass through
    // sendAccessibleEvent.
    if (listenerSlot()) {
        QAccessibleEvent e(notice, QAccessible::ObjectShow);
        sendAccessibleEvent(&e);
    }
}

void announce(QWidget* where, const QString& text) { notify(where, text); }

namespace {

// The handler that was in place before lateReaderMessages, which passes other messages on to it.
QtMessageHandler& nextHandler()
{
    static QtMessageHandler next = nullptr;
    return next;
}

/// Qt's bridge waits 100 ms for a screen reader to pass on each key and,
/// when it is late, delivers the key itself with a warning, and warns again
/// when the late answer comes: the key is not lost, so both are debug lines of ours.
void lateReaderMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Both the level and the start of the text must match, so other warnings keep their level.
    if (type == QtWarningMsg
        && (message.startsWith(QLatin1String("QSpiApplication::keyEventError"))
            || message.startsWith(QLatin1String("QSpiApplication::notifyKeyboardListenerCallback")))) {
        qCDebug(lcUi) << "a screen reader answered a key late:" << message;
        return;
    }
    if (QtMessageHandler next = nextHandler())
        next(type, context, message);
    else
        qt_message_output(type, context, message);
}

} // namespace

void installAccessibleNaming()
{
    static Namer* namer = nullptr;
    // Callers may ask repeatedly, but the setup is done once, since a second round would install
    // the factories again. Without an application nothing is recorded, so a later call can still
    // do it.
    if (namer || !qApp)
        return;
    // Once the start is over: the program's own start handler is put back after the application is made.
    QTimer::singleShot(0, qApp, [] { nextHandler() = qInstallMessageHandler(lateReaderMessages); });
    namer = new Namer(qApp);
    qApp->installEventFilter(namer);
    // Qt asks the factory added last first, so these come before the ones Qt installed at the
    // start and can take over labels and line edits.
    QAccessible::installFactory(lineFactory);
    QAccessible::installFactory(valueLabelFactory);
    QAccessible::installFactory(noticeFactory);
    QAccessible::installFactory(wholeTextFactory);
}

void readCurrentEntryOnFocus(QAbstractItemView* list)
{
    // The mark keeps a second call from adding a second reader, which would tell the entry twice
    // on each focus.
    if (!list || list->property("kelmoraEntryReader").toBool())
        return;
    list->setProperty("kelmoraEntryReader", true);
    new EntryReader(list); // owned by the list
}

void readWholeText(QLineEdit* box)
{
    // The factory has to be installed before the query below, or Qt's own interface would be made
    // for the box.
    installAccessibleNaming();
    box->setProperty(kWholeText, true);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    // As for labels, an interface made earlier is dropped so that the next query builds one for
    // the marked box; one of the right type is kept.
    if (made && !dynamic_cast<WholeLineEditAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
