// Must not compile: the RTF reader knows no widget.
#include "rtf/RtfReader.h"

#include <QWidget>
