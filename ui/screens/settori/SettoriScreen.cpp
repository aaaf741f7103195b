#include "screens/settori/SettoriScreen.h"

#include "app/Ascolta.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Session.h"
#include "screens/Handover.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
// Normal and highlighted picture of each sector, primary first.
const char* const SettoreNormale[3] = {"aprim_a.jpg", "asec_a.jpg", "ater_a.jpg"};
const char* const SettoreEvidenziato[3] = {"aprim_b.jpg", "asec_b.jpg", "ater_b.jpg"};

// Named with the key that chooses them.
const char* const NomeSettore[3] = {"1: settore primario", "2: settore secondario",
                                    "3: settore terziario"};

// The pen the bar is drawn with: 7 pixels of the design display.
constexpr double PennaPixel = 7.0;

} // namespace

SettoriScreen::SettoriScreen(Session& session, Navigator& navigator)
    : TimedDrill(screenName(ScreenId::Settori),
                 "Esercizio. Classificazione dei mestieri nei tre settori dell'zantoria.",
                 QSizeF(11880, 8595), session.dialogs, Classificazione::IntervalloMs)
    , session_(session)
    , navigator_(navigator)
    , gioco_(session.random, session.archive, session.preferenze, session.nomeAlunno) {
    setPicturesAtLoad(session_.data,
                      {"sfondo-schemi.jpg", "classificare-deco1.jpg", "classificare-deco2.jpg",
                       "stop.jpg", "via.jpg", "aprim_a.jpg", "asec_a.jpg", "ater_a.jpg"});
    setBackColor(QColor(0xDC, 0xC0, 0xC0));

    auto label = [this](const char* name, const char* caption, double l, double t, double w,
                        double h) {
        return place(new Label(QString::fromUtf8(name), QString::fromUtf8(caption), this), l, t, w,
                     h);
    };

    label4_ = label("Label4", "Se hai capito cosa devi fare e sei pronto... clicca QUI...", 360,
                    360, 11295, 375);
    label4_->setTransparent(false);
    label4_->setBackColor(QColor(0xDC, 0x80, 0x80));
    label4_->setForeColor(QColor(0xFF, 0xC0, 0x80));
    label4_->setAlignment(Qt::AlignCenter);
    label4_->setCursor(manoVersoSinistra());
    setDesignFont(label4_, 14.25, true, "Arial");
    connect(label4_, &Label::clicked, this, &SettoriScreen::Label4_Click);

    labtesto_ = label("Labtesto", "Label3", 360, 960, 5730, 1695);
    labtesto_->setTransparent(false);
    labtesto_->setBackColor(QColor(0xF0, 0xF0, 0xF0));
    labtesto_->setForeColor(QColor(0x80, 0x40, 0x00));
    labtesto_->setAlignment(Qt::AlignCenter);
    setDesignFont(labtesto_, 15.75, true, "Arial");

    image5_ = place(new Picture("Image5", this), 360, 2640, 5730, 4260);

    auto* ascolta = new Ascolta(session, *this, QStringLiteral("CmdAscolta"),
                                [this] { return labtesto_->text(); });
    // In the text's box, under the text, which stands in its middle.
    place(ascolta->pulsante(), 420, 2250, 1400, 360);
    setDesignFont(ascolta->pulsante(), 9.75, true);

    const QRectF settori[3] = {QRectF(6600, 960, 1380, 1395), QRectF(6600, 2940, 1350, 1425),
                               QRectF(6600, 4965, 1395, 1365)};
    for (int i = 0; i < 3; ++i) {
        auto* image = new Picture(QStringLiteral("Image%1").arg(i + 1), this);
        placeWidget(image, settori[i]);
        image->setStretch(false);
        image->setCursor(Qt::PointingHandCursor);
        image->setAccessibleName(QString::fromUtf8(NomeSettore[i]));
        connect(image, &Picture::clicked, this, [this, i] { immagineClick(i + 1); });
        settori_[i] = image;
    }

    auto* label1 = label("Label1",
                         "A quale settore appartiene l'attività o il mestiere che viene "
                         "segnalato a sinistra?",
                         9000, 1080, 2775, 1215);
    label1->setForeColor(QColor(0xFF, 0xC0, 0xC0));
    auto* label2 = label("Label2",
                         "Per rispondere, clicca su una delle tre attività... (attenzione al "
                         "tempo che passa...)",
                         9000, 2400, 2775, 1215);
    label2->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    for (Label* l : {label1, label2}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setDesignFont(l, 12, true, "Arial");
    }

    placeStopGo(10080, 3840, 480, 480);
    for (Picture* p : {imageGO_, imageSTOP_}) {
        p->setStretch(false);
        p->setCursor(Qt::PointingHandCursor);
    }

    image4_ = place(new Picture("Image4", this), 8400, 4680, 3075, 2130);
    image4_->setStretch(false);

    auto* label3 = label("Label3", "Risultato", 8160, 6000, 1335, 375);
    label3->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    labSB_ = label("LabSB", "0", 9840, 6000, 375, 375);
    labSB_->setForeColor(QColor(0xFF, 0x00, 0x00));
    labGIU_ = label("LabGIU", "0", 10680, 6000, 375, 375);
    labGIU_->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    for (Label* l : {labSB_, labGIU_})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (Label* l : {label3, labSB_, labGIU_})
        setDesignFont(l, 8.25, true);

    shape1_ = place(new Shape("Shape1", this), 6600, 6720, 3855, 200);
    placeTimeBar(6600, 6720, 3855, 200);

    auto button = [this](const char* name, const char* caption, const QColor& back, double l,
                         double w) {
        auto* b =
            place(new CommandButton(QString::fromUtf8(name), QString::fromUtf8(caption), this), l,
                  7320, w, 375);
        b->setBackColor(back);
        setDesignFont(b, 8.25);
        return b;
    };
    auto* cmdmenu = button("Cmdmenù", "Menù principale", QColor(0xC0, 0xC0, 0xFF), 360, 5775);
    auto* cmdarchivio =
        button("Cmdarchivio", "Archivio dei risultati", QColor(0xFF, 0xC0, 0xC0), 6360, 1935);
    auto* cmdtorno = button("Cmdtorno", "Torno", QColor(0xFF, 0xE0, 0xB0), 8520, 1565);
    auto* cmsesco = button("Cmsesco", "Esco", QColor(0xFF, 0xE0, 0xC0), 10080, 1575);
    connect(cmdmenu, &CommandButton::clicked, this, &SettoriScreen::Cmdmenu_Click);
    connect(cmdarchivio, &CommandButton::clicked, this, &SettoriScreen::Cmdarchivio_Click);
    connect(cmdtorno, &CommandButton::clicked, this, &SettoriScreen::Cmdtorno_Click);
    connect(cmsesco, &CommandButton::clicked, this, &SettoriScreen::Cmsesco_Click);
}

void SettoriScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-schemi.jpg");
    image4_->setPicture(session_.data.picture("classificare-deco1.jpg"));
    image5_->setPicture(session_.data.picture("classificare-deco2.jpg"));
    loadStopGo(session_.data);
    for (int i = 0; i < 3; ++i)
        mostraSettore(i, false);
    gioco_.prepara();
    aggiorna();
}

void SettoriScreen::shown() {
    gioco_.riprendi();
    aggiorna();
}

void SettoriScreen::mostraSettore(int i, bool evidenziato) {
    const char* file = evidenziato ? SettoreEvidenziato[i] : SettoreNormale[i];
    Picture* image = settori_[i];
    if (image->source() == QLatin1String(file))
        return;
    image->setPicture(session_.data.picture(file));
    image->setSource(QString::fromLatin1(file));
}

void SettoriScreen::aggiorna() {
    labtesto_->setText(gioco_.testo());
    labSB_->setText(QString::number(gioco_.sbagliate()));
    labGIU_->setText(QString::number(gioco_.giuste()));
    label4_->setVisible(gioco_.promptVisibile());
    label4_->setEnabled(gioco_.promptVisibile());
    for (Picture* image : settori_)
        image->setEnabled(gioco_.immaginiAbilitate());
    showStopGo(gioco_.stopVisibile(), gioco_.goVisibile());
    runClock(gioco_.timerAbilitato());
    showTime(Classificazione::InizioBarra, Classificazione::FineBarra, gioco_.barra());
    update();
}

void SettoriScreen::keyPressEvent(QKeyEvent* event) {
    // 1, 2 and 3 choose the sectors in the order they stand, from the top.
    const int settore = event->key() - Qt::Key_0;
    if (settore >= 1 && settore <= 3 &&
        !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        immagineClick(settore);
        event->accept();
        return;
    }
    TimedDrill::keyPressEvent(event);
}

void SettoriScreen::Label4_Click() {
    gioco_.Label4_Click();
    aggiorna();
}

void SettoriScreen::immagineClick(int settore) {
    if (!gioco_.immaginiAbilitate())
        return;
    mostraSettore(settore - 1, false);
    gioco_.Image_Click(settore);
    aggiorna();
}

void SettoriScreen::ImageSTOP_Click() {
    gioco_.ImageSTOP_Click();
    aggiorna();
}

void SettoriScreen::ImageGO_Click() {
    gioco_.ImageGO_Click();
    aggiorna();
}

void SettoriScreen::tick() {
    gioco_.Timer1_Timer();
    aggiorna();
}

void SettoriScreen::Cmdarchivio_Click() {
    gioco_.fermaGioco();
    aggiorna();
    apriRisultati(navigator_, session_, ScreenId::Settori);
    navigator_.hide(ScreenId::Settori);
}

void SettoriScreen::Cmdmenu_Click() {
    gioco_.fermaGioco();
    aggiorna();
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Settori);
}

void SettoriScreen::Cmdtorno_Click() {
    gioco_.fermaGioco();
    aggiorna();
    torna(navigator_, ritorno(ScreenId::Settori, session_.provenienza));
    navigator_.hide(ScreenId::Settori);
}

void SettoriScreen::Cmsesco_Click() {
    navigator_.end();
}

void SettoriScreen::pointerOverControl(QWidget* control) {
    const auto it = std::find(settori_.begin(), settori_.end(), control);
    if (it == settori_.end() || !gioco_.immaginiAbilitate())
        return;
    const int evidenziato = int(it - settori_.begin());
    for (int i = 0; i < 3; ++i)
        mostraSettore(i, i == evidenziato);
}

void SettoriScreen::pointerOverBackground() {
    for (int i = 0; i < 3; ++i)
        mostraSettore(i, false);
}

void SettoriScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    // The decorative picture reaches down into the frame of the time bar; the bar is drawn
    // on the screen itself, under the controls, so the picture leaves the frame uncovered.
    const QRect frame = shape1_->geometry().translated(-image4_->pos());
    image4_->setMask(QRegion(image4_->rect()).subtracted(QRegion(frame)));
}

void SettoriScreen::paintTwips(QPainter& painter) {
    const qint16 fine = gioco_.barra();
    if (fine <= 0)
        return;
    drawTimeBar(painter, Classificazione::InizioBarra, fine, Classificazione::AltezzaBarra,
                PennaPixel);
}
