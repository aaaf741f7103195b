#include "screens/classe/IntestazioneClasse.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace {
// Room around a heading, and at the top of an upright one for the sort arrow.
constexpr int Margine = 4;
constexpr int Freccia = 14;
} // namespace

IntestazioneClasse::IntestazioneClasse(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent) {
    setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    setSectionsClickable(true);
    setHighlightSections(false);
}

void IntestazioneClasse::adatta(const QFont& font) {
    setFont(font);
    if (!model())
        return;
    const QFontMetrics m(font);
    bool entra = true;
    int parole = 1, lungo = 0;
    for (int s = 1; s < count(); ++s) {
        const QString testo = model()->headerData(s, orientation()).toString();
        const QStringList divise = testo.split(' ', Qt::SkipEmptyParts);
        parole = qMax(parole, int(divise.size()));
        lungo = qMax(lungo, m.horizontalAdvance(testo));
        for (const QString& parola : divise)
            if (m.horizontalAdvance(parola) > sectionSize(s) - 2 * Margine)
                entra = false;
    }
    verticale_ = !entra;
    setFixedHeight(verticale_ ? lungo + 2 * Margine + Freccia
                              : m.lineSpacing() * parole + 2 * Margine + Freccia / 2);
    viewport()->update();
}

void IntestazioneClasse::paintSection(QPainter* painter, const QRect& rect,
                                      int logicalIndex) const {
    if (!verticale_ || logicalIndex == 0) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The section as the style draws it, without its text; the text upright, reading upwards.
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    option.text.clear();
    // The style would put the sort arrow over the text: it goes in the room left at the top.
    const auto ordine = option.sortIndicator;
    option.sortIndicator = QStyleOptionHeader::None;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    // Clipped to the section afresh: after the style the painter may be clipped to nothing.
    painter->save();
    painter->setClipRect(rect);
    if (ordine != QStyleOptionHeader::None) {
        // A chevron, not a solid triangle: those mark the bands in the cells.
        const QPointF centro(rect.center().x() + 0.5, rect.top() + Freccia / 2.0);
        const qreal su = ordine == QStyleOptionHeader::SortDown ? -1 : 1;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(palette().color(QPalette::ButtonText), 1.5));
        painter->drawPolyline(QPolygonF{centro + QPointF(-4, 2 * su), centro + QPointF(0, -2 * su),
                                        centro + QPointF(4, 2 * su)});
    }
    painter->translate(rect.left(), rect.bottom());
    painter->rotate(-90);
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(QRect(Margine, 0, rect.height() - 2 * Margine - Freccia, rect.width()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      model()->headerData(logicalIndex, orientation()).toString());
    painter->restore();
}
