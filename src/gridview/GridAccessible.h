#pragma once

/// Lets screen readers ask the grid's front surface about its cursor and
/// selection. Safe to call more than once.
void installGridAccessibility();
