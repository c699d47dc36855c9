// SPDX-License-Identifier: GPL-3.0-or-later
// The German translation is complete: every text the sources hand to tr()
// has a finished German text with the same placeholders and an access key
// where the English has one, and the program carries it and loads it.
#include "app/KelmoraApplication.h"
#include "app/frmMain.h"
#include "app/modMain.h"
#include "support/TestEnv.h"
#include "support/frmMainProbe.h"

#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Compares the German translation file with the texts now in the sources, then checks the compiled
// form inside the program. A copy of the file is updated by lupdate and parsed by readTs into one
// Message per entry, whose source and translation are then held against each other. The other
// tests load the .qm from the program's resources and start the main window twice, first in German
// and then in English; each start needs its translators installed before Main and a ShutDown after
// it.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// A file that cannot be opened gives an empty list, which the caller's check on the number of
// messages turns into a failure.
QList<Message> readTs(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<Message> out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The name stands before the messages of its context, so the value is kept and copied into
        // each message until the next name replaces it.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            m = {context, {}, {}, {}};
        else if (xml.name() == u"source")
            m.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            // The attributes must be read first, because readElementText moves the reader on to
            // the end tag, which has none.
            m.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A translation may hold child elements, such as plural forms; without this option
            // they would put the reader into an error state.
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            out.append(m);
        }
    }
    return out;
}

// Sorting lets a translation change the order: "%1 of %2" and "%2 von %1" both give %1, %2.
// Repeats are kept, so using %1 twice differs from using it once.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression arg(QStringLiteral("%L?\\d+|%n"));
    QStringList out;
    for (auto it = arg.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    out.sort();
    return out;
}

bool hasAccessKey(const QString& text)
{
    QString t = text;
    // A doubled ampersand shows as a plain "&", so "A && B" has no access key while "&A && B" has
    // one.
    t.replace(QStringLiteral("&&"), QString());
    return t.contains(u'&');
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    // lupdate reads today's sources into a copy of the repository's file:
    // a text added to the code without its German shows up as unfinished.
    void everySourceTextHasAFinishedGermanText()
    {
        QTemporaryDir dir;
        const QString ts = dir.filePath(QStringLiteral("kelmora_de.ts"));
        QVERIFY(QFile::copy(QStringLiteral(KELMORA_SOURCE_DIR "/translations/kelmora_de.ts"), ts));
        // The copy takes over the permissions of its original; from a read-only source tree
        // lupdate could not write to it.
        QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        // Entries whose text has left the sources are dropped, so an old one cannot count as a
        // fault.
        lupdate.start(QStringLiteral(KELMORA_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                       QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral(KELMORA_SOURCE_DIR "/src"), QStringLiteral("-ts"), ts});
        // This is also false if lupdate could not be started or takes longer than two minutes.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

        const QList<Message> messages = readTs(ts);
        QVERIFY(messages.size() > 50); // lupdate read the sources at all
        // Faults are gathered rather than checked one at a time, so a single run names them all.
        // Each message adds at most one, the first that applies.
        QStringList faults;
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            if (m.type == u"unfinished" || m.translation.isEmpty())
                faults << QStringLiteral("no finished German text for ") + where;
            else if (placeholders(m.source) != placeholders(m.translation))
                faults << QStringLiteral("other placeholders in the German of ") + where;
            else if (hasAccessKey(m.source) && !hasAccessKey(m.translation))
                faults << QStringLiteral("no access key in the German of ") + where;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void theProgramCarriesItsTranslation()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/i18n/kelmora_de.qm")));
        QTranslator german;
        // QTranslator tries kelmora_de_DE first and then shortens the name until kelmora_de is
        // found.
        QVERIFY(german.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("kelmora"),
                            QStringLiteral("_"), QStringLiteral(":/i18n")));
        QVERIFY(!german.isEmpty());
    }

    // Under a German locale the main window speaks German, Qt's own texts too;
    // an English one needs no translation at all.
    void aGermanDesktopGetsGermanWindows()
    {
        TestEnv env;
        QVERIFY(env.useShippedLibrary());
        // Austria shows that any German locale will do, not just the one for Germany.
        QVERIFY(KelmoraApplication::installTranslators(QLocale(QLocale::German, QLocale::Austria)));
        Main({false, false, false});
        frmMain& w = MainForm();
        QCOMPARE(control<QMenu>(w, "mnuGame")->title(), QStringLiteral("&Spiel"));
        QCOMPARE(control<QAction>(w, "mnuFileExit")->text(), QStringLiteral("&Beenden"));
        // This text belongs to Qt itself, so it is German only if Qt's own translation was
        // installed as well.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        ShutDown();

        // False means that nothing was installed. The checks below would also fail if the German
        // translators of the first half were still in place.
        QVERIFY(!KelmoraApplication::installTranslators(QLocale(QLocale::English, QLocale::UnitedKingdom)));
        Main({false, false, false});
        QCOMPARE(control<QMenu>(MainForm(), "mnuGame")->title(), QStringLiteral("&Game"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        ShutDown();
    }
};

QTEST_MAIN(tst_Translations)
#include "tst_Translations.moc"
