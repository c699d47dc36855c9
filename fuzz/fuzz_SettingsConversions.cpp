// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary text through the settings conversions: only AppError may come
// out, and the results agree with each other.
#include "platform/AppError.h"
#include "settings/SettingsStore.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {
void fail(int line)
{
    std::fprintf(stderr, "check failed at line %d\n", line);
    std::abort();
}
#define check(ok) ((ok) ? void() : fail(__LINE__))

template <typename F>
auto attempt(F f) -> std::optional<decltype(f())>
{
    try {
        return f();
    } catch (const AppError&) {
        return std::nullopt;
    }
}

/// Where the leading number's first non-zero digit stands: 0 before the
/// point, -k when k zeros follow the point before it; nothing when it has none.
std::optional<int> firstNonZeroDigit(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    bool point = false;
    int zerosAfterPoint = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'1' && c <= u'9')
            return point ? -zerosAfterPoint : 0;
        if (c == u'.' && !point)
            point = true;
        else if (c != u'0')
            return std::nullopt;
        else if (point)
            ++zerosAfterPoint;
    }
    return std::nullopt;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // The first byte picks how the bytes become text (a stored setting may hold anything).
    const QString text = (data[0] & 1) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);

    const std::optional<double> lead = SettingsStore::leadingNumber(text);
    check(lead.has_value() == SettingsStore::leadingNumber(text + QStringLiteral("x")).has_value());
    check(lead == SettingsStore::leadingNumber(QStringLiteral(" \t") + text));
    if (lead) {
        check(!std::isnan(*lead));
        // Zero exactly when no digit counts; below the smallest double (about
        // 4.9e-324) a number reads as zero.
        const std::optional<int> first = firstNonZeroDigit(text);
        if (!first || *first < -324)
            check(*lead == 0);
        else if (*first > -320)
            check(*lead != 0);
    }

    const auto number = attempt([&] { return SettingsStore::toNumber(text); });
    const double expected = lead ? std::nearbyint(*lead) : 0.0;
    const bool fits = std::isfinite(expected) && expected >= -2147483648.0 && expected <= 2147483647.0;
    check(number.has_value() == fits);
    if (number) {
        check(double(*number) == expected);
        // A number written back as text reads the same through every conversion.
        const QString written = SettingsStore::numberText(*number);
        check(SettingsStore::toNumber(written) == *number);
        check(SettingsStore::toWholeNumber(written) == *number);
        check(SettingsStore::toTruth(written) == (*number != 0));
    }

    const auto whole = attempt([&] { return SettingsStore::toWholeNumber(text); });
    const auto truth = attempt([&] { return SettingsStore::toTruth(text); });
    if (whole) {
        check(truth.has_value()); // every number is a truth
        if (*whole != 0)
            check(*truth);
    }
    const auto padded = attempt(
        [&] { return SettingsStore::toWholeNumber(QStringLiteral("  ") + text + QStringLiteral(" ")); });
    check(padded == whole);
    return 0;
}
