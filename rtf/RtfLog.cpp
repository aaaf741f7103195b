/*
 * Defines logRtf, which logs only critical messages by default.
 */
#include "rtf/RtfLog.h"

Q_LOGGING_CATEGORY(logRtf, "zantoria.rtf", QtCriticalMsg)
