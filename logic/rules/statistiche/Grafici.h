// The graphs of the table on show and the way through them: one column per graph
// (tables 1, 4, 5, 6, 7), one chart of three columns (tables 2 and 3), one descriptor per graph
// (table 8).
#pragma once

#include "rules/ChartData.h"

namespace statistica {

class Grafici {
public:
    // A table is loaded: its first graph is on show.
    void carica(int numTabella);
    // The next graph of the same table, back to the first after the last.
    void altroGrafico();

    ChartData grafico() const;
    // More than one graph to step through.
    bool haAltriGrafici() const;

private:
    int numTabella_ = 1;
    int graficoCorrente_ = 1;
    int descrittoreCorrente_ = 1;
};

} // namespace statistica
