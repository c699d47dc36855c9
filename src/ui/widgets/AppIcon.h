// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

/// The game's icon, drawn in code so the window icon and the installed PNG
/// sizes come from one picture (data/kelmora.svg is the same design).
namespace AppIcon {
QImage render(int size);
QIcon icon();
}
