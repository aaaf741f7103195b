/*
 * Widget tests for the colour contrast helpers, the keyboard and accessibility behaviour of Label,
 * Picture and CommandButton, the FocusFrame drawn around style-drawn controls, and roomier spots
 * under the pupil's lettering. The Window helper shows and activates a plain window and lays the
 * controls added to it out in a row. Tests that move the focus wait until that window is active.
 * Appearance is compared through images grabbed before and after a change.
 */
#include "app/Contrast.h"
#include "app/Controls.h"
#include "app/Screen.h"
#include "app/Spot.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {
// A window holding the controls, active so that they can take the focus.
struct Window {
    // Activation is only requested here; tests that need focus wait for it with
    // qWaitForWindowActive.
    Window() {
        window.resize(300, 200);
        window.show();
        window.activateWindow();
    }
    template <class W> W* add(W* w) {
        w->setParent(&window);
        // Each control is 60 by 40 pixels and 70 pixels right of the one before it, so controls
        // never overlap.
        w->setGeometry(10 + 70 * count++, 10, 60, 40);
        w->show();
        return w;
    }
    QWidget window;
    int count = 0;
};

// Grabs the widget's rendering, so the look with and without focus can be compared.
QImage looks(QWidget* w) {
    return w->grab().toImage();
}
} // namespace

class TstControls : public QObject {
    Q_OBJECT
private slots:
    // A text colour made readable keeps its hue and moves away from its background, no further
    // than needed.
    void readableColourKeepsItsHue_data() {
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<QColor>("back");
        QTest::newRow("orange on cream darkens") << QColor(255, 128, 0) << QColor(255, 224, 192);
        QTest::newRow("orange on maroon lightens") << QColor(192, 64, 0) << QColor(64, 0, 0);
        QTest::newRow("already readable") << QColor(0, 0, 128) << QColor(255, 255, 255);
    }
    void readableColourKeepsItsHue() {
        QFETCH(QColor, fore);
        QFETCH(QColor, back);
        const QColor made = readableOn(fore, back);
        // The result must reach ContrastNormalText, with its HSL hue within 2 of the original.
        QVERIFY(contrastRatio(made, back) >= ContrastNormalText);
        QVERIFY(qAbs(made.toHsl().hslHue() - fore.toHsl().hslHue()) <= 2);
        if (contrastRatio(fore, back) >= ContrastNormalText)
            QCOMPARE(made, fore);
        else // one step less would not do
            QVERIFY(
                contrastRatio(QColor::fromHsl(made.toHsl().hslHue(), made.toHsl().hslSaturation(),
                                              made.toHsl().lightness() +
                                                  (relativeLuminance(back) > 0.2 ? 2 : -2)),
                              back) < ContrastNormalText);
    }

    void clickableLabelsAndPicturesAreButtons_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        for (const char* kind : {"label", "picture"}) {
            // Six rows in all: two kinds of control times three keys.
            QTest::addRow("%s, Return", kind) << kind << int(Qt::Key_Return);
            QTest::addRow("%s, Enter", kind) << kind << int(Qt::Key_Enter);
            QTest::addRow("%s, Space", kind) << kind << int(Qt::Key_Space);
        }
    }
    void clickableLabelsAndPicturesAreButtons() {
        QFETCH(QString, kind);
        QFETCH(int, key);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QWidget* control = nullptr;
        QWidget* plain = nullptr;
        int clicks = 0;
        if (kind == "label") {
            // The leading spaces and the line break are expected to collapse in the accessible
            // name checked further down.
            auto* l = w.add(new Label("LabEsco", "  Esco\n dal programma"));
            l->setTransparent(false);
            l->setBackColor(QColor(128, 0, 0));
            connect(l, &Label::clicked, this, [&] { ++clicks; });
            control = l;
            // Nothing is connected to the plain controls, so they stay unfocusable.
            plain = w.add(new Label("Label1", "Cognome"));
        } else {
            auto* p = w.add(new Picture("ImageGO"));
            p->setAccessibleName("Via, riprendi");
            connect(p, &Picture::clicked, this, [&] { ++clicks; });
            control = p;
            plain = w.add(new Picture("Image4"));
        }

        // Only the one with something connected to its click takes the focus.
        QCOMPARE(control->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(plain->focusPolicy(), Qt::NoFocus);

        const QImage rest = looks(control);
        control->setFocus(Qt::TabFocusReason);
        QVERIFY(control->hasFocus());
        // Focus must change how the control is drawn.
        QVERIFY2(looks(control) != rest, "no focus mark");
        QTest::keyClick(control, Qt::Key(key));
        QCOMPARE(clicks, 1);
        // Other keys and a disabled control do nothing.
        QTest::keyClick(control, Qt::Key_A);
        control->setEnabled(false);
        // A disabled control ignores even its own keys, so the count stays at 1.
        QTest::keyClick(control, Qt::Key(key));
        QCOMPARE(clicks, 1);
        control->setEnabled(true);

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name),
                 kind == "label" ? QString("Esco dal programma") : QString("Via, riprendi"));
        QVERIFY(iface->state().focusable);
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // The accessible press action counts as a click too, so the count goes to 2.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 2);

        QAccessibleInterface* other = QAccessible::queryAccessibleInterface(plain);
        // An unconnected label reports as static text and a picture as a graphic, each with no
        // action.
        QCOMPARE(other->role(), kind == "label" ? QAccessible::StaticText : QAccessible::Graphic);
        QVERIFY(other->actionInterface()->actionNames().isEmpty());
    }

    void heldLabelPressesAndReleasesFromTheKeyboardToo() {
        Window w;
        auto* l = w.add(new Label("Label1_0", "Consumatore"));
        QStringList seen;
        connect(l, &Label::pressed, this, [&] { seen << "pressed"; });
        connect(l, &Label::released, this, [&] { seen << "released"; });
        // Space sends pressed and then released, matching a mouse press on a held label.
        QTest::keyClick(l, Qt::Key_Space);
        QCOMPARE(seen, QStringList({"pressed", "released"}));
        QCOMPARE(l->focusPolicy(), Qt::StrongFocus);
    }

    void commandButtonAnswersEnterAndSpace_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void commandButtonAnswersEnterAndSpace() {
        QFETCH(int, key);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        auto* b = w.add(new CommandButton("CmdOK", "OK"));
        // A dark background, against which the focus mark must still show.
        b->setBackColor(QColor(64, 0, 0));
        QSignalSpy clicked(b, &CommandButton::clicked);
        const QImage rest = looks(b);
        b->setFocus(Qt::TabFocusReason);
        QVERIFY2(looks(b) != rest, "no focus mark");
        QTest::keyClick(b, Qt::Key(key));
        QCOMPARE(clicked.count(), 1);
    }

    void focusFrameMarksTheStyleDrawnControls() {
        // The screen is 12000 by 9000 twips; at 800 by 600 pixels that is 15 twips per pixel.
        Screen screen("S", "S", QSizeF(12000, 9000));
        auto* box = screen.place(new QCheckBox("1", &screen), 1000, 1000, 600, 375);
        auto* label = screen.place(new Label("LabEsco", "Esco", &screen), 3000, 1000, 1500, 500);
        // The connected click makes the label focusable, so it draws its own focus mark.
        connect(label, &Label::clicked, this, [] {});
        screen.resize(800, 600);
        screen.show();
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        auto* frame = screen.findChild<FocusFrame*>();
        QVERIFY(frame);

        box->setFocus(Qt::TabFocusReason);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->followed(), box);
        // The frame encloses the box and is strictly larger than it.
        QVERIFY(frame->geometry().contains(box->geometry()));
        QVERIFY(frame->geometry() != box->geometry());
        // Above the box, on its edge, the mark's dots show.
        const QImage seen = screen.grab().toImage();
        const QRect edge = frame->geometry();
        bool dark = false, light = false;
        // Along the frame's top row both near-black (gray below 60) and near-white (gray above
        // 240) pixels must appear.
        for (int x = edge.left(); x <= edge.right(); ++x) {
            const int g = qGray(seen.pixel(x, edge.top()));
            dark |= g < 60;
            light |= g > 240;
        }
        QVERIFY(dark && light);

        // It follows the box to a new size of the screen.
        screen.resize(1600, 1200);
        QVERIFY(frame->geometry().contains(box->geometry()));
        // A label draws its own mark.
        label->setFocus(Qt::TabFocusReason);
        // The frame hides when the focus moves to a control that draws its own mark.
        QVERIFY(!frame->isVisible());
    }

    // A control with a roomier box stands there only under the pupil's lettering, where its text
    // keeps the chosen face; the same text left in the layout's tight box falls back to the
    // layout's face.
    void aRoomierBoxServesOnlyThePupilsLettering() {
        Screen screen("S", "S", QSizeF(12000, 9000));
        const Spot tight{"tight", {960, 1680, 1500, 240}, 8.25};
        auto* roomy =
            ::place(screen, new Label({}, "Eventuale 2° cognome", &screen),
                    roomier(Spot{"roomy", {960, 2400, 1500, 240}, 8.25}, {960, 2400, 3735, 420}));
        auto* cramped = ::place(screen, new Label({}, "Eventuale 2° cognome", &screen), tight);
        for (Label* l : {roomy, cramped})
            l->setWordWrap(false);
        screen.resize(800, 600);
        // Resets the lettering even when a check fails early, so that later tests start from the
        // default.
        auto restore = qScopeGuard([] { Screen::setLettering({}); });

        // Default lettering keeps the spot's own box: 960, 2400, 1500 and 240 twips over 15 give
        // 64, 160, 100 and 16.
        QCOMPARE(roomy->geometry(), QRect(64, 160, 100, 16));
        Screen::setLettering({true, false});
        // Under the pupil's lettering the roomier box is used: 3735 and 420 twips give 249 by 28
        // pixels at the same origin.
        QCOMPARE(roomy->geometry(), QRect(64, 160, 249, 28));
        QCOMPARE(screen.twipsGeometry(roomy), QRectF(960, 2400, 3735, 420));
        QCOMPARE(QFontInfo(roomy->font()).family(), Lettering{true}.family({}));
        // The tight label stays in its box: 1680 twips over 15 give a top of 112.
        QCOMPARE(cramped->geometry(), QRect(64, 112, 100, 16));
        QVERIFY(QFontInfo(cramped->font()).family() != Lettering{true}.family({}));
        Screen::setLettering({});
        // Going back to the default lettering returns the label to its tight box.
        QCOMPARE(roomy->geometry(), QRect(64, 160, 100, 16));
    }
};

QTEST_MAIN(TstControls)
#include "tst_controls.moc"
