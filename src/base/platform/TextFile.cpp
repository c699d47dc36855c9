// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextFile.h"

#include "platform/AppError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
// Texts the player reads, translated under this file's name.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TextFile)
};
}

namespace {
bool readsAsOtherUtf8(const QByteArray& bytes)
{
    bool ascii = true;
    for (const char c : bytes)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes); // the decoder runs when its result is taken
    return !text.isEmpty() && !utf8.hasError();
}
}

namespace TextFile {

QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Only the first mark is the byte order mark; a second one is text.
        // Stateless: a sequence cut off at the end shows as a replacement character instead of vanishing.
        QStringDecoder afterMark(QStringDecoder::Utf8,
                                 QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        return afterMark(bytes.mid(3));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid())
        return cp1252(bytes);
    return QString::fromLatin1(bytes);
}

QByteArray encode(const QString& text)
{
    QStringEncoder cp1252("windows-1252");
    if (cp1252.isValid()) {
        QByteArray bytes = cp1252(text);
        // Windows-1252 bytes that also read as UTF-8 ("Ã©") would come back as
        // other text: those go out as UTF-8 with the mark.
        if (!cp1252.hasError() && !readsAsOtherUtf8(bytes))
            return bytes;
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines << text.mid(start, i - start);
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

namespace {

/// The file opened for reading, or AppError saying why not.
void openForReading(QFile& file, const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw AppError(AppError::FileNotFound, Texts::tr("File not found: %1").arg(path));
    if (!info.isFile())
        throw AppError(AppError::FileAccess, Texts::tr("Not a regular file: %1").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(AppError::FileAccess, Texts::tr("Cannot read %1: %2").arg(path, file.errorString()));
}

} // namespace

QStringList readLines(const QString& path)
{
    QFile file(path);
    openForReading(file, path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(AppError::FileAccess, Texts::tr("Cannot read %1: %2").arg(path, file.errorString()));
    return splitLines(decode(bytes));
}

QStringList readLines(const QString& path, qint64 maxLineBytes, qsizetype* skipped)
{
    QFile file(path);
    openForReading(file, path);
    // The kept lines, each ended by LF, are decoded together afterwards: how a
    // file is encoded shows only in all of it.
    QByteArray kept;
    QByteArray line;
    bool tooLong = false;
    bool afterCr = false;
    bool first = true;
    qsizetype left = 0;
    const auto endLine = [&] {
        if (tooLong)
            ++left;
        else
            kept += line + '\n';
        line.clear();
        tooLong = false;
    };
    QByteArray chunk;
    while (!(chunk = file.read(64 * 1024)).isEmpty()) {
        qsizetype from = 0;
        if (first && chunk.startsWith("\xEF\xBB\xBF")) {
            kept += chunk.left(3); // the byte order mark is no part of the first line
            from = 3;
        }
        first = false;
        for (qsizetype i = from; i < chunk.size(); ++i) {
            const char c = chunk.at(i);
            if (c == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\r' || c == '\n') {
                endLine();
            } else if (!tooLong) {
                line += c;
                if (line.size() > maxLineBytes) {
                    tooLong = true;
                    line = QByteArray();
                }
            }
        }
    }
    if (file.error() != QFileDevice::NoError)
        throw AppError(AppError::FileAccess, Texts::tr("Cannot read %1: %2").arg(path, file.errorString()));
    if (!line.isEmpty() || tooLong)
        endLine();
    if (skipped)
        *skipped = left;
    return splitLines(decode(kept));
}

void writeLines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const auto& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    const QByteArray bytes = encode(text);
    QSaveFile file(path);
    // A short write (a full disk) reports no error of its own, and commit()
    // would then put the cut-off file in place: check the count and the flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        throw AppError(AppError::FileAccess, QStringLiteral("Cannot write %1: %2").arg(path, why));
    }
}

bool appendLine(const QString& path, const QString& line) noexcept
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const QByteArray bytes = line.toUtf8() + "\r\n";
        const bool ok = file.write(bytes) == bytes.size();
        file.close();
        return ok && file.error() == QFileDevice::NoError;
    } catch (...) {
        return false;
    }
}

} // namespace TextFile
