/*
 * A timed drill: a statement is shown and the pupil clicks, or presses 1 to 8, the protagonist it
 * refers to. Each answer, start and timer slot passes its event to esercizio_, an EsercizioMercato
 * that holds the state. It then calls mostra, which copies that state onto the labels, the stop
 * and go signs, the clock and the time bar. The constructor builds every control from
 * protagonisti_layout spots, and load prepares the exercise. The archive, menu and back slots call
 * lascia before handing over to another screen.
 */
#include "screens/protagonisti/ProtagonistiScreen.h"

#include "app/Ascolta.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Session.h"
#include "screens/Handover.h"
#include "screens/Revisione.h"
#include "screens/protagonisti/ProtagonistiLayout.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
// One entry of the answer column: its caption, padded with blanks that the constructor trims, and
// its text colour.
struct Protagonista {
    const char* caption;
    QColor fore;
};
const QColor Crema(0xFF, 0xFF, 0xC0);
const QColor Pesca(0xFF, 0xE0, 0xC0);
// Indexed like the layout's protagonisti spots and like the index given to the premi, rilascia and
// scegliProtagonista slots, so this order is both the column's order and the order of the 1 to 8
// keys.
const std::array<Protagonista, EsercizioMercato::Protagonisti> Protagonisti{{
    {"   Consumatore", Crema},
    {"    Dipendente", Pesca},
    {"       Finanza", Crema},
    {" Imprenditore", Pesca},
    {"Macchinario ed altro", Crema},
    {"           Mercato", Pesca},
    {"Nuova merce, Servizio prestato", Crema},
    {"            Stato", Pesca},
}};
// The constructor indexes both arrays with the same i, so they must have the same length.
static_assert(protagonisti_layout::protagonisti.size() == Protagonisti.size());
} // namespace

ProtagonistiScreen::ProtagonistiScreen(Session& session, Navigator& navigator)
    : TimedDrill(screenName(ScreenId::Protagonisti), "Esercizio sull'zantoria di mercato.",
                 protagonisti_layout::design, session.dialogs, EsercizioMercato::Intervallo)
    , session_(session)
    , navigator_(navigator)
    , esercizio_(session.random, session.archive, session.preferenze, session.nomeAlunno) {
    using protagonisti_layout::at;
    setPicturesAtLoad(session_.data,
                      {"sfondo-mercato.jpg", "classificare-deco1.jpg", "stop.jpg", "via.jpg"});
    setBackColor(QColor(0xDC, 0xC0, 0xC0));
    // Creates a Label owned by this screen, puts it on a layout spot and returns it so that the
    // caller can style it.
    auto label = [this](const char* caption, const Spot& spot) {
        return ::place(*this, new Label({}, QString::fromUtf8(caption), this), spot);
    };

    auto* istruzioni = label("Leggi, nel riquadro qui sotto, l'informazione, poi clicca, nella "
                             "colonna a destra, sul protagonista al quale essa si riferisce.",
                             at("istruzioni"));
    istruzioni->setForeColor(QColor(0xFF, 0xFF, 0xC0));
    auto* avvertenza =
        label("(Fa' attenzione al tempo... perché passa in fretta...)", at("avvertenza"));
    avvertenza->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    for (Label* l : {istruzioni, avvertenza})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Stays empty until mostra copies esercizio_.testo() into it; opaque, so the dark red panel
    // shows behind the statement.
    affermazione_ = label("", at("affermazione"));
    affermazione_->setTransparent(false);
    affermazione_->setBackColor(QColor(0x80, 0, 0));
    affermazione_->setForeColor(Qt::white);
    affermazione_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The lambda reads the statement at the moment the button is pressed, so Ascolta always speaks
    // what is on screen now.
    auto* ascolta = new Ascolta(session, *this, QStringLiteral("ascolta"),
                                [this] { return affermazione_->text(); });
    ::place(*this, ascolta->pulsante(), at("ascolta"));

    // Its visibility and enabled state both follow esercizio_.avvioVisibile() in mostra; a click
    // calls inizia.
    avvio_ = label("Hai capito cosa devi fare?   Se sei pronto, clicca qui....", at("avvio"));
    avvio_->setTransparent(false);
    avvio_->setBackColor(QColor(0x40, 0, 0));
    avvio_->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    avvio_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    avvio_->setCursor(manoVersoSinistra());
    connect(avvio_, &Label::clicked, this, &ProtagonistiScreen::inizia);

    decorazione_ = ::place(*this, new Picture({}, this), at("decorazione"));
    placeStopGo(at("stop"), at("via"));
    placeTimeBar(at("barraTempo"));
    // The start prompt overlaps the decorative picture; its second line must stay readable.
    avvio_->raise();

    // The two counters start at 0 and are then rewritten by mostra from esercizio_.sbagliate() and
    // giuste().
    auto* segnoSbagliate = label("✗", at("segnoSbagliate"));
    sbagliate_ = label("0", at("sbagliate"));
    auto* segnoGiuste = label("✓", at("segnoGiuste"));
    giuste_ = label("0", at("giuste"));
    for (Label* l : {segnoSbagliate, sbagliate_})
        l->setForeColor(QColor(0xFF, 0xC0, 0xC0));
    for (Label* l : {segnoGiuste, giuste_})
        l->setForeColor(Qt::white);
    for (Label* l : {segnoSbagliate, sbagliate_, segnoGiuste, giuste_})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Each lambda captures its own i by value, so every label reports its own index, and
    // protagonisti_ is filled in column order.
    for (int i = 0; i < EsercizioMercato::Protagonisti; ++i) {
        const Protagonista& p = Protagonisti[std::size_t(i)];
        auto* l = label(p.caption, protagonisti_layout::protagonisti[std::size_t(i)]);
        // The blanks that pushed a name along its box only narrow it in a centred one.
        l->setText(l->text().trimmed());
        l->setForeColor(p.fore);
        // Not set in the design: the system's button face, seen only while held down.
        l->setBackColor(QPalette().color(QPalette::Button));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Press and release only drive the held look, which mostra shows by making the label
        // opaque; the answer itself comes from the click.
        connect(l, &Label::pressed, this, [this, i] { premiProtagonista(i); });
        connect(l, &Label::released, this, [this, i] { rilasciaProtagonista(i); });
        connect(l, &Label::clicked, this, [this, i] { scegliProtagonista(i); });
        protagonisti_[std::size_t(i)] = l;
    }

    // Same pattern as label, for the command buttons, with a background colour for each.
    auto button = [this](const char* caption, const QColor& back, const Spot& spot) {
        auto* b = ::place(*this, new CommandButton({}, QString::fromUtf8(caption), this), spot);
        b->setBackColor(back);
        return b;
    };
    auto* torno = button("Torno", QColor(0xEF, 0xDD, 0xDD), at("torno"));
    connect(torno, &CommandButton::clicked, this, &ProtagonistiScreen::tornaIndietro);
    auto* menu = button("Menù principale", QColor(0xEF, 0xD0, 0xD0), at("menu"));
    connect(menu, &CommandButton::clicked, this, &ProtagonistiScreen::tornaAlMenu);
    auto* esco = button("Esco", QColor(0xEF, 0xD0, 0xD0), at("esci"));
    connect(esco, &CommandButton::clicked, this, &ProtagonistiScreen::esci);
    auto* archivio = button("Archivio dei risultati", QColor(0xEF, 0xDD, 0xDD), at("archivio"));
    connect(archivio, &CommandButton::clicked, this, &ProtagonistiScreen::apriArchivio);
    // Collects this run's answers for review; mostra feeds it each round and enables rivedi_ only
    // while it has something to show.
    revisione_ = new Revisione(session_, navigator_, this);
    rivedi_ = button("Rivedi gli errori", QColor(0xEF, 0xDD, 0xDD), at("rivedi"));
    rivedi_->setEnabled(false);
    connect(rivedi_, &CommandButton::clicked, this, &ProtagonistiScreen::rivediErrori);

    // As the eye goes: the statement's column, the answers' column, then the bottom buttons,
    // left to right.
    QList<QWidget*> ordine{ascolta->pulsante(), avvio_, stop_, via_, rivedi_};
    // The eight protagonist labels, in column order, between the start controls and the bottom
    // buttons.
    ordine.append({protagonisti_.begin(), protagonisti_.end()});
    ordine.append({menu, archivio, torno, esco});
    tabInOrder(ordine);
}

// Pictures first, then prepara resets the exercise, and mostra shows the freshly prepared state.
void ProtagonistiScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-mercato.jpg");
    decorazione_->setPicture(session_.data.picture("classificare-deco1.jpg"));
    loadStopGo(session_.data);
    esercizio_.prepara();
    mostra();
}

// Once inizia has hidden the start prompt, the choice falls back to the base class.
QWidget* ProtagonistiScreen::firstControl() const {
    return avvio_->isVisibleTo(this) ? avvio_ : TimedDrill::firstControl();
}

void ProtagonistiScreen::riavviaOrologio() {
    esercizio_.riavviaOrologio();
    mostra();
}

// mostra runs before the focus moves, so the labels are already enabled for the started exercise;
// a disabled label cannot take focus.
void ProtagonistiScreen::inizia() {
    esercizio_.inizia();
    mostra();
    // The start prompt is gone: the answers come next, not the way out.
    if (protagonisti_[0]->isEnabled())
        protagonisti_[0]->setFocus(Qt::OtherFocusReason);
}

// Example: Key_3 minus Key_1 gives index 2, the third protagonist. Auto-repeat is ignored, so a
// held key answers once. While the protagonists are disabled, and for any other key, the event
// goes to TimedDrill.
void ProtagonistiScreen::keyPressEvent(QKeyEvent* event) {
    // 1 to 8 answer, in the order of the column, from wherever the focus is on the screen.
    const int index = event->key() - Qt::Key_1;
    if (index >= 0 && index < EsercizioMercato::Protagonisti && !event->isAutoRepeat() &&
        esercizio_.protagonistiAbilitati()) {
        scegliProtagonista(index);
        event->accept();
        return;
    }
    TimedDrill::keyPressEvent(event);
}

void ProtagonistiScreen::scegliProtagonista(int index) {
    esercizio_.scegliProtagonista(index);
    mostra();
}

// Only marks the label as held for mostra; no answer is given here.
void ProtagonistiScreen::premiProtagonista(int index) {
    esercizio_.premiProtagonista(index);
    mostra();
}

void ProtagonistiScreen::rilasciaProtagonista(int index) {
    esercizio_.rilasciaProtagonista(index);
    mostra();
}

void ProtagonistiScreen::pausa() {
    esercizio_.pausa();
    mostra();
}

void ProtagonistiScreen::via() {
    esercizio_.via();
    mostra();
}

// The base class's time step: esercizio_ advances its time and mostra moves the bar.
void ProtagonistiScreen::passaTempo() {
    esercizio_.passaTempo();
    mostra();
}

// lascia stops the exercise and mostra shows that before the results screen opens; that screen is
// shown before this one is hidden.
void ProtagonistiScreen::apriArchivio() {
    esercizio_.lascia();
    mostra();
    apriRisultati(navigator_, session_, ScreenId::Protagonisti);
    navigator_.hide(ScreenId::Protagonisti);
}

void ProtagonistiScreen::tornaAlMenu() {
    esercizio_.lascia();
    mostra();
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Protagonisti);
}

void ProtagonistiScreen::tornaIndietro() {
    esercizio_.lascia();
    mostra();
    // ritorno picks the destination from session_.provenienza.
    torna(navigator_, ritorno(ScreenId::Protagonisti, session_.provenienza));
    navigator_.hide(ScreenId::Protagonisti);
}

// Ends the program straight away; unlike the other exits it does not call lascia.
void ProtagonistiScreen::esci() {
    navigator_.end();
}

// Draws the bar at the fraction that esercizio_.barra() gives.
void ProtagonistiScreen::paintTwips(QPainter& painter) {
    drawTimeBar(painter, protagonisti_layout::barra, esercizio_.barra());
}

// Called at the end of every slot that changes esercizio_, so the controls never lag behind it.
// revisione_ is updated before rivedi_ reads its emptiness, and update() makes paintTwips redraw
// the bar.
void ProtagonistiScreen::mostra() {
    affermazione_->setText(esercizio_.testo());
    sbagliate_->setText(QString::number(esercizio_.sbagliate()));
    giuste_->setText(QString::number(esercizio_.giuste()));
    avvio_->setVisible(esercizio_.avvioVisibile());
    avvio_->setEnabled(esercizio_.avvioVisibile());
    showStopGo(esercizio_.stopVisibile(), esercizio_.goVisibile());
    for (int i = 0; i < EsercizioMercato::Protagonisti; ++i) {
        // All eight labels are enabled or disabled together; only the held one turns opaque.
        protagonisti_[std::size_t(i)]->setEnabled(esercizio_.protagonistiAbilitati());
        // Held down, a protagonist shows its back colour, as a pressed button does.
        protagonisti_[std::size_t(i)]->setTransparent(!esercizio_.protagonistaPremuto(i));
    }
    // Starts or stops the base's clock as the exercise requires.
    runClock(esercizio_.orologioAttivo());
    showTime(protagonisti_layout::barra, esercizio_.barra());
    revisione_->aggiornaGiro(esercizio_.risposteDelGiro());
    rivedi_->setEnabled(!revisione_->vuota());
    update();
}

// pausa is called only while the stop sign is shown; otherwise the clock is left as it is.
void ProtagonistiScreen::rivediErrori() {
    // The review first, so that it is drawn before the screen behind it shows GO.
    revisione_->mostra();
    if (esercizio_.stopVisibile())
        pausa();
}
