#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

struct sqlite3;

/// A connection to the password-protected word list database. Open takes the
/// program's connection string and reads the file and the password out of it.
/// Failures throw AppError with a clear text naming the file (never the password).
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Open(const QString& connectionString);
    void Close();
    bool IsOpen() const;

    /// Runs a statement without a result set; values travel as bound parameters.
    void Execute(const QString& sql, const QVariantList& params = {});

    /// One transaction around many statements (nested calls join the outer one).
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    /// The engine handle, for the layer's own record sets.
    sqlite3* handle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

/// A result set opened from a statement on a connection.
class Recordset {
public:
    enum class Mode {
        ReadOnlyPass, ///< forward-only, read-only: walked once from first to last
        Updatable,    ///< columns assignable, new rows, delete, count and moves
        Counted,      ///< read-only with the number of rows known before the walk
    };

    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    void Open(const QString& sql, Connection& connection, Mode mode,
              const QVariantList& params = {});
    void Close();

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
    /// Deletes the current row of an updatable set.
    void Delete();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
