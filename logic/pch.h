// Precompiled header of the logic: only the Qt modules this layer may use.
#pragma once
#include <QtCore>
#include <QtSql>
