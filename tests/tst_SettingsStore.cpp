// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AppError.h"
#include "settings/SettingsStore.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QStandardPaths>
#include <QtTest>
#include <clocale>

// Checks how settings are saved and read back, and how setting text turns into numbers and truth
// values. Tests that touch the store create a TestEnv first, while the conversion tests pass text
// straight to static functions. Each slot ending in _data fills a table, and Qt Test runs the slot
// of the same name once per row. The strict conversions report bad text by throwing AppError; the
// readers checked at the end return the caller's default instead.
class tst_SettingsStore : public QObject {
    Q_OBJECT
private slots:
    void getAndSave()
    {
        TestEnv env;
        const QString p = QStringLiteral("Properties");
        // Nothing is saved yet, so the default comes back. It goes in as the int 20 and returns as
        // text, since Get yields a string for either kind of default.
        QCOMPARE(SettingsStore::Get(p, QStringLiteral("XValue"), 20), QStringLiteral("20"));
        QCOMPARE(SettingsStore::Get(QStringLiteral("Nowhere"), QStringLiteral("x"), QStringLiteral("d")),
                 QStringLiteral("d"));
        SettingsStore::Save(p, QStringLiteral("XValue"), QStringLiteral("12.5"));
        QCOMPARE(SettingsStore::Get(p, QStringLiteral("XValue"), 20), QStringLiteral("12.5"));
        // A second Save under the same key replaces the value, so the next Get must not see 12.5.
        SettingsStore::Save(p, QStringLiteral("XValue"), QStringLiteral("30"));
        QCOMPARE(SettingsStore::Get(p, QStringLiteral("XValue"), 20), QStringLiteral("30"));
    }

    // The store the tests clear is never the one the player's game would use,
    // even for a test program run by hand without CTest's folders.
    void testsKeepTheirOwnStore()
    {
        TestEnv env;
        SettingsStore::Save(QStringLiteral("Properties"), QStringLiteral("XValue"), QStringLiteral("33"));
        const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // An empty location would reduce the prefix below to "/", which starts every absolute Unix
        // path, and the comparison would say nothing about the user's folder.
        QVERIFY(!userConfig.isEmpty());
        // The added slash limits the match to paths inside the folder; a sibling whose name merely
        // begins the same way does not count.
        QVERIFY2(!settingsFileForTests().startsWith(userConfig + u'/'), qPrintable(settingsFileForTests()));
        // Shows that the Save above wrote to the very file whose path was just compared.
        QVERIFY(QFile::exists(settingsFileForTests()));
    }

    // toNumber reads the number at the start of the text, rounds halves to the even neighbour and
    // gives 0 when there is no number.
    void number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "20" << 20;
        QTest::newRow("half to even down") << "12.5" << 12;
        QTest::newRow("half to even up") << "13.5" << 14;
        QTest::newRow("leading blanks") << "   7" << 7;
        QTest::newRow("trailing text") << "12abc" << 12;
        QTest::newRow("letters only") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative") << "-3" << -3;
        // Reading stops at the second point, leaving 1.5, which rounds to the even 2.
        QTest::newRow("second point stops") << "1.5.7" << 2;
        QTest::newRow("magenta") << "16711935" << 16711935;
        QTest::newRow("max int") << "2147483647" << 2147483647;
    }
    void number()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(SettingsStore::toNumber(text), value);
    }

    void numberInAnyLocale()
    {
        // German writes a decimal comma, so a locale-aware formatter would give "12,5" below. Both
        // the C locale and Qt's default are switched, as either could leak into a conversion.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(SettingsStore::toNumber(QStringLiteral("12.5")), 12);
        QCOMPARE(SettingsStore::numberText(12.5), QStringLiteral("12.5"));
        // Both settings are process-wide, so they are put back for the slots that run afterwards.
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }

    void numberOverflow()
    {
        // One above the largest 32-bit int, the first value that no longer fits.
        QVERIFY_THROWS_EXCEPTION(AppError, SettingsStore::toNumber(QStringLiteral("2147483648")));
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 SettingsStore::toNumber(QStringLiteral("99999999999999999999999")));
        // More digits than a double holds: still an overflow, never zero.
        QVERIFY_THROWS_EXCEPTION(AppError, SettingsStore::toNumber(QString(400, u'9')));
        QVERIFY_THROWS_EXCEPTION(AppError, SettingsStore::toNumber(u'-' + QString(400, u'9')));
        // Also over 400 digits long, but the value is tiny, so it rounds to 0 instead of counting
        // as an overflow.
        QCOMPARE(SettingsStore::toNumber(QStringLiteral("0.") + QString(400, u'0') + u'1'), 0);
    }

    // Numbers near the smallest double: tiny ones still count as not zero, smaller
    // ones read as zero (and never as "no number"), whatever text follows.
    void tinyLeadingNumbers()
    {
        // This is 7e-311: below the smallest normal double, about 2.2e-308, yet still
        // representable as a subnormal.
        const QString subnormal = QStringLiteral("0.") + QString(310, u'0') + u'7';
        QVERIFY(SettingsStore::leadingNumber(subnormal).value_or(0) > 0);
        // The 330 zeros put the value below any double. The trailing e704 must not be applied as
        // an exponent, or the number would become huge instead of zero.
        const QString belowDouble = QStringLiteral("000.") + QString(330, u'0') + QStringLiteral("704e704");
        QCOMPARE(SettingsStore::leadingNumber(belowDouble), std::optional<double>(0.0));
        // The fallback of 1 makes a missing number fail here, where a fallback of 0 would hide it.
        // Negative zero compares equal to 0.0.
        QCOMPARE(SettingsStore::leadingNumber(u'-' + belowDouble).value_or(1), 0.0);
        QCOMPARE(SettingsStore::toNumber(belowDouble), 0);
        QVERIFY(!SettingsStore::toTruth(QStringLiteral("0.") + QString(330, u'0') + u'1'));
    }

    // Unlike toNumber, toTruth needs the whole text to be a number or the word true or false in
    // any case. Any number other than zero is true.
    void truth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // 1 true, 0 false, -1 error
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-1") << "-1" << 1;
        QTest::newRow("0.5") << "0.5" << 1;
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("false lower") << "false" << 0;
        QTest::newRow("TRUE") << "TRUE" << 1;
        QTest::newRow("yes") << "yes" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("1abc") << "1abc" << -1;
        QTest::newRow("inf") << "inf" << -1;
        QTest::newRow("nan") << "nan" << -1;
        // Too large for a double but plainly not zero, so it is true; the next row is too small
        // for one and reads as zero.
        QTest::newRow("1e400") << "1e400" << 1;
        QTest::newRow("1e-400") << "1e-400" << 0;
    }
    void truth()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        if (value < 0)
            QVERIFY_THROWS_EXCEPTION(AppError, SettingsStore::toTruth(text));
        else
            QCOMPARE(SettingsStore::toTruth(text), value == 1);
    }

    // Whole text is required here too, so "1x" fails where toNumber would give 1. Since -99 marks
    // an error, no row can expect -99 as a result.
    void wholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -99 error
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 0;
        // Rounded half to even, as in toNumber.
        QTest::newRow("2.5") << "2.5" << 2;
        QTest::newRow(" 3 ") << " 3 " << 3;
        QTest::newRow("abc") << "abc" << -99;
        QTest::newRow("1x") << "1x" << -99;
        QTest::newRow("huge") << "1e12" << -99;
        QTest::newRow("exponent") << "1e3" << 1000;
        QTest::newRow("beyond a double") << "1e400" << -99;
        QTest::newRow("below a double") << "-1e-400" << 0;
        QTest::newRow("inf") << "inf" << -99;
        QTest::newRow("-infinity") << "-infinity" << -99;
        QTest::newRow("nan") << "nan" << -99;
        QTest::newRow("two signs") << "--1" << -99;
        QTest::newRow("plus minus") << "+-1" << -99;
        QTest::newRow("sign only") << "-" << -99;
    }
    void wholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        if (value == -99)
            QVERIFY_THROWS_EXCEPTION(AppError, SettingsStore::toWholeNumber(text));
        else
            QCOMPARE(SettingsStore::toWholeNumber(text), value);
    }

    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("20") << 20.0 << "20";
        QTest::newRow("12.5") << 12.5 << "12.5";
        QTest::newRow("0") << 0.0 << "0";
        // Seven digits, one more than the default precision of QString::number, which would give
        // "1.23457e+06".
        QTest::newRow("1234567") << 1234567.0 << "1234567";
        QTest::newRow("200000") << 200000.0 << "200000"; // never "2e+05"
        QTest::newRow("max int") << 2147483647.0 << "2147483647";
        QTest::newRow("-3000000") << -3000000.0 << "-3000000";
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(SettingsStore::numberText(value), text);
        // A written number reads back the same.
        QCOMPARE(SettingsStore::toNumber(text), qint32(value));
        // The cast drops the fraction while the readers round to even. They agree on 12.5, giving
        // 12, but would not on 13.5, so a new fractional row must be chosen with care.
        QCOMPARE(SettingsStore::toWholeNumber(text), qint32(value));
    }

    // Each value is present but cannot be converted. The defaults true, 7 and 1 differ from false
    // and 0, so a reader that turned bad text into zero would be noticed.
    void safeReadersFallBack()
    {
        TestEnv env;
        const QString s = QStringLiteral("Directions");
        SettingsStore::Save(s, QStringLiteral("Left"), QStringLiteral("maybe"));
        QCOMPARE(SettingsStore::getTruth(s, QStringLiteral("Left"), true), true);
        SettingsStore::Save(s, QStringLiteral("Big"), QStringLiteral("99999999999"));
        QCOMPARE(SettingsStore::getNumber(s, QStringLiteral("Big"), 7), 7);
        SettingsStore::Save(s, QStringLiteral("Tips"), QStringLiteral("yes"));
        QCOMPARE(SettingsStore::getWholeNumber(s, QStringLiteral("Tips"), 1), 1);
    }
};

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
