// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers for tests that spoil a program folder: a small keyed library, files
// made read-only even for root, bytes overwritten, the standard error output caught.
#include "app/modGlobals.h"
#include "data/Schema.h"
#include "platform/Connection.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace BadFiles {

/// A small keyed word library in the folder: "Animals" with four words, and "Numbers".
inline void makeLibrary(const QString& folder, const QString& password)
{
    Connection cn;
    cn.Create(BuildConnectionString(folder, password));
    Schema::create(cn);
    cn.Execute(QStringLiteral(
        "INSERT INTO tblCategories (Name, Description, Numbers) VALUES ('Animals', 'Pets', 0);"));
    cn.Execute(QStringLiteral(
        "INSERT INTO tblCategories (Name, Description, Numbers) VALUES ('Numbers', 'Count', 1);"));
    for (const char* w : {"CAT", "DOG", "HORSE", "MOUSE"})
        cn.Execute(
            QStringLiteral("INSERT INTO tblWords (CategoryID, Word, Definition) VALUES (1, ?, 'a pet');"),
            {QString::fromLatin1(w)});
    cn.Close();
    Connection::releaseIdleHandles(); // nothing may keep the file open behind the test
}

/// Writes bytes over the file at the offset; false when it could not.
inline bool overwrite(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.seek(at) && f.write(bytes) == bytes.size();
}

inline QByteArray digestOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "missing";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

/// Files made read-only for this process, whoever it runs as (mode bits do not
/// stop root, the immutable flag does); writable again when this goes.
class ReadOnlyFiles {
public:
    ReadOnlyFiles() = default;
    ReadOnlyFiles(const ReadOnlyFiles&) = delete;
    ReadOnlyFiles& operator=(const ReadOnlyFiles&) = delete;
    ~ReadOnlyFiles()
    {
        for (const QString& path : std::as_const(m_flagged))
            setImmutable(path, false);
        for (const QString& path : std::as_const(m_all))
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        for (const QString& path : std::as_const(m_folders))
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    /// False when this file system cannot make the file read-only here.
    bool add(const QString& path)
    {
        m_all << path;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (writable(path) && setImmutable(path, true))
            m_flagged << path;
        return !writable(path);
    }

    /// A folder nothing can be created in or removed from; false when that cannot be done here.
    bool addFolder(const QString& path)
    {
        m_folders << path;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        if (canCreateIn(path) && setImmutable(path, true))
            m_flagged << path;
        return !canCreateIn(path);
    }

private:
    static bool writable(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadWrite);
    }
    static bool canCreateIn(const QString& folder)
    {
        QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
        return probe.open();
    }
    static bool setImmutable(const QString& path, bool on)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    QStringList m_all;
    QStringList m_folders;
    QStringList m_flagged;
};

/// Catches what the process writes to its standard error output while it lives.
class StderrCapture {
public:
    StderrCapture()
    {
        if (m_file.open()) {
            std::fflush(stderr);
            m_saved = ::dup(STDERR_FILENO);
            ::dup2(m_file.handle(), STDERR_FILENO);
        }
    }
    ~StderrCapture() { stop(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    /// Ends the capture and returns what was written.
    QString stop()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
            m_file.seek(0);
            m_text = QString::fromLocal8Bit(m_file.readAll());
        }
        return m_text;
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
    QString m_text;
};

} // namespace BadFiles
