// One logging category per subsystem. Quiet by default: a failure leaves a trace only when
// switched on, e.g. QT_LOGGING_RULES="zantoria.*=true" (or "zantoria.archive.debug=true").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logArchive) // zantoria.archive: this computer's results file
Q_DECLARE_LOGGING_CATEGORY(logServer)  // zantoria.server: the class server
Q_DECLARE_LOGGING_CATEGORY(logExport)  // zantoria.export: the removable disk
Q_DECLARE_LOGGING_CATEGORY(logVoce)    // zantoria.voce: read-aloud
Q_DECLARE_LOGGING_CATEGORY(logUi)      // zantoria.ui: screens, pictures, data files
