#include "screens/schema/SchemaScreen.h"

#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Session.h"
#include "screens/schema/SchemaBox.h"

#include "app/RichTextView.h"

#include <QTimer>

namespace {
const QColor Lilla(0xC0, 0xC0, 0xFF);

QColor buttonFace() {
    return QPalette().color(QPalette::Button);
}

const std::array<const char*, Schema::Protagonisti> Didascalie{
    " Gli Imprenditori investono i loro capitali e acquistano...",
    "..le materie prime, i semi-lavorati, l'energia, i capannoni i macchinari",
    ".. Il lavoro dei dipendenti",
    "Nuove merci, nuovi servizi. Rappresentano l'OFFERTA",
    "MERCATO: si incrociano OFFERTA e DOMANDA",
    "Banche e altri servizi finanziari",
    "LO STATO",
    "I CONSUMATORI: sono tutti i cittadini, compresi dipendenti e imprenditori. Ne fanno parte "
    "anche le imprese e lo Stato. Sul MERCATO essi rappresentano la DOMANDA.",
};
const std::array<QColor, Schema::Protagonisti> Colori{
    QColor(0xC0, 0xC0, 0xFF), QColor(0xFF, 0xC0, 0xC0),
    QColor(0xFF, 0xE0, 0xC0), QColor(0xFF, 0xC0, 0xFF),
    QColor(0xC0, 0xFF, 0xFF), QColor(0xFF, 0xC0, 0x80),
    QColor(0x80, 0x80, 0xFF), QColor(),
};

struct Etichetta {
    const char* name;
    QRectF twips;
    QColor back;
};
const std::array<Etichetta, Schema::Etichette> Etichette{{
    {"Label1", {9960, 480, 1920, 735}, QColor(0xC0, 0xC0, 0xFF)},
    {"Label2", {9960, 1200, 1920, 1095}, QColor(0xFF, 0xC0, 0xC0)},
    {"Label3", {9960, 2280, 1920, 1335}, QColor(0xFF, 0xE0, 0xC0)},
    {"Label4", {9960, 3600, 1920, 1220}, QColor(0xC0, 0xFF, 0xFF)},
    {"Label5", {9960, 4820, 1920, 1065}, QColor(0xC0, 0xC0, 0xFF)},
    {"Label7", {9960, 5880, 1935, 1095}, QColor(0xFF, 0xC0, 0x80)},
    {"Label8", {9960, 6960, 1935, 1095}, QColor(0x80, 0x80, 0xFF)},
}};
} // namespace

SchemaScreen::SchemaScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Schema), "Schema: come funziona l'zantoria di mercato.",
             QSizeF(12000, 9000))
    , session_(session)
    , navigator_(navigator) {
    setPicturesAtLoad(session_.data, {"sfondo-schemi.jpg"});
    setBackColor(QColor(0xDC, 0xC0, 0xC0));

    auto* label9 = place(new Label("Label9",
                                   "Osserva il funzionamento dell'zantoria di mercato: 1. Clicca, "
                                   "in basso, sul ciclo principale, quindi su Avanti. 2. Per "
                                   "approfondire, clicca anche sui singoli protagonisti, "
                                   "all'interno dello schema.",
                                   this),
                         240, 75, 9615, 495);
    label9->setForeColor(Qt::white);
    setDesignFont(label9, 8.25, true);

    picture1_ =
        place(new SchemaBox("Picture1", schema_, QSizeF(9615, 7575), this), 240, 480, 9615, 7575);
    picture1_->setAccessibleName("Schema dell'zantoria di mercato");

    for (int i = 0; i < Schema::Protagonisti; ++i) {
        auto* b = new CommandButton(QStringLiteral("Cmd%1").arg(i + 1),
                                    QString::fromUtf8(Didascalie[i]), picture1_);
        b->setBackColor(Colori[i].isValid() ? Colori[i] : buttonFace());
        picture1_->placeChild(b, Schema::layout()[i], 8.25, i == 6);
        connect(b, &CommandButton::clicked, this, [this, i] { protagonista(i); });
        cmd_[i] = b;
    }
    for (int i = 0; i < Schema::Frecce; ++i) {
        auto* image = new Picture(QStringLiteral("Image%1").arg(i + 1), picture1_);
        picture1_->placeChild(image, QRectF(Schema::parcheggio(i), QSizeF(150, 150)));
        image->hide();
        image_[i] = image;
    }

    for (int i = 0; i < Schema::Etichette; ++i) {
        const Etichetta& e = Etichette[i];
        auto* l = place(new Label(e.name, i == 0 ? "label1" : "", this), e.twips.left(),
                        e.twips.top(), e.twips.width(), e.twips.height());
        l->setTransparent(false);
        l->setBackColor(e.back);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // A shade under the design's 8.25 points: the metric twin of the design font runs wider,
        // and the longest step texts must fit their labels.
        setDesignFont(l, 7.5);
        label_[i] = l;
    }

    richTextBox1_ = place(new RichTextView("RichTextBox1", this), 9960, 480, 1935, 7575);
    richTextBox1_->setAccessibleName("Testo del protagonista");
    // Three quarters of the text's own sizes: the column is narrow. It grows with the window.
    setDesignFont(richTextBox1_, 9);

    cmdTutto_ = placeButton("CmdTUTTO", "Mostra il ciclo principale, passo, passo..", Lilla, 240,
                            8160, 5055, 255);
    cmdAvanti_ = placeButton("CmdAVANTI", "Avanti", buttonFace(), 5280, 8160, 4575, 255);
    auto* verifica = placeButton("Cmdverifica",
                                 "Hai capito come funziona l'zantoria di mercato? Per DIMOSTRARLO, "
                                 "clicca qui !",
                                 QColor(0xFF, 0xC0, 0xC0), 240, 8400, 9615, 255);
    auto* command1 =
        placeButton("Command1", "Menù principale", QColor(0xDD, 0xCC, 0xCC), 9960, 8150, 1935, 255);
    auto* esco = placeButton("Cmdesco", "Esco", QColor(0xDD, 0xCC, 0xCC), 9960, 8400, 1935, 255);

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(3000);
    connect(timer1_, &QTimer::timeout, this, &SchemaScreen::Timer1_Timer);

    connect(cmdTutto_, &CommandButton::clicked, this, &SchemaScreen::CmdTUTTO_Click);
    connect(cmdAvanti_, &CommandButton::clicked, this, &SchemaScreen::CmdAVANTI_Click);
    connect(verifica, &CommandButton::clicked, this, &SchemaScreen::Cmdverifica_Click);
    connect(command1, &CommandButton::clicked, this, &SchemaScreen::Command1_Click);
    connect(esco, &CommandButton::clicked, this, &SchemaScreen::Cmdesco_Click);
}

void SchemaScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-schemi.jpg");
    schema_.prepara();
    mostra();
}

void SchemaScreen::CmdTUTTO_Click() {
    schema_.CmdTUTTO_Click();
    mostra();
}

void SchemaScreen::CmdAVANTI_Click() {
    schema_.CmdAVANTI_Click();
    mostra();
}

void SchemaScreen::protagonista(int index) {
    schema_.Cmd_Click(index);
    // Every click loads the text afresh, so a second click on the same protagonist shows it from
    // the top again.
    shownText_ = -1;
    mostra();
}

void SchemaScreen::Timer1_Timer() {
    schema_.Timer1_Timer();
    mostra();
}

void SchemaScreen::Cmdverifica_Click() {
    session_.provenienza = Provenienza::schermata(ScreenId::Schema);
    navigator_.show(ScreenId::Protagonisti);
    navigator_.hide(ScreenId::Schema);
}

void SchemaScreen::Command1_Click() {
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Schema);
}

void SchemaScreen::Cmdesco_Click() {
    navigator_.end();
}

QString SchemaScreen::descrizione() const {
    if (schema_.richTextVisible() && schema_.richTextProtagonist() >= 0)
        return QStringLiteral("Flussi del protagonista: %1")
            .arg(QString::fromUtf8(Didascalie[schema_.richTextProtagonist()]).simplified());
    const int passo = schema_.passo();
    if (passo < 1 || passo > Schema::Passi)
        return QStringLiteral("Nessun flusso mostrato: scegli il ciclo principale o un "
                              "protagonista.");
    return QStringLiteral("Ciclo principale, passo %1 di %2: %3")
        .arg(passo)
        .arg(Schema::Passi)
        .arg(schema_.etichetta(Schema::etichettaDelPasso(passo)).simplified());
}

void SchemaScreen::mostra() {
    for (int i = 0; i < Schema::Etichette; ++i)
        label_[i]->setText(schema_.etichetta(static_cast<Schema::Etichetta>(i)));
    richTextBox1_->setVisible(schema_.richTextVisible());
    if (schema_.richTextProtagonist() >= 0 && schema_.richTextProtagonist() != shownText_) {
        shownText_ = schema_.richTextProtagonist();
        const QByteArray rtf = session_.data.read(Schema::testo(shownText_));
        richTextBox1_->loadRtf(rtf);
    }

    cmdTutto_->setEnabled(schema_.tuttoEnabled());
    cmdTutto_->setBackColor(schema_.tuttoEnabled() ? Lilla : buttonFace());
    cmdAvanti_->setEnabled(schema_.avantiEnabled());
    cmdAvanti_->setBackColor(schema_.avantiEnabled() ? Lilla : buttonFace());

    for (CommandButton* b : cmd_)
        b->setEnabled(schema_.protagonistsEnabled());
    if (schema_.timerEnabled() && !timer1_->isActive())
        timer1_->start();
    else if (!schema_.timerEnabled())
        timer1_->stop();

    picture1_->setAccessibleDescription(descrizione());

    if (schema_.revision() == shownRevision_)
        return;
    shownRevision_ = schema_.revision();
    for (int i = 0; i < Schema::Frecce; ++i) {
        const Schema::Arrow& a = schema_.arrows()[i];
        Picture* image = image_[i];
        if (a.visible) {
            if (image->source() != a.picture) {
                image->setPicture(session_.data.picture(a.picture));
                image->setSource(a.picture);
            }
            picture1_->moveChild(image, a.position);
        }
        image->setVisible(a.visible);
    }
    picture1_->update();
}
