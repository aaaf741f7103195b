// The speech engine behind the program's voice.
#pragma once

#include "app/OnDemand.h"

namespace sintesi_qt {
Sintesi* make(const QString& engine, std::function<void(Sintesi::Stato)> stato);
} // namespace sintesi_qt
