// Must compile: what the logic may include, so the two failing checks fail for their header.
#include "archive/SqliteArchive.h"

#include <QObject>
#include <QSqlQuery>
