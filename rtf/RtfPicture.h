// A picture read from a \pict group, decoded at the size it is shown.
#pragma once

#include "rtf/RtfLimits.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <string_view>

namespace rtf {

struct Picture {
    QByteArray format; // "png", "jpeg", "" unknown, "-" not shown
    QByteArray data;
    int nibble = -1;
    int widthGoal = 0; // twips
    int heightGoal = 0;
    int scaleX = 100; // percent
    int scaleY = 100;

    bool shown() const { return format != "-"; }
    void appendHex(std::string_view hex);
};

struct ShownPicture {
    enum Result { Shown, Unreadable, OverBudget };
    Result result = Unreadable;
    QImage image;
    QSize natural; // the picture's own pixels, when its file tells them
    QSizeF size;   // pixels on screen
};

// What the pictures of one document may still cost.
struct PictureBudget {
    qint64 sourceBytes = MaxSourceBytes;
    qint64 decodedPixels = MaxDecodedPixels;
};

// Decodes the picture no larger than it is shown at the given scale, and takes what it costs
// from the budget; a picture that costs more than one may, or than is left, is not decoded.
ShownPicture decodePicture(const Picture& picture, double scale, PictureBudget& budget);

} // namespace rtf
