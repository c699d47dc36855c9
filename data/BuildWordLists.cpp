// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the shipped word list database from the word list files in data/.
// Usage: kelmora_buildwordlists OUTPUT [--numbers] FILE... (password from
// the environment variable KELMORA_DB_PASSWORD).
#include "data/Schema.h"
#include "data/WordLibrary.h"
#include "data/WordListFile.h"
#include "platform/AppError.h"
#include "platform/Connection.h"
#include "platform/DatabaseLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: kelmora_buildwordlists OUTPUT [--numbers] FILE...\n");
        return 2;
    }
    const QString password = qEnvironmentVariable("KELMORA_DB_PASSWORD");
    if (password.isEmpty()) {
        std::fprintf(stderr, "kelmora_buildwordlists: KELMORA_DB_PASSWORD is not set\n");
        return 2;
    }
    const QString output = QFileInfo(args.first()).absoluteFilePath();
    try {
        QTemporaryDir work(QFileInfo(output).absolutePath() + QStringLiteral("/.wordlists-XXXXXX"));
        if (!work.isValid())
            throw AppError(AppError::FileAccess,
                           QStringLiteral("Cannot create a work folder beside %1").arg(output));
        int categories = 0;
        {
            Connection cn;
            cn.Create(BuildConnectionString(work.path(), password));
            Schema::create(cn);
            bool numbers = false;
            for (const QString& a : args.mid(1)) {
                if (a == QStringLiteral("--numbers")) {
                    numbers = true;
                    continue;
                }
                const WordListFile file = WordListFile::read(a, QStringLiteral(";"), true);
                if (file.categoryName.isEmpty() || file.words.isEmpty())
                    throw AppError(AppError::InvalidArgument,
                                   QStringLiteral("%1 holds no category or no words").arg(a));
                WordLibrary::ImportWordList(cn, file, numbers);
                numbers = false;
                ++categories;
            }
            cn.Close();
        }
        // Closing the last handle folds the write-ahead log into the file itself.
        Connection::releaseIdleHandles();
        const QString built = QDir(work.path()).filePath(QStringLiteral("WordLists.sdb"));
        const QString part = output + QStringLiteral(".part");
        QFile::remove(part);
        if (!QFile::copy(built, part))
            throw AppError(AppError::FileAccess, QStringLiteral("Cannot write %1").arg(part));
        QFile::remove(output);
        if (!QFile::rename(part, output))
            throw AppError(AppError::FileAccess, QStringLiteral("Cannot write %1").arg(output));
        std::printf("kelmora_buildwordlists: %d categories into %s\n", categories,
                    QFile::encodeName(QDir::toNativeSeparators(output)).constData());
    } catch (const AppError& e) {
        std::fprintf(stderr, "kelmora_buildwordlists: %s\n", e.what());
        return 1;
    }
    return 0;
}
