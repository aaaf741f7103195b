// Precompiled header of the user interface: the Qt modules almost every file of it includes.
#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
