// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

/// Turns SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C)
/// into a call on the event loop, so the program ends through its normal
/// close path and the database is closed cleanly. The signal handler only
/// writes a byte; a write to the database in progress runs to its end first.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(std::function<void()> quit, QObject* parent = nullptr);
    ~QuitSignals() override;

private:
    void received();

    std::function<void()> m_quit;
    QSocketNotifier* m_notifier = nullptr;
};
