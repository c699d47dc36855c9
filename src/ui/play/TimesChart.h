// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

/// A small bar chart of finishing times, oldest on the left, painted in the
/// palette's colours so it reads in light and dark themes.
class TimesChart : public QWidget {
    Q_OBJECT
public:
    explicit TimesChart(QWidget* parent = nullptr);
    void setTimes(const QList<double>& seconds);
    const QList<double>& times() const { return m_times; }
    QSize sizeHint() const override { return {420, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<double> m_times;
};

/// m:ss (h:mm:ss from an hour), whole seconds.
QString clockText(double seconds);
