// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

/// The per-user settings store: application "Kelmora", sections and keys,
/// every value a text. Reads ask the store each time; writes go through at once.
class SettingsStore {
public:
    /// The stored text, or the default when the key was never written.
    static QString Get(const QString& section, const QString& key, const QString& defaultText);
    static QString Get(const QString& section, const QString& key, qint64 defaultValue);
    /// Creates or replaces a value, written to disk at once.
    static void Save(const QString& section, const QString& key, const QString& text);

    // The readers' conversions. Each throws AppError where the text cannot be converted.

    /// The longest leading decimal number after leading blanks (optional sign,
    /// digits, at most one point); nothing when the text has none.
    static std::optional<double> leadingNumber(const QString& text);
    /// Conversion 1: the leading number (0 when none) rounded half to even;
    /// beyond the signed 32-bit range is an error.
    static qint32 toNumber(const QString& text);
    /// Conversion 2: a number (true when not zero) or "True"/"False" in any case.
    static bool toTruth(const QString& text);
    /// Conversion 3: a numeric text rounded as in conversion 1; anything else is an error.
    static qint32 toWholeNumber(const QString& text);

    /// Shortest decimal text of a number: 20, 12.5, 0.
    static QString numberText(double value);

    // Readers that never fail: a text that cannot be converted gives the default.
    static qint32 getNumber(const QString& section, const QString& key, qint32 defaultValue);
    static bool getTruth(const QString& section, const QString& key, bool defaultValue);
    static qint32 getWholeNumber(const QString& section, const QString& key, qint32 defaultValue);
    /// A value that must be a whole numeric text (conversion 3) from low to high;
    /// anything else, trailing text included, gives the default.
    static qint32 getWholeNumberIn(const QString& section, const QString& key, qint32 defaultValue,
                                   qint32 low, qint32 high);
};

/// Tests only: forgets every stored value of this test's private store.
void clearSettingsForTests();
/// Tests only: the file the store keeps its values in.
QString settingsFileForTests();
/// Tests only: reads that file again after a test wrote it by hand.
void reloadSettingsForTests();

/// Tests only: runs before every Save with its section, key and text (to record
/// the order of writes, or to throw and make a write fail); empty to remove.
void setSaveObserverForTests(
    std::function<void(const QString& section, const QString& key, const QString& text)> observer);
