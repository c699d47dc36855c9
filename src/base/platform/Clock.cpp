// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <chrono>

namespace {
// Supplies seconds from the steady clock through one replaceable instance; install destroys the
// previous clock, so a reference from instance() must not be kept across it.
class SteadyClock : public Clock {
public:
    double now() const override
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

std::unique_ptr<Clock>& slot()
{
    static std::unique_ptr<Clock> c = std::make_unique<SteadyClock>();
    return c;
}
}

Clock& Clock::instance() { return *slot(); }
void Clock::install(std::unique_ptr<Clock> clock) { slot() = std::move(clock); }
double ClockNow() { return Clock::instance().now(); }
