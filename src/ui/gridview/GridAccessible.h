#pragma once

class QAccessibleEvent;

/// Lets screen readers ask the grid's front surface about its cursor and
/// selection. Safe to call more than once.
void installGridAccessibility();

/// Where the grid's change events go. Without a listener they go to Qt's
/// accessibility, which passes them on only while a screen reader listens;
/// a listener (tests install one) hears every event.
using GridAccessibilityListener = void (*)(QAccessibleEvent* event);
void setGridAccessibilityListener(GridAccessibilityListener listener);
void sendGridAccessibilityEvent(QAccessibleEvent* event);
/// True when a sent event would reach anyone.
bool gridAccessibilityHeard();
