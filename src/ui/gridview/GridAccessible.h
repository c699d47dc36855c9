// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleEvent;

/// Lets screen readers ask the grid's front surface about its cursor and
/// selection, and read its letters as text. Safe to call more than once.
void installGridAccessibility();

/// Where the grid's change events go (see sendAccessibleEvent in
/// widgets/Announcer.h, which these hand on to).
using GridAccessibilityListener = void (*)(QAccessibleEvent* event);
void setGridAccessibilityListener(GridAccessibilityListener listener);
void sendGridAccessibilityEvent(QAccessibleEvent* event);
/// True when a sent event would reach anyone.
bool gridAccessibilityHeard();
