#pragma once

#include "services/Services.h"

// A fixed day; its instant starts at 10:00 UTC of that day and moves only when a test says.
class FixedToday final : public Today {
public:
    explicit FixedToday(QDate d = QDate(2026, 12, 12))
        : date_(d) {}
    QDate date() const override { return date_; }
    QDateTime now() const override {
        return QDateTime(date_, QTime(10, 0), Qt::UTC).addMSecs(elapsed_);
    }
    void set(QDate d) { date_ = d; }
    void advance(qint64 ms) { elapsed_ += ms; }

private:
    QDate date_;
    qint64 elapsed_ = 0;
};
