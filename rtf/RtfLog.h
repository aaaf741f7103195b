// The reader's logging category, zantoria.rtf: quiet unless QT_LOGGING_RULES turns it on.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(logRtf)
