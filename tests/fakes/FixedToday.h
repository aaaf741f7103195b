#pragma once

#include "services/Services.h"

class FixedToday final : public Today {
public:
    explicit FixedToday(QDate d = QDate(2026, 12, 12))
        : date_(d) {}
    QDate date() const override { return date_; }
    void set(QDate d) { date_ = d; }

private:
    QDate date_;
};
