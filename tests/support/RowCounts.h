// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/modGlobals.h"
#include "platform/Connection.h"

#include <QString>

// Rows the game left in the database, read through a connection of the test's own.
inline int rowCount(const QString& sql, const QVariantList& params = {})
{
    Connection cn;
    cn.Open(gConnectionString);
    Recordset rs;
    rs.Open(sql, cn, Recordset::Mode::Counted, params);
    return rs.RecordCount();
}

inline int scoreRows(qint32 categoryID)
{
    return rowCount(QStringLiteral("SELECT * FROM tblScores WHERE CategoryID = ?;"), {categoryID});
}
