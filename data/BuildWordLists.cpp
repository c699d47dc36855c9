// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the shipped word list database from the word list files in data/.
// Usage: kelmora_buildwordlists OUTPUT [--numbers] FILE... (password from
// the environment variable KELMORA_DB_PASSWORD).
//
// The same word lists give the same bytes: SQLCipher draws the file's salt
// and every page's IV from OpenSSL's random source, which this tool (and only
// this tool) replaces with a stream seeded from the word lists themselves.
// The shipped library's password is a public build option, so a salt anyone
// can compute costs no secrecy; a player's own database is written by the
// game, which keeps OpenSSL's real randomness.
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

// RAND_METHOD is the one hook SQLCipher 3's RAND_bytes still honours in OpenSSL 3.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

// SHA-256 of the seed and a block counter, block after block.
struct SeededStream {
    std::array<unsigned char, 32> seed{};
    quint64 block = 0;
    std::array<unsigned char, 32> out{};
    size_t used = out.size();
} g_stream;

int streamBytes(unsigned char* buf, int num)
{
    while (num > 0) {
        if (g_stream.used == g_stream.out.size()) {
            unsigned char in[40];
            std::memcpy(in, g_stream.seed.data(), 32);
            for (int i = 0; i < 8; ++i)
                in[32 + i] = static_cast<unsigned char>(g_stream.block >> (8 * (7 - i)));
            ++g_stream.block;
            if (EVP_Digest(in, sizeof in, g_stream.out.data(), nullptr, EVP_sha256(), nullptr) != 1)
                return 0;
            g_stream.used = 0;
        }
        const size_t n = std::min(size_t(num), g_stream.out.size() - g_stream.used);
        std::memcpy(buf, g_stream.out.data() + g_stream.used, n);
        g_stream.used += n;
        buf += n;
        num -= int(n);
    }
    return 1;
}
// Entropy offered from outside would make the output depend on it: ignored.
int streamSeed(const void*, int) { return 1; }
int streamAdd(const void*, int, double) { return 1; }
int streamStatus() { return 1; }

const RAND_METHOD g_streamMethod = {streamSeed, streamBytes, nullptr, streamAdd, streamBytes, streamStatus};

// The seed: every argument in order and every word list file's bytes.
void useSeededRandom(const QStringList& args)
{
    QByteArray all;
    for (const QString& a : args) {
        QByteArray part = a.startsWith(QStringLiteral("--")) ? a.toUtf8() : QByteArray();
        if (part.isEmpty()) {
            QFile f(a);
            if (!f.open(QIODevice::ReadOnly))
                throw AppError(AppError::FileAccess, QStringLiteral("Cannot read %1").arg(a));
            part = f.readAll();
        }
        all += QByteArray::number(part.size()) + ':' + part;
    }
    if (EVP_Digest(all.constData(), size_t(all.size()), g_stream.seed.data(), nullptr, EVP_sha256(), nullptr)
            != 1
        || RAND_set_rand_method(&g_streamMethod) != 1)
        throw AppError(AppError::InvalidArgument, QStringLiteral("Cannot seed the random source"));
}

} // namespace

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
        useSeededRandom(args.mid(1));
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
