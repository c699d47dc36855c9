// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Line files. Reading: CR LF, a lone CR and a lone LF all end a line; the
/// last line needs no line end. UTF-8 (with or without BOM) is recognised,
/// anything else is read as Windows-1252. Writing: CR LF after every line,
/// Windows-1252 when every character fits, otherwise UTF-8 with a BOM.
namespace TextFile {

/// Decodes file bytes as described above.
QString decode(const QByteArray& bytes);
/// Encodes text as described above.
QByteArray encode(const QString& text);
/// Splits decoded text into lines.
QStringList splitLines(const QString& text);

/// Reads every line of a file; throws AppError when it cannot be read.
QStringList readLines(const QString& path);
/// Like readLines, but a line of more than maxLineBytes bytes is left out as
/// it is read, never held whole; skipped counts the lines left out.
QStringList readLines(const QString& path, qint64 maxLineBytes, qsizetype* skipped);
/// Writes the lines (each followed by CR LF) safely: a failed write leaves
/// the old file untouched. Throws AppError on failure.
void writeLines(const QString& path, const QStringList& lines);
/// Appends one line and CR LF in UTF-8; opens and closes the file. Returns
/// false instead of throwing when the file cannot be written.
bool appendLine(const QString& path, const QString& line) noexcept;

} // namespace TextFile
