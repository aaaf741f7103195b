/*
 * Builds the market schema screen and keeps its widgets in step with a Schema state object. Each
 * action (starting the cycle, Avanti, a protagonist button, the unlock timer) calls the matching
 * Schema method and then mostra. mostra reads the Schema back into the step labels, the rich text,
 * the enabled states and colours, the timer and the accessible description, and last the arrows.
 * Controls stand at schema_layout spots; the protagonists and arrows sit inside the SchemaBox, in
 * its own twips. shownText_ and shownRevision_ remember what was last shown, so mostra reloads a
 * text or redoes the arrows only on a change.
 */
#include "screens/schema/SchemaScreen.h"

#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Session.h"
#include "screens/schema/SchemaBox.h"
#include "screens/schema/SchemaLayout.h"

#include "app/RichTextView.h"

#include <QTimer>

namespace {
const QColor Lilla(0xC0, 0xC0, 0xFF);

QColor buttonFace() {
    return QPalette().color(QPalette::Button);
}

// Button captions, in Schema's protagonist order; descrizione uses the same index.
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
// The last colour is invalid, which makes that button take the palette's button face.
const std::array<QColor, Schema::Protagonisti> Colori{
    QColor(0xC0, 0xC0, 0xFF), QColor(0xFF, 0xC0, 0xC0),
    QColor(0xFF, 0xE0, 0xC0), QColor(0xFF, 0xC0, 0xFF),
    QColor(0xC0, 0xFF, 0xFF), QColor(0xFF, 0xC0, 0x80),
    QColor(0x80, 0x80, 0xFF), QColor(),
};

// The step texts' backgrounds, in Schema::Etichetta's order.
const std::array<QColor, Schema::Etichette> SfondiEtichette{
    QColor(0xC0, 0xC0, 0xFF), QColor(0xFF, 0xC0, 0xC0), QColor(0xFF, 0xE0, 0xC0),
    QColor(0xC0, 0xFF, 0xFF), QColor(0xC0, 0xC0, 0xFF), QColor(0xFF, 0xC0, 0x80),
    QColor(0x80, 0x80, 0xFF),
};

// Places a command button on the screen at a spot and gives it a background colour.
CommandButton* bottone(Screen& screen, const char* caption, const QColor& back, const Spot& spot) {
    auto* b =
        place(screen, new CommandButton(QString(), QString::fromUtf8(caption), &screen), spot);
    b->setBackColor(back);
    return b;
}
} // namespace

SchemaScreen::SchemaScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Schema), "Schema: come funziona l'zantoria di mercato.",
             QSizeF(12000, 9000))
    , session_(session)
    , navigator_(navigator)
    , schema_(schema_layout::rettangoliProtagonisti()) {
    using schema_layout::at;
    setPicturesAtLoad(session_.data, {"sfondo-schemi.jpg"});
    setBackColor(QColor(0xDC, 0xC0, 0xC0));

    ::place(*this,
            new Label(QString(),
                      "Osserva il funzionamento dell'zantoria di mercato: 1. Clicca, in basso, sul "
                      "ciclo principale, quindi su Avanti. 2. Per approfondire, clicca anche sui "
                      "singoli protagonisti, all'interno dello schema.",
                      this),
            at("istruzioni"))
        ->setForeColor(Qt::white);

    // The box's design size is its own spot's size, so the twips of its children count from its
    // top left corner.
    riquadro_ =
        ::place(*this, new SchemaBox(schema_, at("riquadro").twips.size(), this), at("riquadro"));
    riquadro_->setAccessibleName("Schema dell'zantoria di mercato");

    for (int i = 0; i < Schema::Protagonisti; ++i) {
        auto* b = riquadro_->place(
            new CommandButton(QString(), QString::fromUtf8(Didascalie[i]), riquadro_),
            schema_layout::protagonisti[i]);
        b->setBackColor(Colori[i].isValid() ? Colori[i] : buttonFace());
        // i is captured by value, so each button passes its own index.
        connect(b, &CommandButton::clicked, this, [this, i] { scegliProtagonista(i); });
        protagonisti_[i] = b;
    }
    for (int i = 0; i < Schema::Frecce; ++i) {
        frecce_[i] = riquadro_->place(new Picture(QString(), riquadro_), schema_layout::frecce[i]);
        // Arrows start hidden; mostra shows and moves them when the schema asks.
        frecce_[i]->hide();
    }

    for (int i = 0; i < Schema::Etichette; ++i) {
        // Only the first label has a starting text; mostra replaces every label's text from the
        // schema.
        auto* l = ::place(*this, new Label(QString(), i == 0 ? "label1" : "", this),
                          schema_layout::etichette[i]);
        l->setTransparent(false);
        l->setBackColor(SfondiEtichette[i]);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        etichette_[i] = l;
    }

    testo_ = ::place(*this, new RichTextView(QString(), this), at("testo"));
    testo_->setAccessibleName("Testo del protagonista");

    cicloPrincipale_ =
        bottone(*this, "Mostra il ciclo principale, passo, passo..", Lilla, at("cicloPrincipale"));
    avanti_ = bottone(*this, "Avanti", buttonFace(), at("avanti"));
    auto* dimostra = bottone(*this,
                             "Hai capito come funziona l'zantoria di mercato? Per DIMOSTRARLO, "
                             "clicca qui !",
                             QColor(0xFF, 0xC0, 0xC0), at("verifica"));
    auto* menu = bottone(*this, "Menù principale", QColor(0xDD, 0xCC, 0xCC), at("menu"));
    auto* esco = bottone(*this, "Esco", QColor(0xDD, 0xCC, 0xCC), at("esci"));

    // A repeating three-second timer. mostra starts and stops it, and each timeout unlocks the
    // protagonists and refreshes the screen.
    sblocco_ = new QTimer(this);
    sblocco_->setObjectName("sblocco");
    sblocco_->setInterval(3000);
    connect(sblocco_, &QTimer::timeout, this, &SchemaScreen::sbloccaProtagonisti);

    connect(cicloPrincipale_, &CommandButton::clicked, this, &SchemaScreen::iniziaCiclo);
    connect(avanti_, &CommandButton::clicked, this, &SchemaScreen::avanti);
    connect(dimostra, &CommandButton::clicked, this, &SchemaScreen::verifica);
    connect(menu, &CommandButton::clicked, this, &SchemaScreen::tornaAlMenu);
    connect(esco, &CommandButton::clicked, this, &SchemaScreen::esci);
}

void SchemaScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-schemi.jpg");
    // The schema is prepared on every load, and mostra then brings every widget in line with it.
    schema_.prepara();
    mostra();
}

void SchemaScreen::iniziaCiclo() {
    schema_.iniziaCiclo();
    mostra();
}

void SchemaScreen::avanti() {
    schema_.avanti();
    mostra();
}

void SchemaScreen::scegliProtagonista(int index) {
    schema_.scegliProtagonista(index);
    // Every click loads the text afresh, so a second click on the same protagonist shows it from
    // the top again.
    shownText_ = -1;
    mostra();
}

void SchemaScreen::mostraTesto(int protagonista, const QString& passaggio) {
    // An index out of range is ignored: nothing is selected and no passage is marked.
    if (protagonista < 0 || protagonista >= Schema::Protagonisti)
        return;
    // The passage is marked only after scegliProtagonista has had mostra load the protagonist's
    // text afresh.
    scegliProtagonista(protagonista);
    testo_->segnaPassaggio(passaggio);
}

QString SchemaScreen::passaggioSegnato() const {
    return testo_->passaggioSegnato();
}

void SchemaScreen::sbloccaProtagonisti() {
    schema_.sbloccaProtagonisti();
    mostra();
}

void SchemaScreen::verifica() {
    // Records this screen as where the pupil came from before the check screen is shown.
    session_.provenienza = Provenienza::schermata(ScreenId::Schema);
    navigator_.show(ScreenId::Protagonisti);
    navigator_.hide(ScreenId::Schema);
}

void SchemaScreen::tornaAlMenu() {
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Schema);
}

void SchemaScreen::esci() {
    navigator_.end();
}

QString SchemaScreen::descrizione() const {
    // A visible protagonist text comes first. Otherwise a valid step reads, for example, "Ciclo
    // principale, passo 3 di N:" followed by that step's label.
    if (schema_.richTextVisible() && schema_.richTextProtagonist() >= 0)
        return QStringLiteral("Flussi del protagonista: %1")
            .arg(QString::fromUtf8(Didascalie[schema_.richTextProtagonist()]).simplified());
    const int passo = schema_.passo();
    // A step of 0, or one past Schema::Passi, means that no cycle step is on show.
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
        etichette_[i]->setText(schema_.etichetta(static_cast<Schema::Etichetta>(i)));
    testo_->setVisible(schema_.richTextVisible());
    // The text is read again only when the protagonist differs from the one shown;
    // scegliProtagonista's reset to -1 forces a reload even for the same one.
    if (schema_.richTextProtagonist() >= 0 && schema_.richTextProtagonist() != shownText_) {
        shownText_ = schema_.richTextProtagonist();
        const QByteArray rtf = session_.data.read(Schema::testo(shownText_));
        testo_->loadRtf(rtf);
    }

    cicloPrincipale_->setEnabled(schema_.cicloEnabled());
    cicloPrincipale_->setBackColor(schema_.cicloEnabled() ? Lilla : buttonFace());
    avanti_->setEnabled(schema_.avantiEnabled());
    avanti_->setBackColor(schema_.avantiEnabled() ? Lilla : buttonFace());

    for (CommandButton* b : protagonisti_)
        b->setEnabled(schema_.protagonistsEnabled());
    // An active timer is not restarted, which would restart its three-second count; it is stopped
    // whenever the schema turns the timer off.
    if (schema_.timerEnabled() && !sblocco_->isActive())
        sblocco_->start();
    else if (!schema_.timerEnabled())
        sblocco_->stop();

    // Refreshed on every call, ahead of the revision check, because the step and the text can
    // change while the revision stays the same.
    riquadro_->setAccessibleDescription(descrizione());

    // Everything above runs on every call; the arrows are redone only when the schema's revision
    // has moved.
    if (schema_.revision() == shownRevision_)
        return;
    shownRevision_ = schema_.revision();
    for (int i = 0; i < Schema::Frecce; ++i) {
        const Schema::Arrow& a = schema_.arrows()[i];
        Picture* image = frecce_[i];
        if (a.visible) {
            // The picture is read from the data folder only when its name differs from the one
            // already shown.
            if (image->source() != a.picture) {
                image->setPicture(session_.data.picture(a.picture));
                image->setSource(a.picture);
            }
            riquadro_->moveChild(image, a.position);
        }
        // A hidden arrow keeps its last position until a later revision moves it again.
        image->setVisible(a.visible);
    }
    // Repaints the box, so the flows that paintSchema draws follow the new revision.
    riquadro_->update();
}
