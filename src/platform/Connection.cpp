// Placeholder so the program links until the data layer lands.
#include "platform/Connection.h"

#include "platform/AppError.h"

namespace {
// The noreturn mark lets Field and Text, which must give back a value, end with this call and no
// return statement.
[[noreturn]] void unavailable()
{
    throw AppError(AppError::Database, QStringLiteral("The word list database is not available."));
}
}

// The empty definitions make both Impl types complete here. The unique_ptr members need that to
// delete them, which is why the constructors and destructors are defaulted below and not in the
// header.
struct Connection::Impl {};
struct Recordset::Impl {};

Connection::Connection() = default;
Connection::~Connection() = default;
void Connection::Open(const QString&) { unavailable(); }
// Close and RollbackTrans do nothing instead of throwing, so cleaning up after a failed Open
// raises no second error.
void Connection::Close() {}
bool Connection::IsOpen() const { return false; }
void Connection::Execute(const QString&, const QVariantList&) { unavailable(); }
void Connection::BeginTrans() { unavailable(); }
void Connection::CommitTrans() { unavailable(); }
void Connection::RollbackTrans() {}
sqlite3* Connection::handle() const { return nullptr; }

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
void Recordset::Open(const QString&, Connection&, Mode, const QVariantList&) { unavailable(); }
void Recordset::Close() {}
// Both ends are true and RecordCount is 0, as for an empty set: a loop that tests IsEOF first
// never reaches MoveNext or Field, which throw.
bool Recordset::IsEOF() const { return true; }
bool Recordset::IsBOF() const { return true; }
void Recordset::MoveNext() { unavailable(); }
void Recordset::MoveFirst() { unavailable(); }
void Recordset::MoveLast() { unavailable(); }
qint32 Recordset::RecordCount() const { return 0; }
QVariant Recordset::Field(const QString&) const { unavailable(); }
QString Recordset::Text(const QString&) const { unavailable(); }
void Recordset::AddNew() { unavailable(); }
void Recordset::SetField(const QString&, const QVariant&) { unavailable(); }
void Recordset::Update() { unavailable(); }
void Recordset::Delete() { unavailable(); }
