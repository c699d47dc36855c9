// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

std::optional<QString> QtFileDialogs::openFile(const QString& title, const QString& filter,
                                               const QString& folder)
{
    const QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QString> QtFileDialogs::saveFile(const QString& title, const QString& filter,
                                               const QString& suggestedName)
{
    const QString f =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedName, filter);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<qint32> QtColourChooser::choose()
{
    const QColor c = QColorDialog::getColor(Qt::white, QApplication::activeWindow());
    if (!c.isValid())
        return std::nullopt;
    return bgrFromColor(c);
}

QColor colorFromBgr(qint32 bgr)
{
    const auto v = static_cast<quint32>(bgr);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 bgrFromColor(const QColor& color)
{
    return qint32(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}
