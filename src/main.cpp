// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KelmoraApplication.h"
#include "app/QuitSignals.h"
#include "app/modMain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    /// The options QGuiApplication and QApplication read themselves: taken
    /// here so they pass, and left in argv for the application object.
    static void acceptQtOptions(QCommandLineParser& parser)
    {
        for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                                 "qwindowgeometry", "geometry", "qwindowicon", "icon", "qwindowtitle",
                                 "title", "display", "session", "style", "stylesheet", "name"}) {
            QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
        for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
            QCommandLineOption o(QString::fromLatin1(name));
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
    }

    static QString programName(int argc, char** argv)
    {
        return argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("kelmora");
    }

    static void noDisplay(const QString& program)
    {
        const QString text =
            tr("%1: cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or use --help)\n").arg(program);
        std::fputs(text.toLocal8Bit().constData(), stderr);
    }

    /// No display to show a window on and no platform named instead: say so
    /// rather than let the platform plugin abort.
    static bool displayMissing(int argc, char** argv)
    {
        for (int i = 1; i < argc; ++i) {
            const QByteArray a(argv[i]);
            if (a == "-platform" || a == "--platform" || a.startsWith("-platform=")
                || a.startsWith("--platform="))
                return false;
        }
        return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    }

    static void refuse(const QString& program, const QString& problem)
    {
        const QString text = tr("%1: %2\nTry '%1 --help' for the options.\n").arg(program, problem);
        std::fputs(text.toLocal8Bit().constData(), stderr);
    }

    /// Answers --help and --version and refuses what it does not know, before
    /// any display, window or database is needed. Empty when the game starts.
    static std::optional<int> answer(int argc, char** argv)
    {
        // A copy, as the application object made afterwards reads argv again.
        std::vector<char*> args(argv, argv + argc);
        int count = argc;
        const QCoreApplication parsing(count, args.data());
        const QString version = QStringLiteral("%1.%2.%3")
                                    .arg(KELMORA_VERSION_MAJOR)
                                    .arg(KELMORA_VERSION_MINOR)
                                    .arg(KELMORA_VERSION_PATCH);
        QCommandLineParser parser;
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            tr("Kelmora, a word-search puzzle game: find the hidden words in a grid of letters."));
        const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                      tr("Show these options and exit."));
        const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                             tr("Show the version and exit."));
        parser.addOption(help);
        parser.addOption(showVersion);
        acceptQtOptions(parser);

        const QStringList arguments = QCoreApplication::arguments();
        const QString program =
            arguments.isEmpty() ? QStringLiteral("kelmora") : QFileInfo(arguments.constFirst()).fileName();
        if (!parser.parse(arguments)) {
            refuse(program, parser.errorText());
            return 2;
        }
        if (parser.isSet(help)) {
            // Named by its base name, as the errors name it.
            QString text = parser.helpText();
            if (const qsizetype at = arguments.isEmpty() ? -1 : text.indexOf(arguments.constFirst()); at >= 0)
                text.replace(at, arguments.constFirst().size(), program);
            std::fputs(text.toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (parser.isSet(showVersion)) {
            std::fputs(tr("Kelmora %1\n").arg(version).toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (!parser.positionalArguments().isEmpty()) {
            refuse(program, tr("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
            return 2;
        }
        return std::nullopt;
    }
};

}

namespace {

QString g_program;

struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage> g_held;

/// While the application object connects to the display: a platform that
/// cannot start is told in one line and exit 1, not Qt's abort. Its other
/// lines wait, as they would only repeat that line; a start that succeeds
/// hands them on.
void startMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        CommandLine::noDisplay(g_program);
        std::_Exit(1);
    }
    g_held.push_back({type, message});
}

void handOnHeldMessages()
{
    for (const HeldMessage& m : std::exchange(g_held, {}))
        qt_message_output(m.type, QMessageLogContext(), m.text);
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = CommandLine::answer(argc, argv))
        return *answered;
    g_program = CommandLine::programName(argc, argv);
    if (CommandLine::displayMissing(argc, argv)) {
        CommandLine::noDisplay(g_program);
        return 1;
    }
    const QtMessageHandler previous = qInstallMessageHandler(startMessages);
    KelmoraApplication app(argc, argv);
    qInstallMessageHandler(previous);
    handOnHeldMessages();
    // Told to end while it starts (the splash waits in a loop of its own): the
    // start runs to its end without waiting, and nothing is left to close.
    bool starting = true;
    bool endRequested = false;
    const QuitSignals quitSignals([&] {
        if (!starting)
            return QuitWithoutQuestions();
        endRequested = true;
        QCoreApplication::exit(0);
    });
    const bool started = StartUp();
    starting = false;
    if (!started)
        return 1;
    if (endRequested)
        return 0;
    return app.exec();
}
