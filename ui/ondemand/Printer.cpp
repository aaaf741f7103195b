/*
 * Prints a document on the system's default printer at high resolution, answering false when no
 * printer is set, the printer is invalid, drawing fails or the printer ends in an error.
 */
#include "ondemand/Printer.h"

#include "screens/risultati/Stampa.h"

#include <QPrinter>
#include <QPrinterInfo>

bool printer::print(const Documento& documento) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(documento.nome());
    printer.setPageOrientation(documento.orientamento());
    if (!printer.isValid())
        return false;
    return documento.disegna(printer) && printer.printerState() != QPrinter::Error;
}
