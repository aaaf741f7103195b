#include "rtf/RtfProperties.h"

#include <algorithm>

namespace rtf {

QTextBlockFormat blockFormat(const ParaProps& p, double scale) {
    QTextBlockFormat f;
    f.setAlignment(p.align);
    f.setLeftMargin(pixels(std::max(0, p.left), scale));
    f.setRightMargin(pixels(std::max(0, p.right), scale));
    // A hanging first line may not start left of the page.
    f.setTextIndent(pixels(std::max(p.first, -std::max(0, p.left)), scale));
    f.setTopMargin(pixels(p.before, scale));
    f.setBottomMargin(pixels(p.after, scale));
    if (p.line != 0) {
        if (p.lineMultiple && p.line > 0)
            f.setLineHeight(std::clamp(p.line * 100.0 / 240.0, 50.0, 500.0),
                            QTextBlockFormat::ProportionalHeight);
        else if (p.line > 0)
            f.setLineHeight(pixels(p.line, scale), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(pixels(-p.line, scale), QTextBlockFormat::FixedHeight);
    }
    // Qt measures tab stops from the start of the first line, RTF from the page margin; a
    // hanging first line also stops at the left indent, as lists expect.
    const int lineStart = std::max(0, p.left) + std::max(p.first, -std::max(0, p.left));
    QList<QTextOption::Tab> tabs;
    for (QTextOption::Tab tab : p.tabs) {
        tab.position -= pixels(lineStart, scale);
        if (tab.position > 0)
            tabs.append(tab);
    }
    if (lineStart < p.left) {
        const double hanging = pixels(p.left - lineStart, scale);
        if (std::none_of(tabs.cbegin(), tabs.cend(),
                         [hanging](const QTextOption::Tab& t) { return t.position < hanging; }))
            tabs.append(QTextOption::Tab(hanging, QTextOption::LeftTab));
    }
    if (!tabs.isEmpty()) {
        std::sort(tabs.begin(), tabs.end(),
                  [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
                      return a.position < b.position;
                  });
        f.setTabPositions(tabs);
    }
    return f;
}

} // namespace rtf
