#include "services/Log.h"

// Only critical messages by default, so that a pupil's console stays quiet; QT_LOGGING_RULES
// turns the rest on.
Q_LOGGING_CATEGORY(logArchive, "zantoria.archive", QtCriticalMsg)
Q_LOGGING_CATEGORY(logServer, "zantoria.server", QtCriticalMsg)
Q_LOGGING_CATEGORY(logExport, "zantoria.export", QtCriticalMsg)
Q_LOGGING_CATEGORY(logVoce, "zantoria.voce", QtCriticalMsg)
Q_LOGGING_CATEGORY(logUi, "zantoria.ui", QtCriticalMsg)
