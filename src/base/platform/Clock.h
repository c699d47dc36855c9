// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

/// Seconds with fraction from a steady clock: a game across midnight or a
/// change of the system time loses nothing. Tests install a manual clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;

    static Clock& instance();
    static void install(std::unique_ptr<Clock> clock);
};

/// Shorthand for Clock::instance().now().
double ClockNow();
