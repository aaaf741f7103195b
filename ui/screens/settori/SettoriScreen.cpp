/*
 * Builds the sector-classification screen from the layout spots, then keeps every control in step
 * with the Classificazione game. Each handler (click, key, clock tick, pause, go) first calls one
 * method on gioco_ and then aggiorna(), which copies texts, scores, enabled states, STOP/GO, the
 * clock and the time bar from the game back onto the controls. As the pointer moves, the sector
 * pictures swap between normal and highlighted files; each picture's source holds its file name,
 * so an unchanged picture is not loaded again. Leaving by menu, archive or back first stops the
 * game and refreshes, then shows the next screen and hides this one.
 */
#include "screens/settori/SettoriScreen.h"

#include "app/Ascolta.h"
#include "app/Contrast.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Session.h"
#include "screens/Handover.h"
#include "screens/Revisione.h"
#include "screens/settori/SettoriLayout.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
// Normal and highlighted picture of each sector, primary first.
const char* const SettoreNormale[3] = {"aprim_a.jpg", "asec_a.jpg", "ater_a.jpg"};
// Indexed like settori_: mostraSettore takes its file from this array or from SettoreNormale,
// using the same 0-based index.
const char* const SettoreEvidenziato[3] = {"aprim_b.jpg", "asec_b.jpg", "ater_b.jpg"};

// Named with the key that chooses them.
const char* const NomeSettore[3] = {"1: settore primario", "2: settore secondario",
                                    "3: settore terziario"};
} // namespace

SettoriScreen::SettoriScreen(Session& session, Navigator& navigator)
    : TimedDrill(screenName(ScreenId::Settori),
                 "Esercizio. Classificazione dei mestieri nei tre settori dell'zantoria.",
                 settori_layout::design, session.dialogs, Classificazione::IntervalloMs)
    , session_(session)
    , navigator_(navigator)
    , gioco_(session.random, session.archive, session.preferenze, session.nomeAlunno) {
    using settori_layout::at;
    // Only the normal sector pictures are listed here; mostraSettore fetches the highlighted ones
    // from session_.data when it needs them.
    setPicturesAtLoad(session_.data,
                      {"sfondo-schemi.jpg", "classificare-deco1.jpg", "classificare-deco2.jpg",
                       "stop.jpg", "via.jpg", "aprim_a.jpg", "asec_a.jpg", "ater_a.jpg"});
    setBackColor(QColor(0xDC, 0xC0, 0xC0));
    auto label = [this](const char* caption, const Spot& spot) {
        // Every label made with this helper is placed at its spot's twips geometry, and the placed
        // pointer is returned so that the caller can style it.
        return ::place(*this, new Label({}, QString::fromUtf8(caption), this), spot);
    };

    avvio_ = label("Se hai capito cosa devi fare e sei pronto... clicca QUI...", at("avvio"));
    avvio_->setTransparent(false);
    avvio_->setBackColor(QColor(0xDC, 0x80, 0x80));
    // The foreground is checked with readableOn against the label's own back colour, so the back
    // colour has to be set on the line before.
    avvio_->setForeColor(readableOn(QColor(0xFF, 0xC0, 0x80), avvio_->backColor()));
    avvio_->setAlignment(Qt::AlignCenter);
    avvio_->setCursor(manoVersoSinistra());
    connect(avvio_, &Label::clicked, this, &SettoriScreen::inizia);

    mestiere_ = label("Label3", at("mestiere"));
    mestiere_->setTransparent(false);
    mestiere_->setBackColor(QColor(0xF0, 0xF0, 0xF0));
    mestiere_->setForeColor(QColor(0x80, 0x40, 0x00));
    mestiere_->setAlignment(Qt::AlignCenter);

    decorazioneMestiere_ = ::place(*this, new Picture({}, this), at("decorazioneMestiere"));

    // The lambda reads the trade label each time it is called, so it gets the text that aggiorna
    // set last, not the text the label had at construction.
    auto* ascolta = new Ascolta(session, *this, QStringLiteral("ascolta"),
                                [this] { return mestiere_->text(); });
    ::place(*this, ascolta->pulsante(), at("ascolta"));

    const Spot settori[3] = {at("primario"), at("secondario"), at("terziario")};
    for (int i = 0; i < 3; ++i) {
        auto* image = ::place(*this, new Picture({}, this), settori[i]);
        image->setStretch(false);
        image->setCursor(Qt::PointingHandCursor);
        image->setAccessibleName(QString::fromUtf8(NomeSettore[i]));
        // i is captured by value; i + 1 turns the 0-based index into the 1-to-3 numbering that
        // scegliSettore and the number keys use.
        connect(image, &Picture::clicked, this, [this, i] { scegliSettore(i + 1); });
        settori_[i] = image;
    }

    auto* domanda = label("A quale settore appartiene l'attività o il mestiere che viene "
                          "segnalato a sinistra?",
                          at("domanda"));
    domanda->setForeColor(QColor(0xFF, 0xC0, 0xC0));
    auto* istruzioni = label("Per rispondere, clicca su una delle tre attività... (attenzione al "
                             "tempo che passa...)",
                             at("istruzioni"));
    istruzioni->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    for (Label* l : {domanda, istruzioni})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    placeStopGo(at("stop"), at("via"));
    for (Picture* p : {via_, stop_}) {
        p->setStretch(false);
        p->setCursor(Qt::PointingHandCursor);
    }

    decorazione_ = ::place(*this, new Picture({}, this), at("decorazione"));
    decorazione_->setStretch(false);

    auto* risultato = label("Risultato", at("risultato"));
    risultato->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    risultato->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* segnoSbagliate = label("✗", at("segnoSbagliate"));
    sbagliate_ = label("0", at("sbagliate"));
    auto* segnoGiuste = label("✓", at("segnoGiuste"));
    giuste_ = label("0", at("giuste"));
    for (Label* l : {segnoSbagliate, sbagliate_})
        l->setForeColor(QColor(0xFF, 0x00, 0x00));
    for (Label* l : {segnoGiuste, giuste_})
        l->setForeColor(QColor(0xFF, 0xE0, 0xC0));
    for (Label* l : {segnoSbagliate, sbagliate_, segnoGiuste, giuste_})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Besides being drawn, this frame's geometry is what resizeEvent cuts out of the decoration's
    // mask.
    corniceTempo_ = ::place(*this, new Shape({}, this), at("corniceTempo"));
    placeTimeBar(at("barraTempo"));

    auto button = [this](const char* caption, const QColor& back, const Spot& spot) {
        auto* b = ::place(*this, new CommandButton({}, QString::fromUtf8(caption), this), spot);
        b->setBackColor(back);
        return b;
    };
    connect(button("Menù principale", QColor(0xC0, 0xC0, 0xFF), at("menu")),
            &CommandButton::clicked, this, &SettoriScreen::tornaAlMenu);
    connect(button("Archivio dei risultati", QColor(0xFF, 0xC0, 0xC0), at("archivio")),
            &CommandButton::clicked, this, &SettoriScreen::apriArchivio);
    connect(button("Torno", QColor(0xFF, 0xE0, 0xB0), at("torno")), &CommandButton::clicked, this,
            &SettoriScreen::tornaIndietro);
    connect(button("Esco", QColor(0xFF, 0xE0, 0xC0), at("esci")), &CommandButton::clicked, this,
            &SettoriScreen::esci);
    // The review exists before its button does, and the button stays disabled until aggiorna finds
    // errors in the run.
    revisione_ = new Revisione(session_, navigator_, this);
    rivedi_ = button("Rivedi gli errori", QColor(0xFF, 0xE0, 0xC0), at("rivedi"));
    rivedi_->setEnabled(false);
    connect(rivedi_, &CommandButton::clicked, this, &SettoriScreen::rivediErrori);
}

void SettoriScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-schemi.jpg");
    decorazione_->setPicture(session_.data.picture("classificare-deco1.jpg"));
    decorazioneMestiere_->setPicture(session_.data.picture("classificare-deco2.jpg"));
    loadStopGo(session_.data);
    // mostraSettore compares file names, so this only reloads a picture that a previous visit left
    // highlighted.
    for (int i = 0; i < 3; ++i)
        mostraSettore(i, false);
    // The game is prepared before aggiorna, because aggiorna reads every control's state from it.
    gioco_.prepara();
    aggiorna();
}

void SettoriScreen::shown() {
    // The game resumes before the refresh, so the clock and the STOP/GO state are shown as
    // resumed.
    gioco_.riprendi();
    aggiorna();
}

void SettoriScreen::mostraSettore(int i, bool evidenziato) {
    const char* file = evidenziato ? SettoreEvidenziato[i] : SettoreNormale[i];
    Picture* image = settori_[i];
    // A pointer moving over the same picture asks again for the file already on show; returning
    // here avoids reloading it.
    if (image->source() == QLatin1String(file))
        return;
    image->setPicture(session_.data.picture(file));
    // The file name is recorded as the source so that the check above can recognise it next time.
    image->setSource(QString::fromLatin1(file));
}

void SettoriScreen::aggiorna() {
    mestiere_->setText(gioco_.testo());
    sbagliate_->setText(QString::number(gioco_.sbagliate()));
    giuste_->setText(QString::number(gioco_.giuste()));
    avvio_->setVisible(gioco_.avvioVisibile());
    // The start prompt is hidden and made unclickable together, both from avvioVisibile.
    avvio_->setEnabled(gioco_.avvioVisibile());
    for (Picture* image : settori_)
        image->setEnabled(gioco_.settoriAbilitati());
    showStopGo(gioco_.stopVisibile(), gioco_.goVisibile());
    runClock(gioco_.orologioAttivo());
    showTime(settori_layout::barra, gioco_.barra());
    revisione_->aggiornaGiro(gioco_.risposteDelGiro());
    // The button only works while the review holds answers from this run.
    rivedi_->setEnabled(!revisione_->vuota());
    update();
}

void SettoriScreen::rivediErrori() {
    // The review first, so that it is drawn before the screen behind it shows GO.
    revisione_->mostra();
    // Only a running clock (STOP on show) is paused; an already paused or stopped game is left as
    // it is.
    if (gioco_.stopVisibile())
        pausa();
}

void SettoriScreen::keyPressEvent(QKeyEvent* event) {
    // 1, 2 and 3 choose the sectors in the order they stand, from the top.
    const int settore = event->key() - Qt::Key_0;
    // Only keypad and Shift modifiers are allowed, so keypad digits work while, for example,
    // Ctrl+1 goes to TimedDrill.
    if (settore >= 1 && settore <= 3 &&
        !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        scegliSettore(settore);
        event->accept();
        return;
    }
    TimedDrill::keyPressEvent(event);
}

void SettoriScreen::inizia() {
    gioco_.inizia();
    // aggiorna must run first, because it enables the sector pictures, and focus below moves only
    // if the first picture is enabled.
    aggiorna();
    // The start prompt is gone: the answers come next, not the way out.
    if (settori_[0]->isEnabled())
        settori_[0]->setFocus(Qt::OtherFocusReason);
}

void SettoriScreen::scegliSettore(int settore) {
    // Key presses reach here even while the game locks the sectors, so the game state is checked
    // again; the range check covers direct calls of the slot.
    if (!gioco_.settoriAbilitati() || settore < 1 || settore > 3)
        return;
    // The chosen picture goes back to normal so that its highlight does not stay on through the
    // next trade.
    mostraSettore(settore - 1, false);
    gioco_.scegliSettore(settore);
    aggiorna();
}

void SettoriScreen::pausa() {
    gioco_.pausa();
    aggiorna();
}

void SettoriScreen::via() {
    gioco_.via();
    aggiorna();
}

void SettoriScreen::passaTempo() {
    // Each clock tick from TimedDrill advances the game's time, and aggiorna then redraws the bar
    // and any change of state.
    gioco_.passaTempo();
    aggiorna();
}

void SettoriScreen::apriArchivio() {
    // The game and its clock stop and the controls are refreshed before the archive opens, so no
    // tick runs while the screen is hidden.
    gioco_.fermaGioco();
    aggiorna();
    apriRisultati(navigator_, session_, ScreenId::Settori);
    navigator_.hide(ScreenId::Settori);
}

void SettoriScreen::tornaAlMenu() {
    gioco_.fermaGioco();
    aggiorna();
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Settori);
}

void SettoriScreen::tornaIndietro() {
    gioco_.fermaGioco();
    aggiorna();
    // ritorno picks the screen to go back to from the screen the pupil came from, as recorded in
    // the session.
    torna(navigator_, ritorno(ScreenId::Settori, session_.provenienza));
    navigator_.hide(ScreenId::Settori);
}

void SettoriScreen::esci() {
    navigator_.end();
}

// Only the three sector pictures react, and only while the game accepts answers. With the pointer
// on the secondary picture, it - begin = 1, so picture 1 is highlighted and pictures 0 and 2 go
// back to normal.
void SettoriScreen::pointerOverControl(QWidget* control) {
    const auto it = std::find(settori_.begin(), settori_.end(), control);
    if (it == settori_.end() || !gioco_.settoriAbilitati())
        return;
    const int evidenziato = int(it - settori_.begin());
    for (int i = 0; i < 3; ++i)
        mostraSettore(i, i == evidenziato);
}

void SettoriScreen::pointerOverBackground() {
    // Leaving every control puts all three sectors back to normal.
    for (int i = 0; i < 3; ++i)
        mostraSettore(i, false);
}

void SettoriScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    // The decorative picture reaches down into the frame of the time bar; the bar is drawn
    // on the screen itself, under the controls, so the picture leaves the frame uncovered.
    const QRect frame = corniceTempo_->geometry().translated(-decorazione_->pos());
    decorazione_->setMask(QRegion(decorazione_->rect()).subtracted(QRegion(frame)));
}

void SettoriScreen::paintTwips(QPainter& painter) {
    // The bar is painted with the game's current fill, so each refresh ends with update() to
    // repaint it.
    drawTimeBar(painter, settori_layout::barra, gioco_.barra());
}
