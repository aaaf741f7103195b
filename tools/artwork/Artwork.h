// One picture of the data folder: its file name, pixel size, JPEG quality, how it is drawn and
// which texts of a screen stand on it, so that their contrast can be checked.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

struct TextOnPicture {
    QRectF twips; // in the coordinates of the picture's own box, or of the screen for a backdrop
    QColor color;
    QString what;
    // Small texts need more contrast than the large and bold ones most of these are.
    double minimum = 3.0;
};

// A backdrop is drawn over the whole window; its texts are placed on a design area of this size.
struct ScreenUse {
    QSizeF designTwips;
    QVector<TextOnPicture> texts;
};

struct Artwork {
    QString file;
    QSize size;
    int quality = 85;
    std::function<void(QPainter&, QSize)> draw;
    QString group;
    // For a picture shown in a box: the box in twips and the texts over it.
    QSizeF boxTwips;
    QVector<TextOnPicture> texts;
    // For a full-window backdrop: each screen that uses it.
    QVector<ScreenUse> screens;
};

QVector<Artwork> lessonArtworks();
QVector<Artwork> exerciseArtworks();
QVector<Artwork> screenArtworks();
