// A picture read from a \pict group, decoded at the size it is shown.
#pragma once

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
    QSizeF size; // pixels on screen
};

// Decodes the picture no larger than it is shown at the given scale, provided its decoded
// pixels fit in what the document has left.
ShownPicture decodePicture(const Picture& picture, double scale, qint64 pixelsLeft);

} // namespace rtf
