// How long the market panel of the schema takes to compute and to paint, at the design size
// and at full HD. It must fit in one frame (16 ms) with room to spare.
#include "rules/schema/Schema.h"
#include "screens/schema/SchemaBox.h"
#include "screens/schema/SchemaLayout.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {
constexpr int Rounds = 200;

double perRound(const QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6 / Rounds;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);

    Schema schema(schema_layout::rettangoliProtagonisti());
    schema.prepara();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < Rounds; ++i)
        schema.scegliProtagonista(4);
    const double compute = perRound(t);
    qsizetype points = 0;
    for (const Schema::Run& r : schema.runs())
        points += r.points.size();

    std::printf("market panel (mercato): %lld runs, %lld points\n",
                static_cast<long long>(schema.runs().size()), static_cast<long long>(points));
    std::printf("compute: %.3f ms\n", compute);

    // The box is 9615 x 7575 twips: 641 x 505 pixels at 800 x 600, 1.8 times that at 1920 x 1080.
    for (double scale : {1.0, 1.8}) {
        const QSize size(qRound(641 * scale), qRound(505 * scale));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        t.restart();
        for (int i = 0; i < Rounds; ++i) {
            image.fill(QColor(0x50, 0, 0));
            QPainter p(&image);
            p.setTransform(QTransform::fromScale(size.width() / 9615.0, size.width() / 9615.0));
            SchemaBox::paintSchema(p, schema);
        }
        std::printf("paint %dx%d: %.3f ms\n", size.width(), size.height(), perRound(t));
    }
    return 0;
}
