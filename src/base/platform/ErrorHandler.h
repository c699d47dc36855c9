// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/AppError.h"

#include <QString>
#include <functional>
#include <utility>

/// The standard error handler: log the failure under the routine's label,
/// ask "There was an error! Continue anyway?", end the program on No.
namespace ErrorHandler {

/// Runs the handler for the exception being handled (call inside a catch block).
void handleCurrent(const QString& label);
/// Runs the handler for a known failure.
void handle(const QString& label, const AppError& error);
/// Only logs the failure under the label (routines that trap silently).
void logCurrent(const QString& label);

/// What No does. The default ends the process at once; tests replace it.
void setQuitAction(std::function<void()> quit);
void quitProgram();

} // namespace ErrorHandler

/// Runs body under the standard error handler; false when it failed and the
/// user chose to continue. Every slot with a handler runs inside one of these,
/// so no exception ever reaches Qt's signal dispatch.
template <class F>
bool trap(const QString& label, F&& body)
{
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        ErrorHandler::handleCurrent(label);
        return false;
    }
}

/// Like trap, but a failure is only logged.
template <class F>
bool trapLogOnly(const QString& label, F&& body)
{
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        ErrorHandler::logCurrent(label);
        return false;
    }
}
