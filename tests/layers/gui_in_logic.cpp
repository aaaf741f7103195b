// Must not compile: the logic knows no Qt Gui type.
#include "archive/ResultsArchive.h"

#include <QColor>
