// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractItemView;
class QAccessibleEvent;
class QLabel;
class QLineEdit;
class QWidget;

/// Where the game's own accessibility events go. Without a listener they go
/// to Qt's accessibility, which passes them on only while a screen reader
/// listens; a listener (tests install one) hears every event.
using AccessibleEventListener = void (*)(QAccessibleEvent* event);
void setAccessibleEventListener(AccessibleEventListener listener);
void sendAccessibleEvent(QAccessibleEvent* event);
/// True when a sent event would reach anyone.
bool accessibleEventsHeard();

/// Says a short text to a screen reader, politely. Qt 6.4 has no announcement
/// event; the text is told through notify(), spoken once.
void announce(QWidget* where, const QString& text);

/// Tells a screen reader a text through a notification of where's window,
/// shown anew for each text (Orca speaks a notification as it appears).
/// Texts told in one turn of the event loop are shown together, once.
/// Nothing a sighted player sees changes.
void notify(QWidget* where, const QString& text);
/// What the notification of window tells now (tests read it).
QString notified(const QWidget* window);

/// The one attribute run of a text without attributes: the whole text.
QString wholeTextRun(int length, int offset, int* startOffset, int* endOffset);

/// Names the controls Qt leaves unnamed (the scroll bars of every scroll
/// area, button boxes) as they are first shown. Safe to call more than once.
void installAccessibleNaming();

/// A label whose fixed accessible name says what it shows, and whose text
/// (the clock's seconds) is read through the accessible text and value
/// instead of renaming it on every change. Call before the label is shown.
void nameLabelWithValue(QLabel* label, const QString& name);

/// Makes a reader read a one-column list's current entry as the list gets
/// the keyboard focus, not only the list itself.
void readCurrentEntryOnFocus(QAbstractItemView* list);

/// Gives a line edit an accessible text with one attribute run over the
/// whole text, so a reader reads its whole number ("20", not "2").
void readWholeText(QLineEdit* box);
