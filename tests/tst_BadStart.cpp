// Start-up on a bad program folder: a read-only, damaged or foreign database,
// an error log that cannot be written, garbage in every stored setting. Each
// start tells the player, keeps every byte of their files, and ends up with a
// working main window.
#include "app/frmMain.h"
#include "app/modGlobals.h"
#include "app/modMain.h"
#include "data/Schema.h"
#include "platform/Connection.h"
#include "settings/SettingsStore.h"
#include "support/TestEnv.h"

#include <QtTest>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMenu>

#include <fcntl.h>
#include <cstdio>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QString kQuestion = QStringLiteral("There was an error! Continue anyway?");

/// A small keyed word library: two categories with their words.
void makeLibrary(const QString& folder, const QString& password)
{
    Connection cn;
    cn.Create(BuildConnectionString(folder, password));
    Schema::create(cn);
    cn.Execute(QStringLiteral("INSERT INTO tblCategories (Name, Description, Numbers) VALUES ('Animals', 'Pets', 0);"));
    cn.Execute(QStringLiteral("INSERT INTO tblCategories (Name, Description, Numbers) VALUES ('Numbers', 'Count', 1);"));
    for (const char* w : {"CAT", "DOG", "HORSE", "MOUSE"})
        cn.Execute(QStringLiteral("INSERT INTO tblWords (CategoryID, Word, Definition) VALUES (1, ?, 'a pet');"),
                   {QString::fromLatin1(w)});
    cn.Close();
    Connection::releaseIdleHandles(); // nothing may keep the file open behind the test
}

/// Sets or clears the file's immutable flag: mode bits do not stop root, this does.
bool setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

bool canWrite(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite);
}

/// Makes a file read-only for this process, whoever it runs as; false when it cannot be done here.
bool makeReadOnly(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (canWrite(path))
        setImmutable(path, true);
    return !canWrite(path);
}

void overwrite(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(at));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray digestOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "missing";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

/// Every stored setting the program reads at start-up and in play, each holding garbage.
const QList<QPair<QString, QString>> kGarbage = {
    {"Properties/XValue", "abc"},          {"Properties/YValue", "99999999999"},
    {"Properties/CellBackColor", "nan"},   {"Properties/GridBackColor", "-99999999999"},
    {"Properties/SelCellColor", "--1"},    {"Properties/LockCellColor", "0x00FF00"},
    {"Properties/CellFontColor", "inf"},   {"Properties/CircleMode", "\x01\x02\x7f"},
    {"Properties/Mode", "1.5.7.9e"},       {"Options/ShowTips", "True?"},
    {"Directions/Left", "maybe"},          {"Directions/Right", "1e400"},
    {"Directions/Up", ""},                 {"Directions/Down", "+-0"},
    {"Directions/UpLeft", "\u00e9\u00e9"}, {"Directions/UpRight", "0.0.0"},
    {"Directions/DownLeft", "nope"},       {"Directions/DownRight", "99999999999999999999999"},
};

} // namespace

class tst_BadStart : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    QStringList immutable;

    QString db() const { return env->file(QStringLiteral("WordLists.sdb")); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        makeLibrary(env->folder(), DatabasePassword());
    }
    void cleanup()
    {
        ShutDown();
        Connection::releaseIdleHandles();
        for (const QString& path : std::as_const(immutable))
            setImmutable(path, false);
        immutable.clear();
        env.reset();
    }

    void start_data()
    {
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QStringList>("prompts");  // part of each message the player sees, in order
        QTest::addColumn<QString>("logged");       // in the error log's description ("" none)
        QTest::addColumn<int>("categories");       // entries of the Categories menu after start-up

        QTest::newRow("read-only database")
            << "read-only" << QStringList{"is read-only. You can play, but fastest times, saved games"} << "" << 2;
        QTest::newRow("damaged first page") << "damage-first" << QStringList{kQuestion}
                                            << "cannot be read: the password is wrong" << 1;
        QTest::newRow("damaged categories page") << "damage-data" << QStringList{kQuestion} << "damaged" << 1;
        QTest::newRow("cut short") << "truncate" << QStringList{kQuestion} << "damaged" << 1;
        QTest::newRow("not a database") << "text" << QStringList{kQuestion}
                                        << "cannot be read: the password is wrong" << 1;
        QTest::newRow("empty file") << "empty" << QStringList{kQuestion} << "is empty" << 1;
        QTest::newRow("wrong password") << "password" << QStringList{kQuestion}
                                        << "cannot be read: the password is wrong" << 1;
        QTest::newRow("unwritable error log") << "log" << QStringList{kQuestion} << "" << 1;
        QTest::newRow("garbage in every setting") << "settings" << QStringList{} << "" << 2;
    }
    void start()
    {
        QFETCH(QString, spoil);
        QFETCH(QStringList, prompts);
        QFETCH(QString, logged);
        QFETCH(int, categories);

        const QString log = env->file(QStringLiteral("ErrLog.txt"));
        if (spoil == QLatin1String("read-only")) {
            immutable << db();
            if (!makeReadOnly(db()))
                QSKIP("this file system cannot make a file read-only for this user");
        } else if (spoil == QLatin1String("damage-first")) {
            overwrite(db(), 100, QByteArray(200, '\x5a'));
        } else if (spoil == QLatin1String("damage-data")) {
            overwrite(db(), 1024 + 200, QByteArray(400, '\x00')); // the categories' page
        } else if (spoil == QLatin1String("truncate")) {
            QVERIFY(QFile::resize(db(), QFileInfo(db()).size() / 2 + 7));
        } else if (spoil == QLatin1String("text")) {
            QVERIFY(QFile::remove(db()));
            QFile f(db());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("CAT;a pet\r\nDOG;barks\r\n");
        } else if (spoil == QLatin1String("empty")) {
            QVERIFY(QFile::resize(db(), 0));
        } else if (spoil == QLatin1String("password")) {
            QVERIFY(QFile::remove(db()));
            makeLibrary(env->folder(), DatabasePassword() + QStringLiteral("-other"));
        } else if (spoil == QLatin1String("log")) {
            QFile f(log);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("1,an earlier failure,Kelmora,frmMain.Form_Load()\r\n");
            f.close();
            overwrite(db(), 100, QByteArray(200, '\x5a')); // something to log
            immutable << log;
            if (!makeReadOnly(log))
                QSKIP("this file system cannot make a file read-only for this user");
        } else if (spoil == QLatin1String("settings")) {
            for (const auto& [key, text] : kGarbage)
                SettingsStore::Save(key.section(u'/', 0, 0), key.section(u'/', 1), text);
        }
        const QByteArray dbBefore = digestOf(db());
        const QByteArray logBefore = digestOf(log);

        // A log that cannot be written leaves the cause on the standard error output.
        QTemporaryFile errors;
        QVERIFY(errors.open());
        const int savedStderr = ::dup(STDERR_FILENO);
        ::dup2(errors.handle(), STDERR_FILENO);
        Main({false, false, true});
        std::fflush(stderr);
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
        QVERIFY(MainFormExists());
        frmMain& w = MainForm();

        const QStringList asked = env->prompts.texts();
        QCOMPARE(asked.size(), prompts.size());
        for (int i = 0; i < asked.size(); ++i)
            QVERIFY2(asked.at(i).contains(prompts.at(i)), qPrintable(asked.at(i)));
        QCOMPARE(env->quitRequests, 0);
        if (logged.isEmpty()) {
            if (spoil != QLatin1String("log"))
                QCOMPARE(env->errorLog(), QString());
        } else {
            const QString text = env->errorLog();
            QVERIFY2(text.contains(logged), qPrintable(text));
            QVERIFY2(text.contains(QDir::toNativeSeparators(db())), qPrintable(text)); // names the file
            QVERIFY(text.endsWith(QStringLiteral(",frmMain.LoadCategories()\r\n")));
        }
        QCOMPARE(w.mnuCategory.size(), categories);
        QVERIFY(w.isVisible());
        QCOMPARE(w.frameMode(), 2);

        // Nothing of the player's was changed or lost.
        QCOMPARE(digestOf(db()), dbBefore);
        if (spoil == QLatin1String("log")) {
            QCOMPARE(digestOf(log), logBefore);
            errors.seek(0);
            const QString shown = QString::fromLocal8Bit(errors.readAll());
            QVERIFY2(shown.contains(QStringLiteral("ErrLog.txt cannot be written: 3000,The word list database")) &&
                         shown.contains(QStringLiteral(",frmMain.LoadCategories()")),
                     qPrintable(shown));
        }
        if (spoil == QLatin1String("settings")) {
            for (const auto& [key, text] : kGarbage)
                QCOMPARE(SettingsStore::Get(key.section(u'/', 0, 0), key.section(u'/', 1), QStringLiteral("gone")), text);
            // No number reads as 0 (the smallest grid); one beyond the reader gives the default.
            QCOMPARE(gDefaultX, 1);
            QCOMPARE(gDefaultY, 20);
            QCOMPARE(gWordMode, 2); // 1.5 rounds half to even
            // And a game starts on them.
            w.mnuCategory.at(0)->trigger();
            QCOMPARE(w.frameMode(), 3);
            QCOMPARE(gGrid->GridColumns(), 1);
            QCOMPARE(gGrid->GridRows(), 20);
            QVERIFY(!env->prompts.texts().contains(kQuestion));
            QCOMPARE(env->errorLog(), QString());
        }
    }
};

QTEST_MAIN(tst_BadStart)
#include "tst_BadStart.moc"
