// Must compile: what the RTF reader may include, so its failing check fails for its header.
#include "rtf/RtfReader.h"

#include <QImageReader>
#include <QTextDocument>
