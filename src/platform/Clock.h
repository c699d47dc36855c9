#pragma once

#include <memory>

/// Seconds with fraction from a steady clock: a game across midnight or a
/// change of the system time loses nothing. Tests install a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;

    static Clock& instance();
    static void install(std::unique_ptr<Clock> clock);
};

/// Shorthand for Clock::instance().now().
double ClockNow();

/// Test double: time moves only when told.
class ManualClock : public Clock {
public:
    double now() const override { return m_now; }
    void set(double seconds) { m_now = seconds; }
    void advance(double seconds) { m_now += seconds; }

    static ManualClock& installNew(double start = 1000.0);

private:
    double m_now = 0;
};
