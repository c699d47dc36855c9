// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Keeps the windows painted while the word list database waits for a file
/// another program has locked: the busy pointer shows, and nothing the player
/// types, clicks or closes is handled until the wait is over.
namespace BusyWait {
void install();
void uninstall();
} // namespace BusyWait
