// The services logic classes receive in their constructors, so that tests can replace them:
// random numbers, today's date and the present instant.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QtGlobal>

// Uniform numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;

    // An integer from 1 to n inclusive, the way every drill of the program draws.
    int upTo(int n) { return static_cast<int>(next() * n) + 1; }
};

class Today {
public:
    virtual ~Today() = default;
    virtual QDate date() const = 0;
    // The present instant in UTC, to the millisecond: which of two results is newer.
    virtual QDateTime now() const = 0;
};

// The real services.
class SystemRandom final : public Random {
public:
    SystemRandom();
    double next() override;

private:
    quint64 state_[4];
};

class SystemToday final : public Today {
public:
    QDate date() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};
