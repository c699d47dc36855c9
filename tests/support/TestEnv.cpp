#include "support/TestEnv.h"

#include "app/KelmoraApplication.h"
#include "platform/ErrorHandler.h"
#include "platform/Folders.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>

TestEnv::TestEnv()
    : prompts(ScriptedPrompts::installNew()), files(ScriptedFileDialogs::installNew()),
      colours(ScriptedColourChooser::installNew()), clock(ManualClock::installNew())
{
    ProgramFolder::set(m_dir.path());
    DataFolder::set(m_dir.path());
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
