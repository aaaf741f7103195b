// What only some screens need, kept out of start-up: the charts, the printer and the speech
// engine live in a library of their own, opened the first time one of them is used.
#pragma once

#include "rules/ChartData.h"

#include <QSize>
#include <QString>

#include <functional>

class Documento;
class QPainter;
class QWidget;

// Qt's speech engine with an Italian voice, used on the thread that made it.
class Sintesi {
public:
    enum class Stato { Pronta, Parla, Errore, Altro };
    virtual ~Sintesi() = default;
    // Empty when an Italian voice is ready; otherwise what is missing.
    virtual QString errore() const = 0;
    virtual void di(const QString& testo) = 0;
    virtual void ferma() = 0;
};

struct OnDemand {
    // A chart view, a child of parent, drawn from ChartData.
    QWidget* (*newChart)(QWidget* parent);
    void (*drawChart)(QWidget* chart, const ChartData& data);
    // The chart as a view of that size shows it, without a frame or a legend.
    void (*paintChart)(QPainter& painter, const ChartData& data, QSize size);
    // On the system's default printer; false when there is none or printing failed.
    bool (*print)(const Documento& documento);
    // The engine of that name (empty: the platform's first), telling each change of its state;
    // listing its voices may take seconds.
    Sintesi* (*newSintesi)(const QString& engine, std::function<void(Sintesi::Stato)> stato);
};

// The library's functions, opened on first use; null (and told in the log) when it cannot be
// opened.
const OnDemand* onDemand();

// The one symbol the library exports.
extern "C" const OnDemand* zantoriaOnDemand();
