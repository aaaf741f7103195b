// The system's default printer.
#pragma once

class Documento;

namespace printer {
bool print(const Documento& documento);
} // namespace printer
