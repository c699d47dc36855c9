// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QListWidget;

/// Gives the list the accessible interface of a word list: an entry whose
/// data under notTickableRole is true reads with no tick state (Qt reports the
/// tick it shows), so its own description alone tells what it is. Everything
/// else is Qt's own list.
void useWordListAccessible(QListWidget* list, int notTickableRole);
