// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"

#include "platform/AppError.h"

#include <QSettings>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
// One QSettings object, built on first use and shared by the reads, the writes and the test
// helpers, so the error status it keeps carries over from one call to the next.
QSettings& store()
{
    static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelmora"),
                              QStringLiteral("Kelmora"));
    return settings;
}

// Holds the function Save calls before it writes; it stays empty until setSaveObserverForTests
// fills it, and Save then skips the call.
std::function<void(const QString&, const QString&, const QString&)>& saveObserver()
{
    static std::function<void(const QString&, const QString&, const QString&)> observer;
    return observer;
}

// The slash is the group separator of QSettings, so section "a" and key "b" are stored as "a/b".
QString fullKey(const QString& section, const QString& key) { return section + u'/' + key; }

qint32 roundToInt32(double v)
{
    const double r = std::nearbyint(v); // the default rounding mode: halves to even
    if (!std::isfinite(r) || r < double(std::numeric_limits<qint32>::min())
        || r > double(std::numeric_limits<qint32>::max()))
        throw AppError(AppError::Overflow, QStringLiteral("Overflow"));
    return static_cast<qint32>(r);
}

/// A number from_chars could not hold: too big is infinite (an overflow for
/// the callers), too small is zero.
double outOfRange(const char* first, const char* last)
{
    // from_chars reports too big and too small with the same code and leaves its result untouched,
    // so the text is scanned again to tell them apart.
    const bool negative = *first == '-';
    const char* p = negative ? first + 1 : first;
    // The decimal magnitude: significant digits before the point, less the
    // zeros after it, plus the exponent.
    long long magnitude = 0;
    // Set by the first digit that is not zero, so leading zeros do not count: "0012" has magnitude
    // 2.
    bool significant = false;
    for (; p < last && std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        significant = significant || *p != '0';
        if (significant)
            ++magnitude;
    }
    if (p < last && *p == '.')
        for (++p; p < last && std::isdigit(static_cast<unsigned char>(*p)); ++p) {
            // Once a significant digit was seen, digits after the point no longer change the
            // magnitude: "12.5" stays at 2, while "0.001" comes to -2.
            if (significant)
                continue;
            if (*p == '0')
                --magnitude;
            else
                significant = true;
        }
    if (p < last && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negativeExponent = p < last && *p == '-';
        if (p < last && (*p == '-' || *p == '+'))
            ++p;
        long long exponent = 0;
        // The cap keeps the sum from overflowing, however many digits the exponent has.
        for (; p < last && std::isdigit(static_cast<unsigned char>(*p)); ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 1000000000LL);
        magnitude += negativeExponent ? -exponent : exponent;
    }
    // "1e400" reaches 401 and becomes infinite, "1e-400" reaches -399 and becomes zero. The sign
    // of the magnitude is enough, as a text that gets here lies far from 1 in either direction.
    const double v = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -v : v;
}

/// The whole text (blanks around it allowed) as a number, parsed in the C locale.
std::optional<double> wholeNumber(const QString& text)
{
    const QByteArray s = text.trimmed().toLatin1();
    if (s.isEmpty())
        return std::nullopt;
    const char* first = s.constData();
    const char* last = first + s.size();
    // from_chars accepts no leading plus, so it is stepped over here.
    const bool plus = *first == '+';
    if (plus)
        ++first;
    // from_chars also takes "inf", "nan" and the minus of "+-1"; a stored number never has them.
    const char* digits = !plus && first < last && *first == '-' ? first + 1 : first;
    if (digits == last || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.'))
        return std::nullopt;
    double v = 0;
    // The end is checked before the error code, because from_chars also reports where the number
    // ended when it is out of range: "1e999x" is no number, "1e999" is an infinite one. An
    // exponent is accepted, so "2e5" is 200000.
    const auto [ptr, ec] = std::from_chars(first, last, v);
    if (ptr != last)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        return outOfRange(first, last);
    if (ec != std::errc())
        return std::nullopt;
    return v;
}
}

QString SettingsStore::Get(const QString& section, const QString& key, const QString& defaultText)
{
    // Only a missing key gives an invalid QVariant; a stored empty text is returned as it is, not
    // replaced by the default.
    const QVariant v = store().value(fullKey(section, key));
    if (!v.isValid())
        return defaultText;
    return v.toString();
}

// The default goes in as text, so the typed readers convert it along the same path as a stored
// value.
QString SettingsStore::Get(const QString& section, const QString& key, qint64 defaultValue)
{
    return Get(section, key, QString::number(defaultValue));
}

void SettingsStore::Save(const QString& section, const QString& key, const QString& text)
{
    // Runs ahead of setValue, so when the observer throws, the store still holds the old value.
    if (saveObserver())
        saveObserver()(section, key, text);
    store().setValue(fullKey(section, key), text);
    // Without this QSettings would write at some later time, and the status read below would say
    // nothing about this write.
    store().sync();
    // A file that could not be parsed (FormatError, which stays set) is still
    // rewritten whole; only a failed write loses the value.
    if (store().status() == QSettings::AccessError)
        throw AppError(AppError::FileAccess,
                       QStringLiteral("The settings could not be written to %1.").arg(store().fileName()));
}

// Copies the usable characters into digits and converts those: " -12.5abc" gives -12.5. No
// exponent is taken, so "2e5" gives 2, unlike in wholeNumber.
std::optional<double> SettingsStore::leadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    QByteArray digits;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        // Only the minus is kept, since from_chars would refuse a plus.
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
    // A lone sign or point ends here, before from_chars could fail on it.
    if (!anyDigit)
        return std::nullopt;
    double v = 0;
    const char* first = digits.constData();
    const char* last = first + digits.size();
    if (std::from_chars(first, last, v).ec == std::errc::result_out_of_range)
        return outOfRange(first, last);
    return v;
}

qint32 SettingsStore::toNumber(const QString& text)
{
    return roundToInt32(leadingNumber(text).value_or(0.0));
}

// The numeric reading comes first: "0.0" is false and "-1" is true. Only a text that is no number
// is compared with the two words.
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

// Whole means that all of the text must be numeric, not that it has no fraction: "7.5" gives 8, "7
// x" throws.
qint32 SettingsStore::toWholeNumber(const QString& text)
{
    const auto v = wholeNumber(text);
    if (!v)
        throw AppError(AppError::TypeMismatch, QStringLiteral("Type mismatch"));
    return roundToInt32(*v);
}

QString SettingsStore::numberText(double value)
{
    // Fixed notation: the shortest form may be "2e+05", which reads back as 2.
    char buf[400];
    // The largest double has 309 digits before the point, so it fits in the buffer with its sign.
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (r.ec != std::errc())
        r = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the length has to come from r.ptr.
    return QString::fromLatin1(buf, r.ptr - buf);
}

// The default comes back for a missing key or an overflow. A text without a leading number gives
// 0, as toNumber does not throw for it.
qint32 SettingsStore::getNumber(const QString& section, const QString& key, qint32 defaultValue)
{
    try {
        return toNumber(Get(section, key, defaultValue));
    } catch (const AppError&) {
        return defaultValue;
    }
}

// The default travels as "1" or "0", which toTruth reads as numbers.
bool SettingsStore::getTruth(const QString& section, const QString& key, bool defaultValue)
{
    try {
        return toTruth(Get(section, key, defaultValue ? 1 : 0));
    } catch (const AppError&) {
        return defaultValue;
    }
}

qint32 SettingsStore::getWholeNumber(const QString& section, const QString& key, qint32 defaultValue)
{
    try {
        return toWholeNumber(Get(section, key, defaultValue));
    } catch (const AppError&) {
        return defaultValue;
    }
}

// Both bounds are allowed values. Outside them the default is returned, not the nearest bound:
// with 1 to 50 and default 15, a stored 60 gives 15. The default itself is not checked against the
// bounds.
qint32 SettingsStore::getWholeNumberIn(const QString& section, const QString& key, qint32 defaultValue,
                                       qint32 low, qint32 high)
{
    const qint32 v = getWholeNumber(section, key, defaultValue);
    return v < low || v > high ? defaultValue : v;
}

void clearSettingsForTests()
{
    store().clear();
    store().sync();
}

QString settingsFileForTests() { return store().fileName(); }

void reloadSettingsForTests() { store().sync(); }

void setSaveObserverForTests(
    std::function<void(const QString& section, const QString& key, const QString& text)> observer)
{
    saveObserver() = std::move(observer);
}
