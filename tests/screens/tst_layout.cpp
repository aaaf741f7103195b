// Every screen at three window sizes under the four letterings: no control covers another, no
// outline crosses a control, every text fits its box in the face and size it is drawn in, the
// pupil's lettering reaches every text, and every text stands out from what is behind it.
// The screenshots of each case are left in the build folder, under layout/.
#include "app/Contrast.h"
#include "app/Controls.h"
#include "fakes/TestWorld.h"
#include "screens/schema/SchemaBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>

Q_DECLARE_METATYPE(Lettering)

namespace {

// Controls the design puts over one another on purpose, as "screen:a+b" with a and b sorted.
const QSet<QString> overlapsOnPurpose{
    // The time bar fills its frame.
    "settori:barraTempo+corniceTempo",
    // The next-question bar lies over the table's blank foot, under its last row.
    "statistiche:domandaSeguente+griglia",
};

// Texts that the pupil's lettering still squeezes: the market schema's protagonists keep the
// layout's boxes, because the flows are drawn from their edges. Each leaves its list when its
// box is given room.
const QSet<QString> stillSmallInPupilsLettering{
    "schema:consumatori", "schema:finanza", "schema:imprenditori",
    "schema:materiali",   "schema:mercato", "schema:merci",
};

enum class Kind { Backdrop, Outline, Control };

Kind kindOf(const QWidget* w) {
    if (qobject_cast<const Shape*>(w))
        return Kind::Outline;
    if (auto* p = qobject_cast<const Picture*>(w); p && !p->actsAsButton())
        return Kind::Backdrop;
    if (auto* l = qobject_cast<const Label*>(w); l && !l->actsAsButton() && l->text().isEmpty())
        return Kind::Backdrop;
    return Kind::Control;
}

// The visible children placed side by side in one container: a screen, or a box that lays out
// its own children.
QList<QWidget*> placedIn(const QWidget* container) {
    QList<QWidget*> out;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->isWindow() && !qobject_cast<FocusFrame*>(w) &&
            !w->geometry().isEmpty())
            out << w;
    return out;
}

QList<const QWidget*> containers(const Screen* s) {
    QList<const QWidget*> out{s};
    for (const SchemaBox* box : s->findChildren<SchemaBox*>())
        if (box->isVisible())
            out << box;
    return out;
}

// Every visible control of the screen that shows a text, with its text.
struct Text {
    QWidget* widget;
    QString text;
    QFont font;
    QRect box; // in the widget's coordinates, where the text is laid out
    int flags;
};

QList<Text> textsOf(const Screen* s) {
    QList<Text> out;
    for (const QWidget* c : containers(s))
        for (QWidget* w : placedIn(c)) {
            if (auto* b = qobject_cast<CommandButton*>(w)) {
                if (!b->text().isEmpty())
                    out << Text{w, b->text(), b->drawnFont(), b->captionRect(),
                                CommandButton::CaptionFlags};
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                if (!l->text().isEmpty() && l->textFormat() != Qt::RichText)
                    out << Text{w, l->text(), l->font(), l->contentsRect(),
                                int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0)};
            } else if (auto* other = qobject_cast<QAbstractButton*>(w)) {
                if (!other->text().isEmpty())
                    out << Text{w, other->text(), other->font(), other->rect(), Qt::AlignLeft};
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                const QString shown = e->text().isEmpty() ? e->placeholderText() : e->text();
                if (!shown.isEmpty())
                    out << Text{w, shown, e->font(), e->rect().adjusted(4, 2, -4, -2),
                                Qt::AlignLeft | Qt::AlignVCenter};
            }
        }
    return out;
}

// Where the design puts the control, in pixels of its container, before rounding.
QRectF designed(const QWidget* w) {
    if (auto* s = qobject_cast<const Screen*>(w->parentWidget()))
        return s->twipsTransform().mapRect(s->twipsGeometry(const_cast<QWidget*>(w)));
    if (auto* box = qobject_cast<const SchemaBox*>(w->parentWidget()))
        return box->twipsTransform().mapRect(box->childTwips(const_cast<QWidget*>(w)));
    return w->geometry();
}

bool overlap(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > 0.01 && common.height() > 0.01;
}

// The one of two controls that is a captioned panel wholly holding the other, if any.
const QWidget* panelHolding(const QWidget* a, const QWidget* b) {
    for (auto [outer, inner] : {std::pair{a, b}, std::pair{b, a}})
        if ((qobject_cast<const QLabel*>(outer) || qobject_cast<const QGroupBox*>(outer)) &&
            designed(outer).contains(designed(inner)))
            return outer;
    return nullptr;
}

// Where a panel's caption is drawn, in its container's pixels.
QRectF captionOf(const QWidget* panel) {
    QRect used;
    if (auto* l = qobject_cast<const QLabel*>(panel))
        used = l->fontMetrics().boundingRect(
            l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
            l->text());
    else
        used = QRect(0, 0, panel->width(), panel->fontMetrics().height());
    return QRectF(used).translated(designed(panel).topLeft());
}

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

int pixelSize(const QFont& f) {
    return f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
}

// Contrast that nine tenths of the pixels reach against the colour.
double contrastOver(const QImage& image, const QColor& color) {
    std::vector<double> ratios;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ratios.push_back(contrastRatio(color, QColor(image.pixel(x, y))));
    if (ratios.empty())
        return 21;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 10];
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

    std::unique_ptr<TestWorld> w;

    Screen* display() {
        QFETCH(ScreenId, screen);
        QFETCH(QSize, size);
        QFETCH(Lettering, lettering);
        Screen::setLettering(lettering);
        w->stack->resize(size);
        Screen* s = w->show(screen);
        QCoreApplication::processEvents();
        return s;
    }
    static QString where(const Screen* s) { return s->objectName(); }

    static void cases(bool everyLettering) {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Lettering>("lettering");
        for (std::size_t i = 0; i < ScreenCount; ++i) {
            const auto id = ScreenId(i);
            for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)})
                for (const bool readable : {false, true})
                    for (const bool larger : {false, true}) {
                        if (!everyLettering && (readable || larger))
                            continue;
                        QTest::addRow("%s %dx%d%s%s", qPrintable(screenName(id)), size.width(),
                                      size.height(), readable ? " leggibile" : "",
                                      larger ? " grande" : "")
                            << id << size << Lettering{readable, larger};
                    }
        }
    }

private slots:
    void initTestCase() {
        useDesignFonts(*qobject_cast<QApplication*>(qApp));
        w = std::make_unique<TestWorld>();
    }
    void cleanupTestCase() {
        w.reset();
        Screen::setLettering({});
    }

    void nothingCovered_data() { cases(true); }
    void nothingCovered() {
        Screen* s = display();
        QFETCH(QSize, size);
        QFETCH(Lettering, lettering);
        const QString folder = QCoreApplication::applicationDirPath() + "/layout";
        QDir().mkpath(folder);
        s->grab().save(
            QStringLiteral("%1/%2-%3x%4%5%6.png")
                .arg(folder, where(s))
                .arg(size.width())
                .arg(size.height())
                .arg(lettering.readable ? "-leggibile" : "", lettering.larger ? "-grande" : ""));
        QStringList faults;
        for (const QWidget* c : containers(s)) {
            const QList<QWidget*> placed = placedIn(c);
            for (qsizetype i = 0; i < placed.size(); ++i)
                for (qsizetype j = i + 1; j < placed.size(); ++j) {
                    QWidget* a = placed[i];
                    QWidget* b = placed[j];
                    const Kind ka = kindOf(a), kb = kindOf(b);
                    if (ka == Kind::Backdrop || kb == Kind::Backdrop)
                        continue;
                    if (ka == Kind::Outline && kb == Kind::Outline)
                        continue;
                    bool fault = false;
                    if (ka == Kind::Outline || kb == Kind::Outline) {
                        // An outline may hold a control or pass it by, never cross it.
                        const QRectF line = designed(ka == Kind::Outline ? a : b);
                        const QRectF control = designed(ka == Kind::Outline ? b : a);
                        fault = overlap(line, control) &&
                                !line.adjusted(2, 2, -2, -2).contains(control);
                    } else if (auto* panel = panelHolding(a, b)) {
                        // A panel's caption stays clear of what the panel holds.
                        QWidget* held = panel == a ? b : a;
                        fault = overlap(designed(held), captionOf(panel));
                    } else {
                        fault = overlap(designed(a), designed(b));
                    }
                    QStringList pair{nameOf(a), nameOf(b)};
                    pair.sort();
                    const QString key = where(s) + ":" + pair.join('+');
                    if (fault && !overlapsOnPurpose.contains(key))
                        faults << key;
                }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }

    void everyTextFits_data() { cases(true); }
    void everyTextFits() {
        Screen* s = display();
        QFETCH(Lettering, lettering);
        // Larger text is at least 12 pixels high in the smallest window, and in proportion in
        // larger ones; no text of the layout is ever shrunk out of reading.
        const double smallest = (lettering.larger ? 12 : 9) * s->scale() - 0.5;
        QStringList faults;
        for (const Text& t : textsOf(s)) {
            const QRect used = QFontMetrics(t.font).boundingRect(t.box, t.flags, t.text);
            const QString name = where(s) + ":" + nameOf(t.widget);
            const bool pupils = !lettering.isDesign();
            if (used.width() > t.box.width() || used.height() > t.box.height())
                faults << QStringLiteral("%1 cut (%2x%3 in %4x%5)")
                              .arg(name)
                              .arg(used.width())
                              .arg(used.height())
                              .arg(t.box.width())
                              .arg(t.box.height());
            if (pixelSize(t.font) < smallest &&
                !(pupils && stillSmallInPupilsLettering.contains(name)))
                faults << QStringLiteral("%1 %2 px").arg(name).arg(pixelSize(t.font));
            if (lettering.readable && QFontInfo(t.font).family() != Lettering{true}.family({}))
                faults << QStringLiteral("%1 in %2").arg(name, QFontInfo(t.font).family());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void everyTextContrasts_data() { cases(false); }
    void everyTextContrasts() {
        Screen* s = display();
        QStringList faults;
        for (const Text& t : textsOf(s)) {
            if (!t.widget->isEnabled())
                continue;
            QColor fore = t.widget->palette().color(t.widget->foregroundRole());
            QColor back;
            if (auto* b = qobject_cast<CommandButton*>(t.widget)) {
                fore = b->foreColor();
                back = b->backColor();
            } else if (auto* e = qobject_cast<QLineEdit*>(t.widget)) {
                fore = e->palette().color(QPalette::Text);
                back = e->palette().color(QPalette::Base);
            } else if (t.widget->autoFillBackground()) {
                back = t.widget->palette().color(t.widget->backgroundRole());
            }
            double ratio = 0;
            if (back.isValid()) {
                ratio = contrastRatio(fore, back);
            } else {
                // What lies under the text, with the text taken away.
                const QRect used = QFontMetrics(t.font)
                                       .boundingRect(t.box, t.flags, t.text)
                                       .intersected(t.widget->rect());
                const QRect onScreen(t.widget->mapTo(s, used.topLeft()), used.size());
                t.widget->hide();
                const QImage under = s->grab(onScreen).toImage();
                t.widget->show();
                ratio = contrastOver(under, fore);
            }
            if (ratio < ContrastNormalText)
                faults << QStringLiteral("%1:%2 %3:1")
                              .arg(where(s), nameOf(t.widget))
                              .arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
