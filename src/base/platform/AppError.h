// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <string>

/// The one failure type: a number, a description and the component it arose in.
class AppError : public std::exception {
public:
    AppError(qint32 number, QString description, QString source = QStringLiteral("Kelmora"));

    qint32 number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }
    const char* what() const noexcept override { return m_what.c_str(); }

    /// Converts whatever was thrown into an AppError (unknown failures get number -1).
    static AppError fromCurrentException();

    // Numbers used by our own layers; the description carries the detail. The
    // error log keeps them, so they never change.
    static constexpr qint32 Unknown = -1;
    static constexpr qint32 InvalidArgument = 5;
    static constexpr qint32 Overflow = 6;
    static constexpr qint32 OutOfMemory = 7;
    static constexpr qint32 TypeMismatch = 13;
    static constexpr qint32 FileNotFound = 53;
    static constexpr qint32 FileAccess = 75;
    static constexpr qint32 InvalidPropertyValue = 380;
    static constexpr qint32 DuplicateKey = 457;
    static constexpr qint32 Database = 3000;
    static constexpr qint32 NoCurrentRow = 3021;
    static constexpr qint32 Cancelled = 32755;

private:
    qint32 m_number;
    QString m_description;
    QString m_source;
    std::string m_what;
};
