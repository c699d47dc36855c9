// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Upper case one character for one, as the grid needs it: each letter takes
/// one cell, so "ß" stays "ß" (QString::toUpper makes it "SS") and no other
/// letter turns into two either. Umlauts become Ä, Ö, Ü.
QString upperKeepSharpS(const QString& text);
