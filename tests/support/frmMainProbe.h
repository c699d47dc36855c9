// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's insides for tests: its controls and actions by object
// name, and the little state that is no single control (header only).

#include "app/frmMain.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtGlobal>

/// The one child of the main window of type T called name; the test program
/// stops when there is none or more than one, so a renamed control shows at once.
template <class T>
T* control(const frmMain& w, const char* name)
{
    const QList<T*> found = w.findChildren<T*>(QLatin1StringView(name));
    if (found.size() != 1)
        qFatal("frmMain has %d children of type %s named %s", int(found.size()),
               T::staticMetaObject.className(), name);
    return found.constFirst();
}

/// What the main window keeps that no findChild reaches.
class frmMainProbe {
public:
    /// The grid's back buffer.
    static QImage& Picture2(frmMain& w) { return w.Picture2; }
    /// The selection line the grid draws.
    static const QLineF& Line1(const frmMain& w) { return w.Line1; }
    /// The three decoration pictures of the band.
    static const QList<QWidget*>& Image1(const frmMain& w) { return w.Image1; }
    /// The Categories menu's entries, placeholder included.
    static const QList<QAction*>& mnuCategory(const frmMain& w) { return w.mnuCategory; }
    /// Each entry's Numbers flag, "True" or "False".
    static const QStringList& mnuCategoryNumbers(const frmMain& w) { return w.mnuCategoryNumbers; }
    /// The word list's guards: set only while the program itself changes ticks.
    static bool LoadingLists(const frmMain& w) { return w.LoadingLists; }
    static bool UntickingInCode(const frmMain& w) { return w.UntickingInCode; }
};
