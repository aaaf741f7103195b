// The library's one entry point.
#include "app/OnDemand.h"
#include "ondemand/ChartPlot.h"
#include "ondemand/Printer.h"
#include "ondemand/SintesiQt.h"

// Exported with C linkage to be found by name; the table is built once and every call returns its
// same address.
extern "C" Q_DECL_EXPORT const OnDemand* zantoriaOnDemand() {
    static const OnDemand functions{chart_plot::make, chart_plot::draw, chart_plot::paint,
                                    printer::print, sintesi_qt::make};
    return &functions;
}
