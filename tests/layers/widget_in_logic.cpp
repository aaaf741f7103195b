// Must not compile: the logic knows no widget.
#include "archive/ResultsArchive.h"

#include <QWidget>
