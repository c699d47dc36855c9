// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Connection.h"

#include "platform/AppError.h"
#include "platform/Logging.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringView>
#include <QThread>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

#ifndef SQLITE_HAS_CODEC
#error "The word list database needs SQLCipher (SQLITE_HAS_CODEC)"
#endif

namespace {

// Gives the program its encrypted word list database. A Connection turns its string into a file
// and a password, takes a keyed handle from the idle pool or opens one, and hands it back on
// Close. Record sets reach the same handle through a shared HandleRef, so closing the connection
// cuts them off too. They read their rows into memory on opening and write changes back by the
// engine's row number. The pool has no lock and must be used from one thread; a background worker
// only runs openHandle, whose shared state is atomic or guarded by the key cache's mutex.
const QString kSource = QStringLiteral("Database");
const QString kMarker = QStringLiteral("\\WordLists.sdb;JET OLEDB:Database Password=");
const QString kDataSource = QStringLiteral("Data Source=");

// Atomic because a worker in openHandle may count while another thread opens a file or reads the
// total.
std::atomic<qint64> g_keyDerivations{0};

QString shown(const QString& file) { return QDir::toNativeSeparators(file); }

/// The folder of a database file: what a trace names, never the connection string.
QString folderOf(const QString& file) { return shown(QFileInfo(file).absolutePath()); }

// Receives the statement text with its ? marks, so bound values do not reach the trace.
void traceStatementFailure(const QString& sql, const QString& why)
{
    qCDebug(lcDb).noquote() << "statement failed:" << sql << "--" << why;
}

[[noreturn]] void fail(const QString& text, qint32 number = AppError::Database)
{
    throw AppError(number, text, kSource);
}

/// A clear text for an engine failure on a file; never carries the password.
[[noreturn]] void failEngine(sqlite3* db, int rc, const QString& file, const QString& sql = {})
{
    // The message belongs to the handle and changes with its next call, so it is copied before
    // anything else; without a handle only the code's general text is available.
    const QString engine = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    QString text;
    // The low byte is the primary code. An extended code such as 517 (SQLITE_BUSY_SNAPSHOT) gives
    // 517 & 0xff = 5, which is SQLITE_BUSY.
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        text = QStringLiteral("The word list database %1 cannot be read: the password is wrong "
                              "or the file is not a word list database.")
                   .arg(shown(file));
        break;
    case SQLITE_CORRUPT:
        text = QStringLiteral("The word list database %1 is damaged (%2).").arg(shown(file), engine);
        break;
    case SQLITE_READONLY:
        text = QStringLiteral("The word list database %1 is read-only, so the change was not saved.")
                   .arg(shown(file));
        break;
    // The engine gives one code for several causes, so the file system is asked: first whether the
    // file can be read, then whether its folder can be written, as the engine keeps its journal
    // files beside the database.
    case SQLITE_CANTOPEN: {
        const QFileInfo info(file);
        if (info.exists() && !info.isReadable())
            text = QStringLiteral("The word list database %1 cannot be opened: reading it is not allowed.")
                       .arg(shown(file));
        else if (!QFileInfo(info.absolutePath()).isWritable())
            text = QStringLiteral("The word list database %1 cannot be opened: its folder does not "
                                  "allow changes, which the database needs.")
                       .arg(shown(file));
        else
            text =
                QStringLiteral("The word list database %1 cannot be opened (%2).").arg(shown(file), engine);
        break;
    }
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        text = QStringLiteral("The word list database %1 is busy in another window or program.")
                   .arg(shown(file));
        break;
    case SQLITE_FULL:
        text = QStringLiteral("The disk holding the word list database %1 is full.").arg(shown(file));
        break;
    default:
        text = QStringLiteral("The word list database %1 reported an error: %2.").arg(shown(file), engine);
        break;
    }
    if (!sql.isEmpty()) {
        traceStatementFailure(sql, engine);
        // The message takes at most 300 characters of the statement, while the trace above has it
        // whole.
        text += QStringLiteral(" Statement: %1").arg(sql.left(300));
    }
    fail(text);
}

/// Case-insensitive ordering that also folds non-ASCII letters ("é" with "É").
int foldedCompare(void*, int n1, const void* s1, int n2, const void* s2)
{
    // The engine passes lengths in bytes and the view counts UTF-16 units, so 6 bytes become 3
    // units. This holds only while the collation is registered for UTF-16.
    const QStringView a(static_cast<const char16_t*>(s1), n1 / 2);
    const QStringView b(static_cast<const char16_t*>(s2), n2 / 2);
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

struct FileIdentity {
    dev_t dev = 0;
    ino_t ino = 0;
    // Two identities of missing files compare equal, so a caller must test this flag as well as
    // the comparison.
    bool exists = false;
    bool operator==(const FileIdentity&) const = default;
};

// Device and inode tell a file put in place of another under the same name from the one that was
// opened. A file changed in place keeps its identity.
FileIdentity identityOf(const QString& file)
{
    struct stat st { };
    FileIdentity id;
    if (::stat(QFile::encodeName(file).constData(), &st) == 0) {
        id.dev = st.st_dev;
        id.ino = st.st_ino;
        id.exists = true;
    }
    return id;
}

/// One keyed engine handle with its prepared-statement cache.
struct Handle {
    sqlite3* db = nullptr;
    QString file;
    QString password;
    FileIdentity identity;
    // Keyed by the exact SQL text. The handle owns these statements, so nobody else may finalize
    // one.
    QHash<QString, sqlite3_stmt*> statements;
    QElapsedTimer waiting; // since a statement on it began to wait for another program's lock
    bool inBusyStep = false; // the interface's step runs while a statement on it waits

    ~Handle()
    {
        // Statements go before the database: sqlite3_close_v2 would otherwise keep the connection
        // alive until the last of them is finalized.
        for (sqlite3_stmt* s : std::as_const(statements))
            sqlite3_finalize(s);
        if (db)
            sqlite3_close_v2(db);
    }
};

std::unique_ptr<Handle> openHandle(const QString& file, const QString& password, bool create);

constexpr qint64 kBusyWaitMs = 10000;
// With this pause a full wait makes at most about 10000 / 20 = 500 tries, fewer when the
// interface's steps take time.
constexpr unsigned long kBusyRetryMs = 20;

std::function<void()>& busyStep()
{
    static std::function<void()> step;
    return step;
}

/// Retries a locked file for up to ten seconds. Between tries the main thread
/// runs the interface's step, which keeps the windows painted; a wait that
/// starts inside a step only sleeps, so steps never nest.
int waitWhileBusy(void* handle, int tries)
{
    auto* h = static_cast<Handle*>(handle);
    // The engine counts tries from 0 for each new wait, so the time limit starts afresh here
    // instead of running on from an earlier wait.
    if (tries == 0)
        h->waiting.start();
    // Returning 0 makes the engine give up with SQLITE_BUSY, which failEngine reports as a busy
    // database; 1 makes it try again.
    if (h->waiting.elapsed() >= kBusyWaitMs)
        return 0;
    // Shared by the waits of all handles. It is read and set only after the mainThread test has
    // passed, so it needs no lock.
    static bool stepping = false;
    const bool mainThread =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (mainThread && !stepping && busyStep()) {
        stepping = true;
        h->inBusyStep = true;
        try {
            busyStep()();
        } catch (...) {
            // A failing step must not unwind through the engine; the wait goes on.
        }
        h->inBusyStep = false;
        stepping = false;
    }
    QThread::msleep(kBusyRetryMs);
    return 1;
}

/// Idle keyed handles, reused by the next Open of the same file and password.
struct Pool {
    std::vector<std::unique_ptr<Handle>> idle;
    /// Handles being keyed on a worker; only the worker touches one until it is joined.
    struct Keying {
        QString file;
        std::future<std::unique_ptr<Handle>> result;
    };
    std::vector<Keying> keying;

    /// Joins the workers keying a file (all of them when empty); their handles become idle.
    void settle(const QString& file = {})
    {
        // Finished entries are erased during the walk, so the iterator moves on either by ++ or by
        // what erase returns, not both.
        for (auto it = keying.begin(); it != keying.end();) {
            if (!file.isEmpty() && it->file != file) {
                ++it;
                continue;
            }
            try {
                // get() blocks until the worker is done and rethrows whatever openHandle threw
                // there.
                if (auto h = it->result.get())
                    give(std::move(h));
            } catch (...) {
                // The Open that follows keys the file itself and reports what is wrong.
            }
            it = keying.erase(it);
        }
    }

    // Returns an idle handle for this file and password, or null when the caller must open one. It
    // first waits for a worker that is keying the file, so the same key is not derived twice.
    std::unique_ptr<Handle> take(const QString& file, const QString& password)
    {
        settle(file);
        const FileIdentity now = identityOf(file);
        for (auto it = idle.begin(); it != idle.end(); ++it) {
            if ((*it)->file != file)
                continue;
            // The missing file is tested separately, since a stored identity without a file would
            // equal the current one.
            if (!now.exists || (*it)->identity != now) {
                // The file was replaced or removed under us: that handle is stale.
                idle.erase(it);
                // The erase has invalidated the iterator, so the search starts again. Each round
                // removes one handle, which ends the recursion.
                return take(file, password);
            }
            // A handle keyed with another password is passed over and stays idle.
            if ((*it)->password == password) {
                auto h = std::move(*it);
                idle.erase(it);
                return h;
            }
        }
        return nullptr;
    }

    // Takes ownership of a handle that must not be inside a transaction. New ones go to the back,
    // so with 8 idle the one at the front, idle the longest, is closed to make room.
    void give(std::unique_ptr<Handle> h)
    {
        constexpr std::size_t kMaxIdle = 8;
        if (idle.size() >= kMaxIdle)
            idle.erase(idle.begin());
        idle.push_back(std::move(h));
    }
};

Pool& pool()
{
    static Pool p;
    return p;
}

void checkCipher(sqlite3* db, const QString& file)
{
    static std::atomic<bool> checked{false};
    if (checked)
        return;
    sqlite3_stmt* s = nullptr;
    bool ok = false;
    if (sqlite3_prepare_v2(db, "PRAGMA cipher_version;", -1, &s, nullptr) == SQLITE_OK)
        ok = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_finalize(s);
    if (!ok)
        fail(QStringLiteral("The database engine cannot encrypt files, so %1 cannot be opened safely.")
                 .arg(shown(file)));
    checked = true;
}

// For fixed statements without values or rows. The message sqlite3_exec allocates is freed at once
// because failEngine asks the handle for its own.
void execPlain(sqlite3* db, const char* sql, const QString& file)
{
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        failEngine(db, rc, file, QString::fromUtf8(sql));
}

/// Derived keys kept between runs. SQLCipher 3 derives a file's key from
/// the password and the file's salt (its first 16 bytes) with PBKDF2-HMAC-SHA1;
/// a raw key given with that salt opens the file without the derivation.
namespace KeyCache {

constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kIterations = 64000; // SQLCipher 3's default
// One entry per file, so keys for up to 8 files are kept.
constexpr std::size_t kMaxEntries = 8;

using Key = std::array<unsigned char, kKeyBytes>;

struct Entry {
    QString file;
    QByteArray salt;
    QByteArray check; // binds the key to the password it came from
    QByteArray key;
};

// Guards the cache's path and its file. The mutex is not recursive: find and store test
// cacheFile() themselves, as calling enabled() while holding the lock would block for good.
std::mutex& lock()
{
    static std::mutex m;
    return m;
}

// Read and set this under lock(). An empty path switches the cache off.
QString& cacheFile()
{
    static QString f;
    return f;
}

bool enabled()
{
    std::lock_guard guard(lock());
    return !cacheFile().isEmpty();
}

// Returns exactly 16 bytes or nothing. An unreadable or shorter file gives an empty result, which
// sends openHandle straight to the password.
QByteArray saltOf(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = f.read(kSaltBytes);
    return salt.size() == kSaltBytes ? salt : QByteArray();
}

// Computes HMAC-SHA256 with the derived key as its key and the password as its message. find
// repeats this for the password it was given, so an entry made under another password does not
// match, and the password itself is not written to the cache.
QByteArray checkOf(const QByteArray& key, const QString& password)
{
    const QByteArray pw = password.toUtf8();
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.constData(), int(key.size()),
              reinterpret_cast<const unsigned char*>(pw.constData()), std::size_t(pw.size()), out, &len))
        return {};
    return QByteArray(reinterpret_cast<const char*>(out), int(len));
}

// This is the slow step the cache saves. On failure there is no key, and openHandle falls back to
// the password.
std::optional<QByteArray> derive(const QString& password, const QByteArray& salt)
{
    const QByteArray pw = password.toUtf8();
    Key key{};
    if (PKCS5_PBKDF2_HMAC_SHA1(pw.constData(), int(pw.size()),
                               reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                               kIterations, kKeyBytes, key.data())
        != 1)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(key.data()), kKeyBytes);
}

std::vector<Entry> readAll(const QString& path)
{
    std::vector<Entry> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        // The text ends in a newline, so the split leaves an empty last piece; it is skipped here
        // together with malformed lines.
        if (parts.size() != 4)
            continue;
        // The file name is in base64 because a path may contain a tab or a newline, which would
        // break the line format.
        Entry e{QString::fromUtf8(QByteArray::fromBase64(parts[0])), QByteArray::fromHex(parts[1]),
                QByteArray::fromHex(parts[2]), QByteArray::fromHex(parts[3])};
        // Entries of the wrong size are dropped, so rawKey is given a key and a salt of the
        // lengths the engine expects.
        if (e.salt.size() == kSaltBytes && e.key.size() == kKeyBytes && !e.check.isEmpty())
            out.push_back(std::move(e));
    }
    return out;
}

/// Replaces the file whole, readable by its owner only from its first byte.
void writeAll(const QString& path, const std::vector<Entry>& entries)
{
    QByteArray text;
    for (const Entry& e : entries)
        text += e.file.toUtf8().toBase64() + '\t' + e.salt.toHex() + '\t' + e.check.toHex() + '\t'
            + e.key.toHex() + '\n';
    const QByteArray target = QFile::encodeName(path);
    // The temporary file lies beside the target, so the rename stays within one file system and a
    // reader finds either the old cache or the new one.
    const QByteArray temp = target + ".new";
    ::unlink(temp.constData());
    // O_EXCL makes the call fail if the name exists again after the unlink, so mode 0600 applies
    // to a file created here.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return; // a folder without write access keeps no cache: the password still opens the file
    // A short write counts as a failure: the temporary file is removed and the previous cache
    // stays as it was.
    const bool written = ::write(fd, text.constData(), std::size_t(text.size())) == text.size();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.constData(), target.constData()) != 0)
        ::unlink(temp.constData());
}

/// The cached key of a file for a password, when its salt is still the file's.
std::optional<QByteArray> find(const QString& file, const QString& password, const QByteArray& salt)
{
    std::lock_guard guard(lock());
    if (cacheFile().isEmpty())
        return std::nullopt;
    // The file is read anew on each search, so entries written by another run are seen. Path and
    // salt are compared first, and the HMAC is computed only for an entry that passes both.
    for (const Entry& e : readAll(cacheFile()))
        if (e.file == file && e.salt == salt && e.check == checkOf(e.key, password))
            return e.key;
    return std::nullopt;
}

// Reads, changes and rewrites the whole file under one lock. The old entry of the same file goes
// first, so each file has one at most; the new entry goes to the end, and a ninth pushes out the
// first.
void store(const QString& file, const QString& password, const QByteArray& salt, const QByteArray& key)
{
    std::lock_guard guard(lock());
    if (cacheFile().isEmpty())
        return;
    std::vector<Entry> entries = readAll(cacheFile());
    std::erase_if(entries, [&](const Entry& e) { return e.file == file; });
    if (!key.isEmpty())
        entries.push_back({file, salt, checkOf(key, password), key});
    while (entries.size() > kMaxEntries)
        entries.erase(entries.begin());
    writeAll(cacheFile(), entries);
}

// An empty key makes store remove the file's entry and add none.
void forget(const QString& file) { store(file, {}, {}, {}); }

/// "x'<key><salt>'": SQLCipher's raw key with the file's salt.
QByteArray rawKey(const QByteArray& key, const QByteArray& salt)
{
    // The 32 key bytes give 64 hex digits and the 16 salt bytes 32; with x and the two quotes the
    // result has 99 characters.
    return "x'" + key.toHex() + salt.toHex() + "'";
}

} // namespace KeyCache

/// Keys a fresh handle and reads once, since a wrong key only shows on the first read.
/// Returns the engine's code of that read and the number of objects in the file.
int keyAndRead(sqlite3* db, const QByteArray& key, int& objects)
{
    if (sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK)
        return sqlite3_errcode(db);
    sqlite3_stmt* first = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master;", -1, &first, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(first);
    // count(*) yields a row even when the file holds no tables, so SQLITE_ROW shows that the key
    // fits, and objects == 0 that the file is empty.
    objects = rc == SQLITE_ROW ? sqlite3_column_int(first, 0) : 0;
    sqlite3_finalize(first);
    return rc;
}

// Checks the path, opens the file, keys it and prepares it for use, or throws an AppError. It also
// runs on a worker, so it must not touch the pool. When it throws, the local Handle closes what
// was opened so far.
std::unique_ptr<Handle> openHandle(const QString& file, const QString& password, bool create)
{
    const QFileInfo info(file);
    if (create) {
        if (info.exists())
            fail(QStringLiteral("The word list database %1 already exists.").arg(shown(file)),
                 AppError::FileAccess);
    } else {
        if (!info.exists())
            fail(QStringLiteral("The word list database %1 was not found.").arg(shown(file)),
                 AppError::FileNotFound);
        if (!info.isFile())
            fail(QStringLiteral("The word list database %1 is not a file.").arg(shown(file)),
                 AppError::FileAccess);
    }
    if (password.isEmpty())
        fail(QStringLiteral("No password is configured for the word list database %1.").arg(shown(file)));

    auto h = std::make_unique<Handle>();
    h->file = file;
    h->password = password;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    // A lambda because it may run twice: once at first, and again when the derived key did not
    // open the file.
    const auto openEngine = [&] {
        const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &h->db, flags, nullptr);
        if (rc != SQLITE_OK)
            failEngine(h->db, rc, file);
        // Extended codes are off, so the results reported here are primary codes.
        sqlite3_extended_result_codes(h->db, 0);
        checkCipher(h->db, file);
        // The engine keeps this raw address. It stays valid when the unique_ptr moves through the
        // future, the pool and a HandleRef, because the Handle itself does not move.
        sqlite3_busy_handler(h->db, waitWhileBusy, h.get());
    };
    openEngine();

    // The cached key, or one derived here for the cache, opens the file as
    // the password would; if neither does, the password decides as before.
    int objects = 0;
    int rc2 = SQLITE_NOTADB;
    bool opened = false;
    // A new file has no salt yet, so creating one goes directly to the password.
    const QByteArray salt = create ? QByteArray() : KeyCache::saltOf(file);
    if (!salt.isEmpty() && KeyCache::enabled()) {
        std::optional<QByteArray> key = KeyCache::find(file, password, salt);
        const bool cached = key.has_value();
        if (!cached) {
            key = KeyCache::derive(password, salt);
            // A cached key costs no derivation, a key derived here costs one, and falling back to
            // the password below adds one more, done by the engine.
            ++g_keyDerivations;
        }
        if (key) {
            rc2 = keyAndRead(h->db, KeyCache::rawKey(*key, salt), objects);
            opened = rc2 == SQLITE_ROW;
        }
        // The key is stored only after it has opened the file, so a wrong password leaves nothing
        // in the cache.
        if (opened && !cached)
            KeyCache::store(file, password, salt, *key);
        qCDebug(lcDb).noquote() << "derived key" << (opened ? (cached ? "reused" : "kept") : "not usable")
                                << "in" << folderOf(file);
        if (!opened) {
            // A failed read leaves the handle keyed: start again on a fresh one.
            sqlite3_close_v2(h->db);
            h->db = nullptr;
            openEngine();
        }
    }
    if (!opened) {
        rc2 = keyAndRead(h->db, password.toUtf8(), objects);
        ++g_keyDerivations;
    }
    if (rc2 != SQLITE_ROW)
        failEngine(h->db, rc2, file);
    // An empty file would silently become a new database: it is not the player's word lists.
    if (!create && objects == 0)
        fail(QStringLiteral("The word list database %1 is empty: it holds no word lists.").arg(shown(file)));

    // Registered on each handle, since a collation belongs to its connection and a statement
    // naming UNOCASE fails without it. SQLITE_UTF16_ALIGNED delivers aligned text in native byte
    // order, which foldedCompare's char16_t cast needs.
    if (sqlite3_create_collation_v2(h->db, "UNOCASE", SQLITE_UTF16_ALIGNED, nullptr, foldedCompare, nullptr)
        != SQLITE_OK)
        failEngine(h->db, sqlite3_errcode(h->db), file);

    // Switching the journal mode writes to the file, so a read-only database keeps the mode it
    // has.
    if (!sqlite3_db_readonly(h->db, "main")) {
        execPlain(h->db, "PRAGMA journal_mode=WAL;", file);
        execPlain(h->db, "PRAGMA synchronous=FULL;", file);
    }
    // Taken at the end, when a file created by this opening exists and has its inode.
    h->identity = identityOf(file);
    return h;
}

// Accepts what may follow the first statement: with "SELECT 1; ;" the rest is blanks and a
// semicolon and passes. A trailing SQL comment does not pass.
bool onlyBlanks(const char* tail)
{
    for (; tail && *tail; ++tail)
        if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';')
            return false;
    return true;
}

// Binds one value by its type; index counts from 1. An invalid QVariant becomes NULL, and a type
// without a case of its own, such as a date, is stored as the text toString() gives.
void bindValue(sqlite3* db, sqlite3_stmt* s, int index, const QVariant& v, const QString& file)
{
    int rc = SQLITE_OK;
    if (!v.isValid()) {
        rc = sqlite3_bind_null(s, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(s, index, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(s, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(s, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes the engine copy the bytes, as b is gone before the statement
            // runs. The text below needs it for the same reason.
            rc = sqlite3_bind_blob(s, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QString t = v.toString();
            // Binding a null pointer would store NULL, so an empty string must come with a real
            // address to stay text.
            const void* p = t.utf16() ? static_cast<const void*>(t.utf16()) : static_cast<const void*>(u"");
            rc = sqlite3_bind_text16(s, index, p, int(t.size() * 2), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        failEngine(db, rc, file);
}

QVariant columnValue(sqlite3_stmt* s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(s, i);
        // Values that fit 32 bits come back as qint32 and larger ones as qlonglong: 2147483647 is
        // the last of the first kind, 2147483648 the first of the second.
        if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max())
            return QVariant(qint32(v));
        return QVariant(qlonglong(v));
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, i));
    case SQLITE_TEXT: {
        // The text is fetched before its length: this call may convert the value to UTF-16, and
        // the byte count must be that of the converted text.
        const auto* p = static_cast<const char16_t*>(sqlite3_column_text16(s, i));
        const int bytes = sqlite3_column_bytes16(s, i);
        return QVariant(QString(reinterpret_cast<const QChar*>(p), bytes / 2));
    }
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(s, i));
        return QVariant(QByteArray(p, sqlite3_column_bytes(s, i)));
    }
    default:
        // NULL becomes an invalid QVariant, which bindValue turns back into NULL.
        return QVariant();
    }
}

} // namespace

// ---------------------------------------------------------------- shared handle

/// What a connection and its record sets share: the handle while open.
struct HandleRef {
    // Closing the connection moves the handle out and leaves this null, which is how record sets
    // still holding the HandleRef learn of it.
    std::unique_ptr<Handle> handle;
    // Counts nested BeginTrans calls; the engine itself has one transaction at most.
    int depth = 0; // transaction nesting

    sqlite3* db() const { return handle ? handle->db : nullptr; }
    const QString& file() const
    {
        // Static, so a reference can be returned when there is no handle.
        static const QString none;
        return handle ? handle->file : none;
    }

    /// A cached prepared statement, reset and unbound, with the values bound.
    sqlite3_stmt* prepare(const QString& sql, const QVariantList& params)
    {
        if (!handle)
            fail(QStringLiteral("The word list database connection is closed."));
        // Something run while this handle waits (a timer during the busy step)
        // must not use it; the engine forbids that, so it fails as the wait would.
        if (handle->inBusyStep)
            failEngine(nullptr, SQLITE_BUSY, file(), sql);
        // The statement stays owned by the handle. Use it before the next prepare, which resets it
        // for the same SQL and may finalize it when the cache is full.
        sqlite3_stmt* s = handle->statements.value(sql, nullptr);
        if (s) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        } else {
            const QByteArray text = sql.toUtf8();
            const char* tail = nullptr;
            const int rc = sqlite3_prepare_v2(db(), text.constData(), int(text.size()), &s, &tail);
            if (rc != SQLITE_OK) {
                sqlite3_finalize(s);
                failEngine(db(), rc, file(), sql);
            }
            // Text that is blank or only a comment compiles without an error but yields no
            // statement.
            if (!s) {
                traceStatementFailure(sql, QStringLiteral("empty statement"));
                fail(QStringLiteral("The statement is empty: %1").arg(sql.left(300)));
            }
            if (!onlyBlanks(tail)) {
                sqlite3_finalize(s);
                traceStatementFailure(sql, QStringLiteral("more than one statement"));
                fail(QStringLiteral("Only one statement may run at a time: %1").arg(sql.left(300)));
            }
            constexpr qsizetype kMaxCached = 128;
            // A full cache is emptied at once instead of tracking use: the 129th distinct text
            // finalizes the 128 before it, and those are compiled again when next needed.
            if (handle->statements.size() >= kMaxCached) {
                for (sqlite3_stmt* old : std::as_const(handle->statements))
                    sqlite3_finalize(old);
                handle->statements.clear();
            }
            handle->statements.insert(sql, s);
        }
        const int wanted = sqlite3_bind_parameter_count(s);
        // The engine treats an unbound mark as NULL, so too few values would go unnoticed without
        // this test.
        if (wanted != params.size()) {
            traceStatementFailure(
                sql, QStringLiteral("expects %1 values, given %2").arg(wanted).arg(params.size()));
            fail(QStringLiteral("The statement expects %1 values but was given %2: %3")
                     .arg(wanted)
                     .arg(params.size())
                     .arg(sql.left(300)));
        }
        for (int i = 0; i < params.size(); ++i)
            bindValue(db(), s, i + 1, params.at(i), file());
        return s;
    }

    /// Steps a statement to its end, collecting rows when asked.
    void run(sqlite3_stmt* s, const QString& sql, QList<QList<QVariant>>* rows)
    {
        const int columns = sqlite3_column_count(s);
        for (;;) {
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW) {
                // The failed statement stays in the cache, so it is reset to release its locks
                // before the exception leaves.
                sqlite3_reset(s);
                failEngine(db(), rc, file(), sql);
            }
            if (rows) {
                QList<QVariant> row;
                row.reserve(columns);
                for (int i = 0; i < columns; ++i)
                    row.append(columnValue(s, i));
                rows->append(std::move(row));
            }
        }
        // The reset ends the statement's read, which would otherwise keep its hold on the
        // database; clearing then frees the copied values.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }

    void execute(const QString& sql, const QVariantList& params)
    {
        sqlite3_stmt* s = prepare(sql, params);
        run(s, sql, nullptr);
    }
};

// ---------------------------------------------------------------- Connection

struct Connection::Impl {
    std::shared_ptr<HandleRef> ref;
};

Connection::Connection()
    : d(std::make_unique<Impl>())
{
}

Connection::~Connection()
{
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; the pool closes the handle later.
    }
}

// Splits the string at the last marker. "Data Source=/games\WordLists.sdb;JET OLEDB:Database
// Password=abc" gives the folder /games, the file /games/WordLists.sdb and the password abc.
Connection::Target Connection::parseConnectionString(const QString& connectionString)
{
    const qsizetype at = connectionString.lastIndexOf(kMarker);
    if (at < 0)
        fail(QStringLiteral("The connection string names no WordLists.sdb file."));
    Target t;
    QString before = connectionString.left(at);
    const qsizetype ds = before.indexOf(kDataSource, 0, Qt::CaseInsensitive);
    // Without "Data Source=" everything before the marker is taken as the folder.
    t.folder = ds < 0 ? before : before.mid(ds + kDataSource.size());
    if (t.folder.isEmpty())
        fail(QStringLiteral("The connection string names no folder for WordLists.sdb."));
    // The password runs to the end of the string, so it may contain semicolons.
    t.password = connectionString.mid(at + kMarker.size());
    t.file = QDir(t.folder).filePath(QStringLiteral("WordLists.sdb"));
    return t;
}

void Connection::openTarget(const QString& connectionString, bool create)
{
    // The old database is closed before the new string is even parsed, so any failure below leaves
    // the connection closed and not on its former file.
    Close();
    const Target t = parseConnectionString(connectionString);
    std::unique_ptr<Handle> h;
    if (!create)
        h = pool().take(t.file, t.password);
    const bool pooled = h != nullptr;
    try {
        if (!h)
            h = openHandle(t.file, t.password, create);
    } catch (const AppError& e) {
        // The description names the file, never the password.
        qCDebug(lcDb).noquote() << (create ? "create failed in" : "open failed in") << folderOf(t.file)
                                << "--" << e.description();
        throw;
    }
    qCDebug(lcDb).noquote() << (create ? "created in" : "opened in") << folderOf(t.file)
                            << (pooled ? "(pooled handle)" : "(keyed)");
    // A new HandleRef for each opening keeps record sets of an earlier one from reaching the new
    // handle, and transaction nesting starts at 0.
    d->ref = std::make_shared<HandleRef>();
    d->ref->handle = std::move(h);
}

void Connection::Open(const QString& connectionString) { openTarget(connectionString, false); }
void Connection::Create(const QString& connectionString) { openTarget(connectionString, true); }

// Does nothing when already closed. Otherwise it rolls back an open transaction and returns the
// handle to the pool, still keyed and with its statements, so reopening the same file is cheap.
void Connection::Close()
{
    if (!d->ref)
        return;
    std::shared_ptr<HandleRef> ref = std::move(d->ref);
    d->ref.reset();
    // The handle leaves the shared HandleRef, so any record set still open on it fails at its next
    // write instead of using a handle that someone else may have taken from the pool.
    std::unique_ptr<Handle> h = std::move(ref->handle);
    if (!h)
        return;
    qCDebug(lcDb).noquote() << "closed in" << folderOf(h->file);
    // Without the rollback the next user of the pooled handle would start inside this transaction.
    if (!sqlite3_get_autocommit(h->db))
        sqlite3_exec(h->db, "ROLLBACK;", nullptr, nullptr, nullptr);
    if (!sqlite3_get_autocommit(h->db))
        return; // cannot hand back a handle in an open transaction; closing it discards the work
    pool().give(std::move(h));
}

bool Connection::IsOpen() const { return d->ref && d->ref->handle; }

bool Connection::IsReadOnly() const { return IsOpen() && sqlite3_db_readonly(d->ref->db(), "main") == 1; }

void Connection::Execute(const QString& sql, const QVariantList& params)
{
    if (!IsOpen())
        fail(QStringLiteral("The word list database connection is closed."));
    d->ref->execute(sql, params);
}

// Only the outermost call starts a transaction. BEGIN IMMEDIATE takes the write lock right away,
// so waiting for another program happens here and not at the first change. The depth grows only
// once that has succeeded.
void Connection::BeginTrans()
{
    if (!IsOpen())
        fail(QStringLiteral("The word list database connection is closed."));
    if (d->ref->depth == 0)
        execPlain(d->ref->db(), "BEGIN IMMEDIATE;", d->ref->file());
    ++d->ref->depth;
}

// Inner commits only lower the depth: Begin, Begin, Commit, Commit goes 1, 2, 1, 0 and sends one
// COMMIT, at the last call. If that COMMIT fails, the depth stays 1 and the transaction can still
// be rolled back.
void Connection::CommitTrans()
{
    if (!IsOpen() || d->ref->depth == 0)
        fail(QStringLiteral("There is no transaction to commit."));
    if (d->ref->depth == 1)
        execPlain(d->ref->db(), "COMMIT;", d->ref->file());
    --d->ref->depth;
}

// Undoes the whole transaction at any depth, so after an inner rollback the outer CommitTrans
// fails with nothing to commit. Without a transaction it does nothing.
void Connection::RollbackTrans()
{
    if (!IsOpen() || d->ref->depth == 0)
        return;
    d->ref->depth = 0;
    // After some errors, such as a full disk, the engine may have rolled back by itself, and a
    // second ROLLBACK would fail.
    if (!sqlite3_get_autocommit(d->ref->db()))
        execPlain(d->ref->db(), "ROLLBACK;", d->ref->file());
}

void Connection::Rekey(const QString& newPassword)
{
    if (!IsOpen())
        fail(QStringLiteral("The word list database connection is closed."));
    Handle& h = *d->ref->handle;
    if (newPassword.isEmpty())
        fail(QStringLiteral("No new password was given for the word list database %1.").arg(shown(h.file)));
    if (d->ref->depth > 0 || !sqlite3_get_autocommit(h.db))
        fail(QStringLiteral("The word list database %1 cannot change its password inside a transaction.")
                 .arg(shown(h.file)));
    const QByteArray key = newPassword.toUtf8();
    const int rc = sqlite3_rekey(h.db, key.constData(), int(key.size()));
    if (rc != SQLITE_OK)
        failEngine(h.db, rc, h.file);
    // The pool compares this password, so the handle must carry the new one to be found by the
    // next Open.
    h.password = newPassword;
    KeyCache::forget(h.file); // the next open derives the new key
}

// Null when closed. The pointer is borrowed: the handle goes back to the pool at Close, so it must
// not be closed or kept beyond that.
sqlite3* Connection::handle() const { return IsOpen() ? d->ref->db() : nullptr; }
QString Connection::filePath() const { return IsOpen() ? d->ref->file() : QString(); }

// Starts openHandle on a worker and returns at once; the next Open of the file waits for it in
// Pool::take. Errors are not reported here, since that Open meets them again.
void Connection::keyInBackground(const QString& connectionString)
{
    if (sqlite3_threadsafe() == 0)
        return; // an engine built for one thread: the first Open keys it there
    Target t;
    try {
        t = parseConnectionString(connectionString);
    } catch (...) {
        return; // Open reports it
    }
    Pool& p = pool();
    // An earlier worker on the same file is joined first, so no two of them key it at once.
    p.settle(t.file);
    // The handle crosses to this thread only through the future, once the worker is done.
    p.keying.push_back({t.file, std::async(std::launch::async, [file = t.file, password = t.password] {
                            return openHandle(file, password, false);
                        })});
}

// Opens the file without a key, which is enough because the engine settles on read-only access
// while opening and nothing encrypted is read. A missing file or a failed opening gives false.
bool Connection::opensReadOnly(const QString& connectionString)
{
    const Target t = parseConnectionString(connectionString);
    if (!QFileInfo(t.file).isFile())
        return false;
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(t.file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const bool readOnly = rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1;
    // Needed even after a failed open, which usually still returns a handle; null is accepted.
    sqlite3_close_v2(db);
    return readOnly;
}

// Joins the running workers first, so it can block, and then closes their handles with the other
// idle ones. Handles in use by open connections are not affected.
void Connection::releaseIdleHandles()
{
    pool().settle();
    pool().idle.clear();
}
qint64 Connection::keyDerivations() { return g_keyDerivations.load(); }

void Connection::setBusyStep(std::function<void()> step) { busyStep() = std::move(step); }
void Connection::setKeyCacheFile(const QString& file)
{
    std::lock_guard guard(KeyCache::lock());
    KeyCache::cacheFile() = file;
}

Transaction::Transaction(Connection& connection)
    : m_connection(connection)
{
    m_connection.BeginTrans();
}

// Leaving the scope without commit() rolls back. In a nested scope this undoes the outer
// transaction as well, since RollbackTrans ends it at any depth.
Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_connection.RollbackTrans();
        } catch (...) {
            // Leaving a failed scope: the rollback's own failure adds nothing.
        }
    }
}

void Transaction::commit()
{
    m_connection.CommitTrans();
    // Set only after the commit succeeded, so a commit that throws is still rolled back by the
    // destructor.
    m_done = true;
}

// ---------------------------------------------------------------- Recordset

struct Recordset::Impl {
    std::shared_ptr<HandleRef> ref;
    Mode mode = Mode::ReadOnlyPass;
    QString table; // updatable sets: the one table they read
    QStringList names; // column names as the engine reports them
    QHash<QString, int> index; // lower-case name -> column
    QList<QList<QVariant>> rows;
    // Runs parallel to rows: each insertion or removal must be made in both lists.
    QList<qint64> rowids; // updatable sets: the engine's row of each entry
    // Equal to rows.size() when past the last row.
    qsizetype pos = 0;
    bool open = false;
    bool adding = false;
    bool editing = false;
    QList<QVariant> pending;
    // Tells a column set to NULL from one not set at all, as both look alike in pending.
    QList<bool> assigned;

    void requireOpen() const
    {
        if (!open)
            fail(QStringLiteral("The result set is not open."), 3704);
    }
    void requireUpdatable() const
    {
        requireOpen();
        if (mode != Mode::Updatable)
            fail(QStringLiteral("The result set is read-only."), 3251);
    }
    bool onRow() const { return pos >= 0 && pos < rows.size(); }
    // Names are found regardless of case, through the lower-case keys that Open fills in.
    int column(const QString& name) const
    {
        const int c = index.value(name.toLower(), -1);
        if (c < 0)
            fail(QStringLiteral("The column %1 is not in the result set.").arg(name), 3265);
        return c;
    }
    // Doubles the quotes within a name, so a"b becomes "a""b" and stays one identifier.
    QString quoted(int c) const
    {
        return u'"' + QString(names.at(c)).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }

    // Fetches the row as the engine stored it, so column defaults and converted values show up.
    // Update must call it while adding is still set, because that flag decides between appending a
    // row and replacing the current one.
    void reread(qint64 rowid)
    {
        const QString sql = QStringLiteral("SELECT * FROM %1 WHERE _ROWID_ = ?;").arg(table);
        QList<QList<QVariant>> fresh;
        ref->run(ref->prepare(sql, {QVariant(qlonglong(rowid))}), sql, &fresh);
        // If the row is no longer there, a row of NULLs with the right number of columns takes its
        // place, so reading by column index stays in range.
        QList<QVariant> row = fresh.isEmpty() ? QList<QVariant>(names.size()) : fresh.first();
        if (adding) {
            rows.append(row);
            rowids.append(rowid);
            pos = rows.size() - 1;
        } else {
            rows[pos] = row;
        }
    }
};

Recordset::Recordset()
    : d(std::make_unique<Impl>())
{
}
Recordset::~Recordset() = default;

// Runs the query and reads all rows before it changes the members, so a failure leaves the set
// closed. It keeps the HandleRef and not the connection, which may therefore be destroyed before
// the set.
void Recordset::Open(const QString& sql, Connection& connection, Mode mode, const QVariantList& params)
{
    Close();
    if (!connection.IsOpen())
        fail(QStringLiteral("The word list database connection is closed."));
    auto ref = connection.d->ref;
    QString text = sql;
    QString table;
    if (mode == Mode::Updatable) {
        // Update and Delete need one table name and the engine's row numbers, so the text must
        // begin with SELECT * FROM and a plain name, quoted or not.
        static const QRegularExpression form(
            QStringLiteral(R"(^\s*SELECT\s+\*\s+FROM\s+("?)([A-Za-z_][A-Za-z0-9_]*)\1)"),
            QRegularExpression::CaseInsensitiveOption);
        const auto m = form.match(sql);
        if (!m.hasMatch())
            fail(QStringLiteral("An updatable result set reads all columns of one table: %1")
                     .arg(sql.left(300)));
        table = m.captured(2);
        // The engine's row number travels as a leading column the caller never sees.
        text = QStringLiteral("SELECT _ROWID_, *")
            + sql.mid(m.capturedStart(0) + m.captured(0).indexOf(u'*') + 1);
    }
    sqlite3_stmt* s = ref->prepare(text, params);
    QList<QList<QVariant>> rows;
    // The leading row number is left out of the names here and taken off each row below, so names
    // and values keep the same column index.
    const int skip = mode == Mode::Updatable ? 1 : 0;
    QStringList names;
    for (int i = skip; i < sqlite3_column_count(s); ++i)
        names << QString::fromUtf8(sqlite3_column_name(s, i));
    ref->run(s, text, &rows);

    d->ref = std::move(ref);
    d->mode = mode;
    d->table = table;
    d->names = names;
    d->index.clear();
    // A later insert replaces an earlier one with the same key, so walking backwards leaves the
    // first column in the index.
    for (int i = names.size() - 1; i >= 0; --i) // the first of equal names wins
        d->index.insert(names.at(i).toLower(), i);
    d->rowids.clear();
    if (skip) {
        for (auto& row : rows)
            d->rowids.append(row.takeFirst().toLongLong());
    }
    d->rows = std::move(rows);
    d->pos = 0;
    d->open = true;
}

void Recordset::Close()
{
    d->ref.reset();
    d->rows.clear();
    d->rowids.clear();
    d->open = false;
    d->adding = d->editing = false;
}

bool Recordset::IsOpen() const { return d->open; }

// A row being added counts as current, so neither this nor IsBOF is true during AddNew, even in an
// empty set.
bool Recordset::IsEOF() const
{
    d->requireOpen();
    return !d->adding && (d->rows.isEmpty() || d->pos >= d->rows.size());
}

bool Recordset::IsBOF() const
{
    d->requireOpen();
    return !d->adding && (d->rows.isEmpty() || d->pos < 0);
}

// Saves pending changes before moving, as do MoveFirst, MoveLast and AddNew, so a move can write
// to the database and fail. With 3 rows pos runs from 0 to 3, and a call at 3 fails.
void Recordset::MoveNext()
{
    d->requireOpen();
    if (d->adding || d->editing)
        Update();
    if (d->pos >= d->rows.size())
        fail(QStringLiteral("The result set is already past its last row."), AppError::NoCurrentRow);
    ++d->pos;
}

void Recordset::MoveFirst()
{
    d->requireOpen();
    if (d->adding || d->editing)
        Update();
    d->pos = 0;
}

void Recordset::MoveLast()
{
    d->requireOpen();
    if (d->adding || d->editing)
        Update();
    d->pos = d->rows.isEmpty() ? 0 : d->rows.size() - 1;
}

// A row started with AddNew is counted only after Update.
qint32 Recordset::RecordCount() const
{
    d->requireOpen();
    return qint32(d->rows.size());
}

// Values set since AddNew or the first SetField are seen before they are saved. In a new row a
// column not yet set reads as NULL, since its default is known only once Update has read the row
// back.
QVariant Recordset::Field(const QString& name) const
{
    d->requireOpen();
    const int c = d->column(name);
    if ((d->adding || d->editing) && d->assigned.at(c))
        return d->pending.at(c);
    if (d->adding)
        return QVariant();
    if (!d->onRow())
        fail(QStringLiteral("There is no current row to read %1 from.").arg(name), AppError::NoCurrentRow);
    return d->rows.at(d->pos).at(c);
}

QString Recordset::Text(const QString& name) const
{
    const QVariant v = Field(name);
    return v.isValid() ? v.toString() : QString();
}

// Leaves pos where it is, so cancelling with Delete returns to the row that was current before.
void Recordset::AddNew()
{
    d->requireUpdatable();
    if (d->adding || d->editing)
        Update();
    d->adding = true;
    d->pending = QList<QVariant>(d->names.size());
    d->assigned = QList<bool>(d->names.size(), false);
}

void Recordset::SetField(const QString& name, const QVariant& value)
{
    d->requireUpdatable();
    const int c = d->column(name);
    // The first assignment to an existing row starts the edit. The column was looked up before
    // this, so an unknown name starts nothing.
    if (!d->adding && !d->editing) {
        if (!d->onRow())
            fail(QStringLiteral("There is no current row to assign %1 in.").arg(name),
                 AppError::NoCurrentRow);
        d->editing = true;
        d->pending = QList<QVariant>(d->names.size());
        d->assigned = QList<bool>(d->names.size(), false);
    }
    d->pending[c] = value;
    d->assigned[c] = true;
}

// Writes only the assigned columns, then reads the row back. If the statement fails, the pending
// state stays, so the caller can correct a value and try again or drop it with Delete.
void Recordset::Update()
{
    d->requireUpdatable();
    if (!d->adding && !d->editing)
        return;
    QStringList cols;
    QVariantList values;
    for (int c = 0; c < d->names.size(); ++c) {
        if (d->assigned.at(c)) {
            cols << d->quoted(c);
            values << d->pending.at(c);
        }
    }
    qint64 rowid = 0;
    if (d->adding) {
        QString sql;
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES;").arg(d->table);
        } else {
            QStringList marks(cols.size(), QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                      .arg(d->table, cols.join(u','), marks.join(u','));
        }
        d->ref->execute(sql, values);
        // Must be read directly after the insert, because the next insert on this handle changes
        // it.
        rowid = sqlite3_last_insert_rowid(d->ref->db());
    } else {
        rowid = d->rowids.at(d->pos);
        if (!cols.isEmpty()) {
            // The join supplies the inner marks and the pattern the last one: columns a and b give
            // SET "a" = ?, "b" = ? WHERE _ROWID_ = ?, so the row number is bound last.
            const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE _ROWID_ = ?;")
                                    .arg(d->table, cols.join(QStringLiteral(" = ?, ")));
            values << QVariant(qlonglong(rowid));
            d->ref->execute(sql, values);
        }
    }
    d->reread(rowid);
    d->adding = d->editing = false;
}

// During AddNew it only drops the new row and leaves the database alone. Otherwise it discards
// pending edits and deletes the current row.
void Recordset::Delete()
{
    d->requireUpdatable();
    if (d->adding) {
        d->adding = false;
        return;
    }
    d->editing = false;
    if (!d->onRow())
        fail(QStringLiteral("There is no current row to delete."), AppError::NoCurrentRow);
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE _ROWID_ = ?;").arg(d->table);
    d->ref->execute(sql, {QVariant(qlonglong(d->rowids.at(d->pos)))});
    // pos stays, so it now points at the following row: deleting B from A, B, C at pos 1 leaves C
    // current. A loop that deletes must not call MoveNext as well, or it skips a row.
    d->rows.removeAt(d->pos);
    d->rowids.removeAt(d->pos);
}
