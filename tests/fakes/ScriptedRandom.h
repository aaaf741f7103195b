#pragma once

#include "services/Services.h"

#include <QList>
#include <QTest>

// Returns the scripted values in order, then repeats the last one.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom(std::initializer_list<double> values = {0.0})
        : values_(values) {}
    void script(const QList<double>& values) {
        values_ = values;
        pos_ = 0;
    }
    double next() override {
        ++draws_;
        if (values_.isEmpty())
            return 0.0;
        const double v = values_.at(qMin(pos_, values_.size() - 1));
        ++pos_;
        return v;
    }
    int draws() const { return draws_; }

private:
    QList<double> values_;
    qsizetype pos_ = 0;
    int draws_ = 0;
};
