// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

struct sqlite3;

/// A connection to the password-protected word list database. Open takes the
/// program's connection string and reads the file and the password out of it.
/// Failures throw AppError with a clear text naming the file (never the password).
///
/// Keying a file costs tens of milliseconds, so closed connections hand their
/// keyed engine handle back to a per-file pool and the next Open reuses it.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Opens an existing database file; a missing file is an error (never created here).
    void Open(const QString& connectionString);
    /// Creates a new, empty, keyed database file and opens it; fails when the file exists.
    void Create(const QString& connectionString);
    void Close();
    bool IsOpen() const;
    /// True when the engine could open the file for reading only (its file or folder refuses writes).
    bool IsReadOnly() const;

    /// Runs a statement without a result set; values travel as bound parameters.
    void Execute(const QString& sql, const QVariantList& params = {});

    /// One transaction around many statements (nested calls join the outer one).
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    /// Re-encrypts the open file with a new password (not inside a transaction).
    void Rekey(const QString& newPassword);

    /// The engine handle, for the layer's own record sets.
    sqlite3* handle() const;
    /// The database file of the open connection (empty when closed).
    QString filePath() const;

    /// The file and password parts of a connection string: the text before the
    /// last "\WordLists.sdb;JET OLEDB:Database Password=" names the folder,
    /// the text after it is the password. Throws AppError when malformed.
    struct Target {
        QString folder;
        QString file;
        QString password;
    };
    static Target parseConnectionString(const QString& connectionString);

    /// Starts keying the file of a connection string on a worker thread; the
    /// next Open of that file waits for it instead of keying again. Failures
    /// are left to that Open, which reports them as it always does.
    static void keyInBackground(const QString& connectionString);
    /// True when the file exists and the engine would open it for reading
    /// only (its file or folder refuses writes). Needs no key, so it is quick.
    static bool opensReadOnly(const QString& connectionString);

    /// Closes the pooled handles no connection is using (before a file is
    /// replaced or removed; at program end this happens by itself).
    static void releaseIdleHandles();
    /// The number of times a file has been keyed by this process (for tests).
    static qint64 keyDerivations();
    /// What the main thread runs between tries while a file another program
    /// has locked is waited for (up to ten seconds); none: the wait only sleeps.
    static void setBusyStep(std::function<void()> step);

    /// Keeps the key derived from a password in this file (as secret as the
    /// password, mode 0600), so the next open of the same file with the same
    /// password skips the derivation. Empty (the default) keeps none. A changed
    /// password or a replaced file derives again and renews the entry.
    static void setKeyCacheFile(const QString& file);

private:
    friend class Recordset;
    struct Impl;
    std::unique_ptr<Impl> d;
    void openTarget(const QString& connectionString, bool create);
};

/// Scope guard for a transaction: commits on commit(), rolls back when left otherwise.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
};

/// A result set opened from a statement on a connection.
class Recordset {
public:
    enum class Mode {
        ReadOnlyPass, ///< forward-only, read-only: walked once from first to last
        Updatable, ///< columns assignable, new rows, delete, count and moves
        Counted, ///< read-only with the number of rows known before the walk
    };

    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    /// An updatable set must be "SELECT * FROM <one table> ...".
    void Open(const QString& sql, Connection& connection, Mode mode, const QVariantList& params = {});
    void Close();
    bool IsOpen() const;

    bool IsEOF() const; ///< past the last row
    bool IsBOF() const; ///< right after opening: true exactly when the set is empty
    void MoveNext();
    void MoveFirst();
    void MoveLast();
    qint32 RecordCount() const;

    /// A column of the current row by name (case ignored); a null value is an invalid QVariant.
    QVariant Field(const QString& name) const;
    /// Convenience: the column as text, null giving the empty text.
    QString Text(const QString& name) const;

    /// Starts a new row; SetField assigns columns; Update saves the row and
    /// stays on it, so Field of the key column gives the engine's new key.
    void AddNew();
    void SetField(const QString& name, const QVariant& value);
    void Update();
    /// Deletes the current row of an updatable set; the set moves on to the next row.
    void Delete();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
