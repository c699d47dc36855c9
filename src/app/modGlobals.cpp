// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/modGlobals.h"

// Defines the program's shared settings and a splitter that removes one leading field from a
// string per call.
QString& gConnectionString = CurrentConnectionString();
qint32 gDefaultX = 20;
qint32 gDefaultY = 20;
qint32 gWordMode = 0;

QString SplitFirst(QString& text, const QString& separator)
{
    // An empty separator counts as not found, so the whole text is returned and text is left
    // empty.
    const qsizetype p = separator.isEmpty() ? -1 : text.indexOf(separator, 0, Qt::CaseSensitive);
    if (p < 0) {
        QString all = text;
        text.clear();
        return all;
    }
    QString first = text.left(p);
    text = text.mid(p + 1);
    return first;
}
