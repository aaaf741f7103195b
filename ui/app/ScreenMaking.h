// The size the screens made from now on will be shown at (invalid: not known yet), so that their
// controls are placed and lettered once, for it, as they are made: lettered first for another
// size, a screen would load fonts for nothing and lay every text out twice.
#pragma once

#include <QSize>

void setScreenMakingSize(const QSize& size);
