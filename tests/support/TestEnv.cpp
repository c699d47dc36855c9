// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestEnv.h"

#include "app/KelmoraApplication.h"
#include "app/modGlobals.h"
#include "platform/ErrorHandler.h"
#include "platform/Folders.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {
/// The settings the tests write and clear live in a folder of this process,
/// also when a test program runs on its own outside CTest: a player's own
/// settings are never touched.
QString privateSettingsFolder()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        return dir.path();
    }();
    return path;
}
}

TestEnv::TestEnv()
    : prompts(ScriptedPrompts::installNew())
    , files(ScriptedFileDialogs::installNew())
    , colours(ScriptedColourChooser::installNew())
    , clock(ManualClock::installNew())
{
    ProgramFolder::set(m_dir.path());
    DataFolder::set(m_dir.path());
    const QString settings = privateSettingsFolder();
    if (!settingsFileForTests().startsWith(settings + u'/'))
        qFatal("The settings store was opened before the test's own folder was set; not clearing it");
    clearSettingsForTests();
    ErrorHandler::setQuitAction([this] { ++quitRequests; });
    KelmoraApplication::installFontSubstitutes();
}

TestEnv::~TestEnv()
{
    ErrorHandler::setQuitAction([] {});
    ProgramFolder::set({});
    DataFolder::set({});
}

QString TestEnv::file(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

QString TestEnv::errorLog() const
{
    QFile f(file(QStringLiteral("ErrLog.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

bool TestEnv::useShippedLibrary() const
{
    const QString db = file(QStringLiteral("WordLists.sdb"));
    if (!QFile::copy(QStringLiteral(KELMORA_PROGRAM_DIR "/WordLists.shipped.sdb"), db))
        return false;
    // Writable whatever mode the shipped file has: the game writes to its copy.
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    gConnectionString = BuildConnectionString(folder(), DatabasePassword());
    return true;
}
