// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the lists a player reads: the player's language decides, not
// the bytes of the texts.
#include "data/DisplayOrder.h"

#include <QtTest>

// Compares sorted texts with the order a reader of the given language expects. Each row of the
// table goes through both entry points: of() yields positions in the list, sort() rearranges items
// by a text taken from each. A second test covers ties, which the table cannot show because no row
// repeats a text.
class tst_DisplayOrder : public QObject {
    Q_OBJECT
private slots:
    void readingOrder_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sorted");
        const QLocale german(QLocale::German, QLocale::Germany);
        // Ä counts as A at first, so BÄR and BAUM are decided by R against U. APFEL and ÄPFEL
        // differ in the accent alone, and the plain one goes first.
        QTest::newRow("German: Ä beside A, not after Z")
            << german << QStringList{"ZEBRA", "ÄPFEL", "BAUM", "APFEL", "BÄR"}
            << QStringList{"APFEL", "ÄPFEL", "BÄR", "BAUM", "ZEBRA"};
        QTest::newRow("German: ß as ss, Ü as U")
            << german << QStringList{"STRAßE", "STRASSE", "STRAND", "ÜBER", "UHR"}
            << QStringList{"STRAND", "STRASSE", "STRAßE", "ÜBER", "UHR"};
        // By character codes both capitalised words would come before both lower-case ones.
        QTest::newRow("German: case does not split the letters")
            << german << QStringList{"birne", "Apfel", "Banane", "apfelsine"}
            << QStringList{"Apfel", "apfelsine", "Banane", "birne"};
        QTest::newRow("Swedish: Ä after Z")
            << QLocale(QLocale::Swedish, QLocale::Sweden) << QStringList{"ÄPPLE", "ZEBRA", "APA"}
            << QStringList{"APA", "ZEBRA", "ÄPPLE"};
        // Without regard to case, "ocean life" is the beginning of "Ocean Life 2", so the shorter
        // text goes first.
        QTest::newRow("English: category names with spaces and capitals")
            << QLocale(QLocale::English, QLocale::UnitedStates)
            << QStringList{"ocean life", "Big Words", "Animals", "Ocean Life 2"}
            << QStringList{"Animals", "Big Words", "ocean life", "Ocean Life 2"};
        QTest::newRow("nothing to sort") << german << QStringList{} << QStringList{};
    }
    void readingOrder()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, sorted);
        QStringList shown;
        for (int i : DisplayOrder::of(texts, locale))
            shown << texts.at(i);
        QCOMPARE(shown, sorted);
        // sort() orders items by their text the same way, and keeps each item whole.
        QList<QPair<QString, int>> items;
        // The number records where the text stood, so a text separated from its number shows up
        // after sorting.
        for (int i = 0; i < texts.size(); ++i)
            items.append({texts.at(i), i});
        DisplayOrder::sort(
            items, [](const QPair<QString, int>& p) { return p.first; }, locale);
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items.at(i).first, sorted.at(i));
            QCOMPARE(texts.at(items.at(i).second), sorted.at(i));
        }
    }

    // Items with the same text keep the order they came in.
    void equalTextsKeepTheirOrder()
    {
        QList<QPair<QString, int>> items{{"B", 0}, {"A", 1}, {"B", 2}, {"A", 3}, {"B", 4}};
        DisplayOrder::sort(
            items, [](const QPair<QString, int>& p) { return p.first; }, QLocale(QLocale::German));
        QList<int> order;
        for (const auto& p : items)
            order << p.second;
        // The A items came in at 1 and 3, the B items at 0, 2 and 4. The outer parentheses keep
        // the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(order, (QList<int>{1, 3, 0, 2, 4}));
    }
};

QTEST_APPLESS_MAIN(tst_DisplayOrder)
#include "tst_DisplayOrder.moc"
