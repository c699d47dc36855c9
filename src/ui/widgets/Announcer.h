// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleEvent;
class QLabel;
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
/// event, so the text becomes the window's accessible description and its
/// change is sent, as a live region would; a later Qt can send the real
/// announcement here instead.
void announce(QWidget* where, const QString& text);

/// Names the controls Qt leaves unnamed (the scroll bars of every scroll
/// area, button boxes) as they are first shown. Safe to call more than once.
void installAccessibleNaming();

/// A label whose fixed accessible name says what it shows, and whose text
/// (the clock's seconds) is read through the accessible text and value
/// instead of renaming it on every change. Call before the label is shown.
void nameLabelWithValue(QLabel* label, const QString& name);
