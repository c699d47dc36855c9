// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KelmoraApplication.h"
#include "app/modMain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <optional>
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
            std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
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

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = CommandLine::answer(argc, argv))
        return *answered;
    KelmoraApplication app(argc, argv);
    if (!StartUp())
        return 1;
    return app.exec();
}
