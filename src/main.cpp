// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KelmoraApplication.h"
#include "app/PuzzleMaker.h"
#include "app/QuitSignals.h"
#include "app/frmMain.h"
#include "app/modMain.h"
#include "data/WordListFile.h"
#include "platform/AppError.h"
#include "play/DailyPuzzle.h"
#include "puzzle/GridLimits.h"
#include "settings/DirectionSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

/// --make-code, --daily-code and --code: puzzle codes without a window.
struct PuzzleCodes {
    // Gives this plain struct a tr() with its own translation context. The macro ends in a private
    // section, hence the public: after it.
    Q_DECLARE_TR_FUNCTIONS(PuzzleCodes)
public:
    QCommandLineOption makeCode{QStringLiteral("make-code"),
                                tr("Print the puzzle code of the puzzle the other options choose.")};
    // Declared without a value so that the day can be left out; answer reads it from the
    // positional arguments.
    QCommandLineOption dailyCode{
        QStringLiteral("daily-code"),
        tr("Print the code of the puzzle of the day (today, or the day YYYY-MM-DD given after it).")};
    QCommandLineOption code{QStringLiteral("code"), tr("Start the game on the puzzle of this code."),
                            QStringLiteral("code")};
    /// The puzzle choices (category, words, size, definitions, seed) are the maker's.
    explicit PuzzleCodes(const PuzzleMaker& maker)
        : category(maker.categoryOption())
        , words(maker.wordsOption())
        , size(maker.sizeOption())
        , definitions(maker.definitionsOption())
        , seed(maker.seedOption())
    {
    }
    // References into the maker, not copies, so the maker must outlive this object.
    // CommandLine::answer declares the maker first for that reason.
    const QCommandLineOption& category;
    const QCommandLineOption& words;
    const QCommandLineOption& size;
    const QCommandLineOption& definitions;
    const QCommandLineOption& seed;

    /// The code --code gave, checked; the game opens it once it has started.
    static QString& startCode()
    {
        // Filled while the command line is read and used in main once the game has started; empty
        // means no code was given.
        static QString c;
        return c;
    }

    void add(QCommandLineParser& parser) const
    {
        for (const QCommandLineOption* o : {&makeCode, &dailyCode, &code})
            parser.addOption(*o);
    }

    // The return value is meant as the exit code, so callers can report and leave in one
    // statement.
    static int fail(const QString& program, const QString& problem)
    {
        std::fputs(QStringLiteral("%1: %2\n").arg(program, problem).toLocal8Bit().constData(), stderr);
        return 2;
    }

    static int print(const QString& line)
    {
        std::fputs((line + u'\n').toLocal8Bit().constData(), stdout);
        return 0;
    }

    /// What the code options answer; nothing when the game is to start.
    std::optional<int> answer(const QCommandLineParser& parser, const QString& program) const
    {
        // The order decides when several options are given: --daily-code wins over --make-code,
        // and that over --code.
        if (parser.isSet(dailyCode)) {
            const QStringList rest = parser.positionalArguments();
            const QDate day =
                rest.isEmpty() ? QDate::currentDate() : QDate::fromString(rest.first(), Qt::ISODate);
            // An unreadable date, more than one argument and a day without a recipe all end as
            // nullopt and share the message below.
            const std::optional<PuzzleRecipe> r = day.isValid() && rest.size() <= 1
                ? DailyPuzzle::recipe(day, ShippedWords::libraryFor(QLocale()))
                : std::nullopt;
            if (!r)
                return fail(program,
                            tr("there is no puzzle for the day '%1' (YYYY-MM-DD, %2 to %3).")
                                .arg(rest.value(0), DailyPuzzle::firstDay().toString(Qt::ISODate),
                                     DailyPuzzle::lastDay().toString(Qt::ISODate)));
            return print(EncodePuzzleCode(*r));
        }
        if (parser.isSet(makeCode))
            return make(parser, program);
        if (parser.isSet(code)) {
            DecodedCode d = DecodePuzzleCode(parser.value(code));
            if (d.problem == CodeProblem::Damaged)
                return fail(program, tr("this is not a puzzle code, or it was changed or cut short."));
            if (d.problem == CodeProblem::Newer)
                return fail(program, tr("this puzzle code was made by a newer version of Kelmora."));
            if (DailyPuzzle::resolve(d.recipe) != DailyPuzzle::Missing::None)
                return fail(program,
                            tr("the words of this puzzle code are not part of this version of Kelmora."));
            // The text is kept, not the decoded recipe. The function then falls through to
            // nullopt, so the caller goes on to start the game or make files.
            startCode() = parser.value(code);
        }
        return std::nullopt;
    }

    // Settles size, seed and words in turn. Each bad input leaves through fail, so a code is
    // printed only when everything was accepted.
    int make(const QCommandLineParser& parser, const QString& program) const
    {
        qint32 width = 15, height = 15; // as the maker's files
        if (parser.isSet(size)) {
            // Empty parts are kept so that "15x" gives a second, empty part that fails to convert,
            // instead of passing as 15.
            const QStringList parts = parser.value(size).split(u'x', Qt::KeepEmptyParts, Qt::CaseInsensitive);
            bool okW = false, okH = false;
            width = parts.value(0).toInt(&okW);
            height = parts.size() == 2 ? parts.value(1).toInt(&okH) : width;
            // "20" means 20 by 20. With three parts, as in "5x5x5", okH stays false and the size
            // is refused.
            if (parts.size() == 1)
                okH = okW;
            if (!okW || !okH || width < kMinGridSize || width > kMaxGridSize || height < kMinGridSize
                || height > kMaxGridSize)
                return fail(program,
                            tr("the size '%1' is no grid size (1 to 50, N or WxH).").arg(parser.value(size)));
        }
        bool seedOk = true;
        // Without --seed the clock in milliseconds serves as the seed, so runs at different times
        // get different ones.
        const quint64 seedValue = parser.isSet(seed) ? parser.value(seed).toULongLong(&seedOk)
                                                     : quint64(QDateTime::currentMSecsSinceEpoch());
        if (!seedOk)
            return fail(program, tr("the seed '%1' is no whole number.").arg(parser.value(seed)));
        WordTable table;
        QString name;
        // Only a shipped category can set this; words from a file leave it false.
        bool numbers = false;
        if (parser.isSet(words)) {
            try {
                // The first line of the file is taken as the category, and only its name is used
                // here.
                const WordListFile file = WordListFile::read(parser.value(words), QStringLiteral(";"), true);
                name = file.categoryName;
                QList<WordListEntry> entries;
                for (const WordListEntry& e : file.words)
                    if (!e.word.isEmpty())
                        entries.append(e);
                // One row more than there are entries: two words fill rows 0 and 1 and leave row 2
                // as the empty trailing slot. The word goes in column 1 and the definition in
                // column 2.
                table = makeWordTable(entries.size() + 1, 3);
                for (qsizetype i = 0; i < entries.size(); ++i) {
                    table[i][1] = entries[i].word;
                    table[i][2] = entries[i].definition;
                }
            } catch (const AppError& e) {
                return fail(program, tr("cannot read the word list '%1'.").arg(parser.value(words)));
            }
            // The trailing slot counts as a row, so a size of 1 means there are no words.
            if (table.size() <= 1)
                return fail(program, tr("the word list '%1' holds no words.").arg(parser.value(words)));
        } else if (parser.isSet(category)) {
            // The library of the user's language is searched first and the other one after it, so
            // a category name is found whichever of the two languages it is in.
            const ShippedWords::Library library = ShippedWords::libraryFor(QLocale());
            const ShippedWords::Category* c = ShippedWords::find(library, parser.value(category));
            if (!c)
                c = ShippedWords::find(library == ShippedWords::German ? ShippedWords::English
                                                                       : ShippedWords::German,
                                       parser.value(category));
            if (!c)
                return fail(program, tr("there is no shipped category '%1'.").arg(parser.value(category)));
            name = c->name;
            table = c->words;
            numbers = c->numbers;
        } else
            return fail(program, tr("--make-code needs --category or --words."));
        // The directions come from ReadAllowedDirections and not from an option, so the printed
        // code depends on more than the command line.
        const PuzzleRecipe r =
            DailyPuzzle::recipeOf(name, table, numbers, width, height, parser.isSet(definitions) ? 1 : 0,
                                  ReadAllowedDirections(), RandomSource(seedValue).state());
        return print(EncodePuzzleCode(r));
    }
};

struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    /// The options QGuiApplication and QApplication read themselves: taken
    /// here so they pass, and left in argv for the application object.
    static void acceptQtOptions(QCommandLineParser& parser)
    {
        // These take a value, and the parser has to know that: otherwise the "offscreen" of
        // "-platform offscreen" would be left as a positional argument and be refused.
        for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                                 "qwindowgeometry", "geometry", "qwindowicon", "icon", "qwindowtitle",
                                 "title", "display", "session", "style", "stylesheet", "name"}) {
            QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
        // These are plain switches; declared with a value, they would swallow the argument after
        // them.
        for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
            QCommandLineOption o(QString::fromLatin1(name));
            o.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(o);
        }
    }

    static QString programName(int argc, char** argv)
    {
        // Drops the folder, so "/usr/games/kelmora" is shown as "kelmora". The fallback covers an
        // empty argv.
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
    static bool platformNamed(int argc, char** argv)
    {
        // Starts at 1 to pass over the program name. This looks at argv directly, so it works
        // without a parser or an application object.
        for (int i = 1; i < argc; ++i) {
            const QByteArray a(argv[i]);
            if (a == "-platform" || a == "--platform" || a.startsWith("-platform=")
                || a.startsWith("--platform="))
                return true;
        }
        return false;
    }

    static bool displayMissing(int argc, char** argv)
    {
        if (platformNamed(argc, argv))
            return false;
        // Any one of the three variables is enough to go on: QT_QPA_PLATFORM names a platform, the
        // other two name a display.
        return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    }

    static void refuse(const QString& program, const QString& problem)
    {
        const QString text = tr("%1: %2\nTry '%1 --help' for the options.\n").arg(program, problem);
        std::fputs(text.toLocal8Bit().constData(), stderr);
    }

    /// A problem of a file-making command line: one line, exit 2.
    static void refuseMaking(const QString& program, const QString& problem)
    {
        std::fputs(QStringLiteral("%1: %2\n").arg(program, problem).toLocal8Bit().constData(), stderr);
    }

    /// Answers --help and --version and refuses what it does not know, before
    /// any display, window or database is needed. Empty when the game starts,
    /// or when files are to be made (then making holds what).
    static std::optional<int> answer(int argc, char** argv, std::optional<PuzzleMaker::Request>& making)
    {
        // A copy, as the application object made afterwards reads argv again.
        std::vector<char*> args(argv, argv + argc);
        // QCoreApplication keeps a reference to the count and uses the argument array, so both
        // must live as long as parsing does.
        int count = argc;
        // Lives only until this function returns. Only one application object may exist at a time,
        // and main or makeFiles creates the real one afterwards.
        const QCoreApplication parsing(count, args.data());
        const QString version = QStringLiteral("%1.%2.%3")
                                    .arg(KELMORA_VERSION_MAJOR)
                                    .arg(KELMORA_VERSION_MINOR)
                                    .arg(KELMORA_VERSION_PATCH);
        QCommandLineParser parser;
        // Makes "-platform" one long option, the way Qt's own options are written, instead of a
        // row of one-letter options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            tr("Kelmora, a word-search puzzle game: find the hidden words in a grid of letters."));
        const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                      tr("Show these options and exit."));
        const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                             tr("Show the version and exit."));
        parser.addOption(help);
        parser.addOption(showVersion);
        const PuzzleMaker maker;
        maker.addOptions(parser);
        acceptQtOptions(parser);
        const PuzzleCodes codes(maker);
        codes.add(parser);

        const QStringList arguments = QCoreApplication::arguments();
        const QString program =
            arguments.isEmpty() ? QStringLiteral("kelmora") : QFileInfo(arguments.constFirst()).fileName();
        // parse only reports errors, where process would print and exit by itself; the messages
        // and exit codes stay with this function.
        if (!parser.parse(arguments)) {
            refuse(program, parser.errorText());
            return 2;
        }
        if (parser.isSet(help)) {
            // Named by its base name, as the errors name it.
            QString text = parser.helpText();
            // Only the first occurrence, the one in the usage line, is replaced. With no arguments
            // the position is -1 and the text stays as it is.
            if (const qsizetype at = arguments.isEmpty() ? -1 : text.indexOf(arguments.constFirst()); at >= 0)
                text.replace(at, arguments.constFirst().size(), program);
            std::fputs(text.toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (parser.isSet(showVersion)) {
            std::fputs(tr("Kelmora %1\n").arg(version).toLocal8Bit().constData(), stdout);
            return 0;
        }
        // Has to come before the check for positional arguments, which would refuse the day given
        // after --daily-code.
        if (const std::optional<int> answered = codes.answer(parser, program))
            return *answered;
        if (!parser.positionalArguments().isEmpty()) {
            refuse(program, tr("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
            return 2;
        }
        if (maker.requested(parser)) {
            QString problem;
            // The start code was filled in by codes.answer above, so that call must come first for
            // --code to reach the maker.
            making = maker.read(parser, problem, PuzzleCodes::startCode());
            if (!making) {
                refuseMaking(program, problem);
                return 2;
            }
        }
        return std::nullopt;
    }
};

}

namespace {

// A message handler is a plain function and cannot carry data, so the name it prints is kept here;
// main sets it before installing startMessages.
QString g_program;

// The context is not kept, as it only points at strings it does not own; the messages are handed
// on with an empty one.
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
    // Qt aborts once the handler returns from a fatal message, so the process has to end inside
    // it. _Exit runs no destructors or exit handlers, which would meet a half-built application
    // object.
    if (type == QtFatalMsg) {
        CommandLine::noDisplay(g_program);
        std::_Exit(1);
    }
    g_held.push_back({type, message});
}

void handOnHeldMessages()
{
    // The exchange empties the list before the loop starts. Call this only after the previous
    // handler is back: with startMessages still installed, qt_message_output would put each line
    // into the list again.
    for (const HeldMessage& m : std::exchange(g_held, {}))
        qt_message_output(m.type, QMessageLogContext(), m.text);
}

} // namespace

/// Making files says only its own result: Qt's notes on the environment
/// (no runtime folder and the like) stay out; our categories pass when turned on.
void makingMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Everything outside those categories is dropped, warnings included. The category pointer may
    // be null and is tested first.
    if (context.category && QByteArray(context.category).startsWith("kelmora"))
        qt_message_output(type, context, message);
}

/// Files only: no window, so no display is needed or used.
int makeFiles(int argc, char** argv, const PuzzleMaker::Request& request)
{
    // The platform is chosen while the application object is built, so this must be set before it.
    // It replaces a QT_QPA_PLATFORM from the environment, but a platform named on the command line
    // is kept.
    if (!CommandLine::platformNamed(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(makingMessages);
    QGuiApplication app(argc, argv);
    KelmoraApplication::installFontSubstitutes();
    KelmoraApplication::installTranslators(QLocale());
    QString problem;
    // Runs after the font substitutes and translators are installed, so both are in effect while
    // the files are made.
    const int code = PuzzleMaker::make(request, problem);
    if (code != 0)
        CommandLine::refuseMaking(CommandLine::programName(argc, argv), problem);
    return code;
}

// Goes from the cheapest answer to the full game: options that only print, then files without a
// window, then the display check, then the start. Each stage returns by itself, so the later ones
// run only when they are needed.
int main(int argc, char** argv)
{
    std::optional<PuzzleMaker::Request> making;
    if (const std::optional<int> answered = CommandLine::answer(argc, argv, making))
        return *answered;
    if (making)
        return makeFiles(argc, argv, *making);
    g_program = CommandLine::programName(argc, argv);
    if (CommandLine::displayMissing(argc, argv)) {
        CommandLine::noDisplay(g_program);
        return 1;
    }
    // The holding handler covers the constructor alone; the old one is put back before the held
    // lines are handed on.
    const QtMessageHandler previous = qInstallMessageHandler(startMessages);
    KelmoraApplication app(argc, argv);
    qInstallMessageHandler(previous);
    handOnHeldMessages();
    // Told to end while it starts (the splash waits in a loop of its own): the
    // start runs to its end without waiting, and nothing is left to close.
    bool starting = true;
    bool endRequested = false;
    // The lambda refers to the two flags above, so they are declared first and outlive
    // quitSignals.
    const QuitSignals quitSignals([&] {
        if (!starting)
            return QuitWithoutQuestions();
        // exit ends only loops that are already running. The flag is what keeps main from entering
        // app.exec afterwards.
        endRequested = true;
        QCoreApplication::exit(0);
    });
    const bool started = StartUp();
    // Cleared before the result is looked at, so a request to quit from here on goes to
    // QuitWithoutQuestions.
    starting = false;
    if (!started)
        return 1;
    // Comes after the check of started, so a failed start exits with 1 even when an end was
    // requested.
    if (endRequested)
        return 0;
    // The code was checked when the command line was read; it is opened only now because it needs
    // the main window.
    if (!PuzzleCodes::startCode().isEmpty())
        MainForm().openPuzzleCode(PuzzleCodes::startCode());
    return app.exec();
}
