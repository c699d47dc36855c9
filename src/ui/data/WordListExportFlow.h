// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/WordListFile.h"

#include <QList>
#include <QString>

/// The editor's export: asks for a file, writes the category line and one
/// line per word, and tells the player. Every failure, a cancelled dialog
/// included, is logged and reported as "The word list was not exported.";
/// the old file is then left as it was. True when the file was written.
bool ExportWordList(const QString& categoryName, const QString& description,
                    const QList<WordListEntry>& words);
