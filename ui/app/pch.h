// Precompiled header: the Qt modules almost every file of the program includes.
#pragma once
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
