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
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.position = QStyleOptionHeader::Middle;
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder
                                   ? QStyleOptionHeader::SortDown
                                   : QStyleOptionHeader::SortUp;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->translate(rect.left(), rect.bottom());
    painter->rotate(-90);
    painter->setFont(font());
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(QRect(Margine, 0, rect.height() - 2 * Margine - Freccia, rect.width()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      model()->headerData(logicalIndex, orientation()).toString());
    painter->restore();
}
