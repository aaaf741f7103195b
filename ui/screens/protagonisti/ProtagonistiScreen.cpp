#include "screens/protagonisti/ProtagonistiScreen.h"

#include "app/Ascolta.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Session.h"
#include "screens/Handover.h"

#include <QPainter>

namespace {
struct Protagonista {
    const char* caption;
    QRectF twips;
    QColor fore;
};
const QColor Crema(0xFF, 0xFF, 0xC0);
const QColor Pesca(0xFF, 0xE0, 0xC0);
const std::array<Protagonista, EsercizioMercato::Protagonisti> Protagonisti{{
    {"   Consumatore", {8640, 600, 1455, 735}, Crema},
    {"    Dipendente", {9360, 1320, 1335, 855}, Pesca},
    {"       Finanza", {9240, 2400, 1215, 735}, Crema},
    {" Imprenditore", {8640, 3120, 1335, 855}, Pesca},
    {"Macchinario ed altro", {9240, 4440, 1335, 735}, Crema},
    {"           Mercato", {8520, 5400, 1455, 735}, Pesca},
    {"Nuova merce, Servizio prestato", {8400, 6360, 1815, 735}, Crema},
    {"            Stato", {9390, 7080, 1215, 735}, Pesca},
}};
} // namespace

ProtagonistiScreen::ProtagonistiScreen(Session& session, Navigator& navigator)
    : TimedDrill(screenName(ScreenId::Protagonisti), "Esercizio sull'zantoria di mercato.",
                 QSizeF(11880, 8595), session.dialogs, EsercizioMercato::Intervallo)
    , session_(session)
    , navigator_(navigator)
    , esercizio_(session.random, session.archive, session.preferenze, session.nomeAlunno) {
    setPicturesAtLoad(session_.data,
                      {"sfondo-mercato.jpg", "classificare-deco1.jpg", "stop.jpg", "via.jpg"});
    setBackColor(QColor(0xDC, 0xC0, 0xC0));

    auto label = [this](const char* name, const char* caption, double l, double t, double w,
                        double h) {
        return place(new Label(QString::fromUtf8(name), QString::fromUtf8(caption), this), l, t, w,
                     h);
    };
    auto* label3 = label("Label3",
                         "Leggi, nel riquadro qui sotto, l'informazione, poi clicca, nella colonna "
                         "a destra, sul protagonista al quale essa si riferisce.",
                         240, 480, 8295, 615);
    label3->setForeColor(QColor(0xFF, 0xFF, 0xC0));
    auto* label2 = label("Label2", "(Fa' attenzione al tempo... perché passa in fretta...)", 1080,
                         1200, 6855, 375);
    label2->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    for (Label* l : {label3, label2}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setDesignFont(l, 9.75, true);
    }

    labTesto_ = label("LabTesto", "", 1080, 1920, 6855, 1455);
    labTesto_->setTransparent(false);
    labTesto_->setBackColor(QColor(0x80, 0, 0));
    labTesto_->setForeColor(Qt::white);
    labTesto_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setDesignFont(labTesto_, 14.25, true, "Arial");

    auto* ascolta = new Ascolta(session, *this, QStringLiteral("CmdAscolta"),
                                [this] { return labTesto_->text(); });
    place(ascolta->pulsante(), 1080, 3420, 1500, 375);
    setDesignFont(ascolta->pulsante(), 9.75, true);

    label4_ = label("Label4", "Hai capito cosa devi fare?   Se sei pronto, clicca qui....", 1080,
                    5160, 6855, 735);
    label4_->setTransparent(false);
    label4_->setBackColor(QColor(0x40, 0, 0));
    label4_->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    label4_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label4_->setCursor(manoVersoSinistra());
    setDesignFont(label4_, 14.25, true, "Arial");
    connect(label4_, &Label::clicked, this, &ProtagonistiScreen::Label4_Click);

    image1_ = place(new Picture("Image1", this), 3120, 5760, 3075, 2130);
    placeStopGo(7080, 6240, 480, 480);
    placeTimeBar(EsercizioMercato::Inizio, EsercizioMercato::Riga - 100,
                 EsercizioMercato::Fine - EsercizioMercato::Inizio, 200);
    // The start prompt overlaps the decorative picture; its second line must stay readable.
    label4_->raise();

    labSB_ = label("LabSB", "0", 4440, 7080, 615, 375);
    labSB_->setForeColor(QColor(0xFF, 0xC0, 0xC0));
    labgiu_ = label("Labgiu", "0", 5280, 7080, 615, 375);
    labgiu_->setForeColor(Qt::white);
    for (Label* l : {labSB_, labgiu_}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setDesignFont(l, 9.75, true);
    }

    for (int i = 0; i < EsercizioMercato::Protagonisti; ++i) {
        const Protagonista& p = Protagonisti[i];
        auto* l =
            place(new Label(QStringLiteral("Label1_%1").arg(i), QString::fromUtf8(p.caption), this),
                  p.twips.left(), p.twips.top(), p.twips.width(), p.twips.height());
        l->setForeColor(p.fore);
        // Not set in the design: the system's button face, seen only while held down.
        l->setBackColor(QPalette().color(QPalette::Button));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setDesignFont(l, 9.75, true);
        connect(l, &Label::pressed, this, [this, i] { Label1_MouseDown(i); });
        connect(l, &Label::released, this, [this, i] { Label1_MouseUp(i); });
        connect(l, &Label::clicked, this, [this, i] { Label1_Click(i); });
        label1_[i] = l;
    }

    auto* torno = placeButton("Cmdtorno", "Torno", QColor(0xEF, 0xDD, 0xDD), 10800, 7200, 975, 375);
    auto* menu =
        placeButton("CmdMenù", "Menù principale", QColor(0xEF, 0xD0, 0xD0), 7560, 7320, 1455, 375);
    auto* esco = placeButton("Cmdesco", "Esco", QColor(0xEF, 0xD0, 0xD0), 10680, 7560, 975, 375);
    auto* archivio = placeButton("Cmdarchivio", "Archivio dei risultati", QColor(0xEF, 0xDD, 0xDD),
                                 7800, 7680, 1575, 375);
    connect(torno, &CommandButton::clicked, this, &ProtagonistiScreen::Cmdtorno_Click);
    connect(menu, &CommandButton::clicked, this, &ProtagonistiScreen::CmdMenu_Click);
    connect(esco, &CommandButton::clicked, this, &ProtagonistiScreen::Cmdesco_Click);
    connect(archivio, &CommandButton::clicked, this, &ProtagonistiScreen::Cmdarchivio_Click);
}

void ProtagonistiScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-mercato.jpg");
    image1_->setPicture(session_.data.picture("classificare-deco1.jpg"));
    loadStopGo(session_.data);
    esercizio_.prepara();
    mostra();
}

void ProtagonistiScreen::riavviaOrologio() {
    esercizio_.riavviaOrologio();
    mostra();
}

void ProtagonistiScreen::Label4_Click() {
    esercizio_.Label4_Click();
    mostra();
}

void ProtagonistiScreen::Label1_Click(int index) {
    esercizio_.Label1_Click(index);
    mostra();
}

void ProtagonistiScreen::Label1_MouseDown(int index) {
    esercizio_.Label1_MouseDown(index);
    mostra();
}

void ProtagonistiScreen::Label1_MouseUp(int index) {
    esercizio_.Label1_MouseUp(index);
    mostra();
}

void ProtagonistiScreen::ImageSTOP_Click() {
    esercizio_.ImageSTOP_Click();
    mostra();
}

void ProtagonistiScreen::ImageGO_Click() {
    esercizio_.ImageGO_Click();
    mostra();
}

void ProtagonistiScreen::tick() {
    esercizio_.Timer1_Timer();
    mostra();
}

void ProtagonistiScreen::Cmdarchivio_Click() {
    esercizio_.Naviga();
    mostra();
    apriRisultati(navigator_, session_, ScreenId::Protagonisti);
    navigator_.hide(ScreenId::Protagonisti);
}

void ProtagonistiScreen::CmdMenu_Click() {
    esercizio_.Naviga();
    mostra();
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Protagonisti);
}

void ProtagonistiScreen::Cmdtorno_Click() {
    esercizio_.Naviga();
    mostra();
    torna(navigator_, ritorno(ScreenId::Protagonisti, session_.provenienza));
    navigator_.hide(ScreenId::Protagonisti);
}

void ProtagonistiScreen::Cmdesco_Click() {
    navigator_.end();
}

void ProtagonistiScreen::paintTwips(QPainter& painter) {
    if (esercizio_.barra() <= 0)
        return;
    // The 9-pixel pen of the 800 x 600 design.
    drawTimeBar(painter, EsercizioMercato::Inizio, esercizio_.barra(), EsercizioMercato::Riga, 9);
}

void ProtagonistiScreen::mostra() {
    labTesto_->setText(esercizio_.testo());
    labSB_->setText(esercizio_.labSB());
    labgiu_->setText(esercizio_.labGiu());
    label4_->setVisible(esercizio_.label4Visible());
    label4_->setEnabled(esercizio_.label4Visible());
    showStopGo(esercizio_.stopVisible(), esercizio_.goVisible());
    for (int i = 0; i < EsercizioMercato::Protagonisti; ++i) {
        label1_[i]->setEnabled(esercizio_.protagonistsEnabled());
        label1_[i]->setTransparent(!esercizio_.protagonistOpaque(i));
    }
    runClock(esercizio_.timerEnabled());
    showTime(EsercizioMercato::Inizio, EsercizioMercato::Fine, esercizio_.barra());
    update();
}
