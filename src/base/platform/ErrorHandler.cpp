// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrorHandler.h"

#include "platform/ErrorLog.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {
// Texts the player reads, translated under this file's name.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ErrorHandler)
};
}

namespace {
std::function<void()>& quitAction()
{
    static std::function<void()> q = [] {
        std::fflush(nullptr);
        std::_Exit(1);
    };
    return q;
}
}

namespace ErrorHandler {

void handle(const QString& label, const AppError& error)
{
    LogError(error.number(), error.description(), error.source(), label);
    // The log may be on the disk that failed: the question carries the cause itself.
    QString details;
    try {
        details = ErrorLogLine(error.number(), error.description(), error.source(), label);
    } catch (...) {
    }
    const auto answer = Prompts::instance().messageWithDetails(
        Texts::tr("There was an error! Continue anyway?"), Prompts::Buttons::YesNo, Prompts::Icon::None,
        Texts::tr("Kelmora"), details);
    if (answer == Prompts::Answer::No)
        quitProgram();
}

void handleCurrent(const QString& label) { handle(label, AppError::fromCurrentException()); }

void logCurrent(const QString& label)
{
    const AppError e = AppError::fromCurrentException();
    LogError(e.number(), e.description(), e.source(), label);
}

void setQuitAction(std::function<void()> quit) { quitAction() = std::move(quit); }

void quitProgram() { quitAction()(); }

} // namespace ErrorHandler
