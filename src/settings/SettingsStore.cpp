/*
 * Keeps settings as texts in one shared QSettings object, under names of the form section/key, and
 * turns them into numbers and truth values. The typed getters pass their default to Get as text,
 * then run whatever comes back through toNumber, toTruth or toWholeNumber. Those converters throw
 * AppError on input they refuse, and the getters answer that with the default. Saving goes the
 * other way: the observer, if set, hears of the text first, then it is written and synced, and a
 * failed write throws.
 */
#include "settings/SettingsStore.h"

#include "platform/AppError.h"

#include <QSettings>

#include <charconv>
#include <cmath>
#include <limits>

namespace {
QSettings& store()
{
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                              QStringLiteral("Kelmora"), QStringLiteral("Kelmora"));
    return settings;
}

std::function<void(const QString&, const QString&, const QString&)>& saveObserver()
{
    static std::function<void(const QString&, const QString&, const QString&)> observer;
    return observer;
}

QString fullKey(const QString& section, const QString& key) { return section + u'/' + key; }

qint32 roundToInt32(double v)
{
    const double r = std::nearbyint(v); // the default rounding mode: halves to even
    // The range is tested after rounding and before the cast, because casting a double that does
    // not fit is undefined. 2147483647.4 rounds to 2147483647 and passes; 2147483647.5 rounds to
    // 2147483648 and throws. The finite test matters because from_chars also reads "inf" and
    // "nan".
    if (!std::isfinite(r) || r < double(std::numeric_limits<qint32>::min()) ||
        r > double(std::numeric_limits<qint32>::max()))
        throw AppError(AppError::Overflow, QStringLiteral("Overflow"));
    return static_cast<qint32>(r);
}

/// The whole text (blanks around it allowed) as a number, parsed in the C locale.
std::optional<double> wholeNumber(const QString& text)
{
    const QByteArray s = text.trimmed().toLatin1();
    if (s.isEmpty())
        return std::nullopt;
    const char* first = s.constData();
    const char* last = first + s.size();
    // from_chars takes a leading minus but refuses a plus.
    if (*first == '+')
        ++first;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    // Both tests are needed: "12abc" parses without an error but stops at the a, so only the end
    // pointer shows that text is left over.
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return v;
}
}

QString SettingsStore::Get(const QString& section, const QString& key, const QString& defaultText)
{
    const QVariant v = store().value(fullKey(section, key));
    // Only a missing key gives the default; a stored empty text is returned as it is.
    if (!v.isValid())
        return defaultText;
    return v.toString();
}

QString SettingsStore::Get(const QString& section, const QString& key, qint64 defaultValue)
{
    return Get(section, key, QString::number(defaultValue));
}

void SettingsStore::Save(const QString& section, const QString& key, const QString& text)
{
    if (saveObserver())
        saveObserver()(section, key, text);
    store().setValue(fullKey(section, key), text);
    // QSettings may put off its writing, so the sync makes it happen here, where the status can
    // still be reported to the caller.
    store().sync();
    if (store().status() != QSettings::NoError)
        throw AppError(AppError::FileAccess,
                       QStringLiteral("The settings could not be written to %1.")
                           .arg(store().fileName()));
}

// Reads as far as the text looks like a plain decimal number and ignores the rest: "12abc" gives
// 12, "-3.5.1" gives -3.5, and "1e3" gives 1, since exponents are not read.
std::optional<double> SettingsStore::leadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    QByteArray digits;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        if (text.at(i) == u'-')
            digits += '-';
        ++i;
    }
    bool point = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9') {
            digits += char(c.unicode());
            anyDigit = true;
        } else if (c == u'.' && !point) {
            digits += '.';
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone is not a number.
    if (!anyDigit)
        return std::nullopt;
    double v = 0;
    std::from_chars(digits.constData(), digits.constData() + digits.size(), v);
    return v;
}

// Text without a leading number counts as 0 and does not throw, so getNumber returns 0 for a
// stored "abc", not its default.
qint32 SettingsStore::toNumber(const QString& text)
{
    return roundToInt32(leadingNumber(text).value_or(0.0));
}

// Numbers are tried first, and any value but zero is true, so "-1" and "0.5" are both true. The
// words True and False follow, in any letter case.
bool SettingsStore::toTruth(const QString& text)
{
    if (const auto v = wholeNumber(text))
        return *v != 0;
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    throw AppError(AppError::TypeMismatch, QStringLiteral("Type mismatch"));
}

// Stricter than toNumber: the whole text must be a number, so "12abc" throws. A fraction is still
// accepted and rounded: "2.5" gives 2.
qint32 SettingsStore::toWholeNumber(const QString& text)
{
    const auto v = wholeNumber(text);
    if (!v)
        throw AppError(AppError::TypeMismatch, QStringLiteral("Type mismatch"));
    return roundToInt32(*v);
}

QString SettingsStore::numberText(double value)
{
    char buf[64];
    // Without a format, to_chars writes the shortest text that reads back as the same double, with
    // a point in every locale. That needs at most 24 characters, well within the buffer.
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc())
        return QString::number(value);
    // to_chars adds no terminating NUL, so the length must be passed.
    return QString::fromLatin1(buf, ptr - buf);
}

qint32 SettingsStore::getNumber(const QString& section, const QString& key, qint32 defaultValue)
{
    try {
        return toNumber(Get(section, key, defaultValue));
    } catch (const AppError&) {
        return defaultValue;
    }
}

bool SettingsStore::getTruth(const QString& section, const QString& key, bool defaultValue)
{
    try {
        return toTruth(Get(section, key, defaultValue ? 1 : 0));
    } catch (const AppError&) {
        return defaultValue;
    }
}

qint32 SettingsStore::getWholeNumber(const QString& section, const QString& key,
                                     qint32 defaultValue)
{
    try {
        return toWholeNumber(Get(section, key, defaultValue));
    } catch (const AppError&) {
        return defaultValue;
    }
}

void clearSettingsForTests()
{
    // This empties the same store that Get and Save use.
    store().clear();
    store().sync();
}

void setSaveObserverForTests(
    std::function<void(const QString& section, const QString& key, const QString& text)> observer)
{
    // An empty function switches the observer off again, since Save tests it before the call.
    saveObserver() = std::move(observer);
}
