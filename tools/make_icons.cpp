// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the icon's PNG sizes for installation: make_icons <folder>.
#include "widgets/AppIcon.h"

#include <QDir>
#include <QGuiApplication>

// Renders each icon size separately and exits with 1 at the first failed save, leaving earlier
// files in place.
int main(int argc, char** argv)
{
    // Must come before the application object, which reads it; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int s : {16, 32, 48, 64, 128, 256}) {
        // One arg fills both marks: 48 gives 48x48/apps.
        const QString dir = out.filePath(QStringLiteral("%1x%1/apps").arg(s));
        QDir().mkpath(dir);
        if (!AppIcon::render(s).save(QDir(dir).filePath(QStringLiteral("kelmora.png"))))
            return 1;
    }
    return 0;
}
