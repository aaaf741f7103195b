/*
 * Builds the statistics exercise screen: a chart, a data grid, question and answer panels, an
 * exercise chooser, a calculator and score panels, each placed at its statistiche_layout spot.
 * Each user action calls one method on esercizio_ (questions and scores), calcolatrice_ (the
 * calculator) or grafici_ (the charts), and aggiorna() then copies their state onto labels and
 * enabled flags. Choosing an exercise reloads grafici_ and calls caricaTabella, which reshapes the
 * grid from the table description and its Griglia entry. After each judged answer a feedback
 * picture appears, and a one-second timer, counted by scatti_, collapses it and then hides it.
 */
#include "screens/statistiche/StatisticheScreen.h"

#include "app/Ascolta.h"
#include "app/ChartView.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Services.h"
#include "app/Session.h"
#include "app/TextGrid.h"
#include "rules/statistiche/TestiTabella.h"
#include "screens/Handover.h"
#include "screens/Revisione.h"
#include "screens/statistiche/StatisticheLayout.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QTimer>

using namespace statistica;

namespace {
// Marks the chosen exercise number; the other numbers use the palette's button colour.
const QColor Scelto(255, 192, 128);
const QColor Sfondo(206, 220, 236);
const QColor Pannello(236, 242, 250);

using statistiche_layout::at;

// Any value other than Destra and Centro maps to Left; caricaTabella never passes NonImpostato, so
// columns with that value keep the alignment the grid already has.
TextGrid::Align allineamento(Allineamento a) {
    switch (a) {
    case Allineamento::Destra:
        return TextGrid::Align::Right;
    case Allineamento::Centro:
        return TextGrid::Align::Center;
    default:
        return TextGrid::Align::Left;
    }
}
} // namespace

// The chart, grid, feedback picture and timer are created in the initializer list, so the body can
// place and connect them directly.
StatisticheScreen::StatisticheScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Statistiche), "Lettura ed  interpretazione di dati statistici",
             QSizeF(12060, 8595))
    , session_(session)
    , navigator_(navigator)
    , esercizio_(session.archive, session.nomeAlunno)
    , grafico_(new ChartView(QString(), this))
    , griglia_(new TextGrid(QString(), this))
    , esito_(new Picture(QString(), this))
    , esitoTimer_(new QTimer(this)) {
    setPicturesAtLoad(session_.data, {"sfondo-geoda.jpg", "geoda-decoro.jpg"});
    setBackColor(Sfondo);

    decoro_ = ::place(*this, new Picture(QString(), this), at("decoro"));
    decoro_->setStretch(false);

    ::place(*this, grafico_, at("grafico"));
    grafico_->setAccessibleName("Grafico della tabella");
    ::place(*this, griglia_, at("griglia"));
    griglia_->setAccessibleName("Tabella dei dati");
    // Clicking a cell passes griglia_->text() to the exercise as the pupil's choice.
    connect(griglia_, &TextGrid::clicked, this, &StatisticheScreen::scegliCella);

    domandaSeguente_ = pulsante(at("domandaSeguente"), "DOMANDA SEGUENTE", QColor(192, 255, 192));
    connect(domandaSeguente_, &CommandButton::clicked, this, &StatisticheScreen::avanti);
    altriGrafici_ = pulsante(at("altriGrafici"),
                             "CLICCA qui per vedere altri grafici relativi alla stessa tabella",
                             QColor(255, 255, 192));
    connect(altriGrafici_, &CommandButton::clicked, this, &StatisticheScreen::altroGrafico);

    // The chooser's frame is returned so that it can be lowered under the controls once every
    // widget exists.
    QWidget* sceltaEsercizio = mettiSceltaEsercizio();
    ::place(*this, esito_, at("esito"));
    esito_->setStretch(true);
    esito_->hide();

    mettiContatore();
    domanda_ = etichetta(at("domanda"), QString(), QColor(0, 0, 128), Pannello);
    auto* ascolta =
        new Ascolta(session, *this, QStringLiteral("ascolta"), [this] { return domanda_->text(); });
    ::place(*this, ascolta->pulsante(), at("ascolta"));
    risposta_ = etichetta(at("risposta"), QString(), QColor(128, 0, 0), Qt::white);
    risposta_->setAlignment(Qt::AlignCenter);
    risposta_->setFrameShape(QFrame::Box);
    istruzioni_ = etichetta(at("istruzioni"), QString(), QColor(0, 64, 0));

    rispostaSi_ = etichetta(at("rispostaSi"), "sì", Qt::black, QColor(255, 255, 192));
    rispostaNo_ = etichetta(at("rispostaNo"), "no", Qt::black, QColor(255, 255, 192));
    for (Label* l : {rispostaSi_, rispostaNo_}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setCursor(Qt::PointingHandCursor);
    }
    connect(rispostaSi_, &Label::clicked, this, &StatisticheScreen::rispondiSi);
    connect(rispostaNo_, &Label::clicked, this, &StatisticheScreen::rispondiNo);
    // The label is static and never changed, so its pointer is not kept.
    etichetta(at("oppure"), "  Oppure, quando è il caso, CLICCA su sì o no   ", QColor(0, 64, 0));

    QWidget* calcolatrice = mettiCalcolatrice();
    mettiPunteggi();

    connect(pulsante(at("menu"), "MENÙ principale", QColor(192, 192, 255)), &CommandButton::clicked,
            this, &StatisticheScreen::tornaAlMenu);
    connect(pulsante(at("archivio"), "Archivio", QColor(192, 192, 255)), &CommandButton::clicked,
            this, &StatisticheScreen::apriArchivio);
    connect(pulsante(at("esci"), "ESCO", QColor(255, 192, 192)), &CommandButton::clicked, this,
            &StatisticheScreen::esci);
    revisione_ = new Revisione(session_, navigator_, this);
    rivedi_ = pulsante(at("rivedi"), "Rivedi gli errori", QColor(192, 192, 255));
    rivedi_->setEnabled(false);
    connect(rivedi_, &CommandButton::clicked, this, &StatisticheScreen::rivediErrori);

    // Lowering the frames and the decoration puts them under every control they overlap; esito_ is
    // raised above all, so the feedback picture is never covered.
    sceltaEsercizio->lower();
    calcolatrice->lower();
    decoro_->lower();
    esito_->raise();

    esitoTimer_->setObjectName("esitoTimer");
    // Each 1000 ms tick calls scattoImmagine, which shrinks the feedback picture and then hides
    // it.
    esitoTimer_->setInterval(1000);
    connect(esitoTimer_, &QTimer::timeout, this, &StatisticheScreen::scattoImmagine);
}

QWidget* StatisticheScreen::mettiSceltaEsercizio() {
    auto* riquadro = ::place(*this, new QGroupBox(QStringLiteral("Esercizio nr.:"), this),
                             at("sceltaEsercizio"));
    // Each number is shifted from the first spot by column and row: with i = 5, the column is 1
    // and the row is 1, so the label stands 510 twips right of and 690 twips below the first, at
    // 10290, 1470.
    for (int i = 0; i < int(esercizi_.size()); ++i) {
        Spot spot = at("esercizio");
        spot.twips.translate(
            (i % statistiche_layout::EserciziPerRiga) * statistiche_layout::EsercizioPasso.x(),
            (i / statistiche_layout::EserciziPerRiga) * statistiche_layout::EsercizioPasso.y());
        auto* l = etichetta(spot, QString::number(i + 1), Qt::black,
                            i == 0 ? Scelto : palette().color(QPalette::Button));
        l->setObjectName(QStringLiteral("esercizio%1").arg(i + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setCursor(Qt::PointingHandCursor);
        l->setAccessibleName(QStringLiteral("Esercizio nr. %1").arg(i + 1));
        // The 0-based index goes to scegliEsercizio, which adds 1 for the chart set.
        connect(l, &Label::clicked, this, [this, i] { scegliEsercizio(i); });
        esercizi_[size_t(i)] = l;
    }
    return riquadro;
}

void StatisticheScreen::mettiContatore() {
    etichetta(at("pannelloDomanda"), QString(), Qt::black, Pannello);
    const QColor rossoScuro(160, 0, 0);
    // The assignments inside the initializer keep the two number labels for aggiorna, while all
    // four words and numbers get the same alignment.
    Label* contatore[] = {
        etichetta(at("domandaNr"), "Domanda Nr.", Qt::black),
        numeroDomanda_ = etichetta(at("numeroDomanda"), "1", rossoScuro),
        etichetta(at("su"), "su", Qt::black),
        totaleDomande_ = etichetta(at("totaleDomande"), "10", rossoScuro),
    };
    for (Label* l : contatore)
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QWidget* StatisticheScreen::mettiCalcolatrice() {
    auto* riquadro =
        ::place(*this, new QGroupBox(QStringLiteral("CALCOLATRICE"), this), at("calcolatrice"));
    display_ = etichetta(at("display"), "0", Qt::black, QColor(255, 255, 0));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameShape(QFrame::Box);
    display_->setAccessibleName(QStringLiteral("Display della calcolatrice"));
    QList<QWidget*> tasti;
    auto tasto = [this, &tasti](const Spot& spot, const QString& testo,
                                const char* detto = nullptr) {
        auto* b = pulsante(spot, testo, palette().color(QPalette::Button));
        if (detto)
            b->setAccessibleName(QString::fromUtf8(detto));
        tasti << b;
        return b;
    };
    // at is consteval and returns references into the static spots array, so these pointers stay
    // valid; each digit's position in the array is its value.
    static constexpr std::array cifre{&at("tasto0"), &at("tasto1"), &at("tasto2"), &at("tasto3"),
                                      &at("tasto4"), &at("tasto5"), &at("tasto6"), &at("tasto7"),
                                      &at("tasto8"), &at("tasto9")};
    for (int d = 0; d < int(cifre.size()); ++d)
        connect(tasto(*cifre[size_t(d)], QString::number(d)), &CommandButton::clicked, this,
                [this, d] { premiCifra(d); });
    struct Operazione {
        const Spot& spot;
        const char* testo;
        const char* detto;
    };
    // The order sets the indices that premiOperazione and keyPressEvent use: 0 divide, 1 plus, 2
    // times, 3 minus, 4 equals. The loop runs over operazioni_.size(), so this list needs at least
    // that many entries.
    const Operazione operazioni[] = {{at("tastoDiviso"), "/", "diviso"},
                                     {at("tastoPiu"), "+", "più"},
                                     {at("tastoPer"), "X", "per"},
                                     {at("tastoMeno"), "-", "meno"},
                                     {at("tastoUguale"), "=", "uguale"}};
    for (int i = 0; i < int(operazioni_.size()); ++i) {
        const Operazione& o = operazioni[i];
        // premiOperazione later sends this button's caption to the calculator, so the captions,
        // "X" included, are the operation symbols the calculator gets.
        operazioni_[size_t(i)] = tasto(o.spot, o.testo, o.detto);
        connect(operazioni_[size_t(i)], &CommandButton::clicked, this,
                [this, i] { premiOperazione(i); });
    }
    connect(tasto(at("tastoC"), "C", "cancella tutto"), &CommandButton::clicked, this,
            &StatisticheScreen::cancellaTutto);
    connect(tasto(at("tastoCE"), "CE", "cancella il numero"), &CommandButton::clicked, this,
            &StatisticheScreen::cancellaNumero);
    connect(tasto(at("tastoVirgola"), ".", "virgola"), &CommandButton::clicked, this,
            &StatisticheScreen::premiVirgola);
    connect(tasto(at("tastoPercento"), "%", "per cento"), &CommandButton::clicked, this,
            &StatisticheScreen::premiPercento);
    // Tab moves through the display's keys in reading order rather than in the order they were
    // created.
    tabInReadingOrder(tasti);
    return riquadro;
}

// A row per kind of question, wrong answers then right ones.
void StatisticheScreen::mettiPunteggi() {
    const QColor bluScuro(0, 0, 96);
    etichetta(at("letturaDati"), "Lettura dati", bluScuro);
    etichetta(at("interpretazioni"), "Interpretazioni", bluScuro);
    auto punteggio = [this](const Spot& spot, QColor fore, const QString& spiegazione) {
        auto* l = etichetta(spot, "0", fore, Qt::white);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setToolTip(spiegazione);
        return l;
    };
    const QColor rosso(192, 0, 0);
    const QColor verde(0, 128, 0);
    // On the picture the signs need darker shades of the scores' colours.
    etichetta(at("segnoSbagliate"), "✗", QColor(160, 0, 0))->setAlignment(Qt::AlignCenter);
    etichetta(at("segnoGiuste"), "✓", QColor(0, 100, 0))->setAlignment(Qt::AlignCenter);
    sbagliateLettura_ = punteggio(at("sbagliateLettura"), rosso, "Risposte sbagliate");
    giusteLettura_ = punteggio(at("giusteLettura"), verde, "Risposte giuste");
    sbagliateInterpretazione_ =
        punteggio(at("sbagliateInterpretazione"), rosso, "Risposte sbagliate");
    giusteInterpretazione_ = punteggio(at("giusteInterpretazione"), verde, "Risposte giuste");
}

// Every button made here is placed at its spot and given its back colour; its click is connected
// by the caller.
CommandButton* StatisticheScreen::pulsante(const Spot& spot, const QString& testo, QColor back) {
    auto* b = ::place(*this, new CommandButton(QString(), testo, this), spot);
    b->setBackColor(back);
    return b;
}

// The fore colour is always set; a back colour is applied, and the label made opaque, only when
// one is given.
Label* StatisticheScreen::etichetta(const Spot& spot, const QString& testo, QColor fore,
                                    QColor back) {
    auto* l = ::place(*this, new Label(QString(), testo, this), spot);
    l->setForeColor(fore);
    // Without a back colour the label shows what is under it.
    if (back.isValid()) {
        l->setTransparent(false);
        l->setBackColor(back);
    }
    return l;
}

void StatisticheScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-geoda.jpg");
    decoro_->setPicture(session_.data.picture("geoda-decoro.jpg"));
    // The calculator is cleared and the exercise prepared before the table is built, because
    // caricaTabella ends with aggiorna, which reads both.
    calcolatrice_.cancellaTutto();
    esercizio_.prepara();
    // Charts are numbered from 1, the same numbering scegliEsercizio passes as indice + 1.
    grafici_.carica(1);
    caricaTabella();
    // The timer is started here and stopped by scattoImmagine once scatti_ reports the end of its
    // count.
    esitoTimer_->start();
}

void StatisticheScreen::caricaTabella() {
    const Tabella& t = tabella(esercizio_.numTabella());
    griglia_->setRows(t.righeGriglia);
    griglia_->setCols(t.colonneGriglia);
    // A table with a unit row keeps two header rows fixed instead of one.
    griglia_->setFixedRows(t.rigaUnita ? 2 : 1);
    griglia_->setFixedCols(1);
    const statistiche_layout::Griglia& g =
        statistiche_layout::griglie[size_t(esercizio_.numTabella() - 1)];
    for (int i = 0; i < g.numAltezze; ++i)
        griglia_->setRowHeight(g.altezze[size_t(i)].riga, g.altezze[size_t(i)].altezza);
    for (int c = 0; c < t.colonneGriglia; ++c) {
        // The static_assert in the layout guarantees a non-zero width for every column in this
        // range.
        griglia_->setColWidth(c, g.larghezze[size_t(c)]);
        if (t.colonne[c].allineamento != Allineamento::NonImpostato)
            griglia_->setColAlignment(c, allineamento(t.colonne[c].allineamento));
    }
    const QList<QStringList> celle = testiGriglia(t);
    // The loops follow the size of the text table, not the size of the grid, so a shorter text
    // list leaves the remaining cells as they were.
    for (int r = 0; r < celle.size(); ++r)
        for (int c = 0; c < celle[r].size(); ++c)
            griglia_->setCellText(r, c, celle[r][c]);
    // The chart is drawn before aggiorna, and aggiorna refreshes every question control for the
    // new table.
    mostraGrafico();
    aggiorna();
}

void StatisticheScreen::mostraGrafico() {
    grafico_->draw(grafici_.grafico());
    // The button works only while the current table has charts still to show.
    altriGrafici_->setEnabled(grafici_.haAltriGrafici());
}

// Every action ends here, so the screen only ever shows what the exercise, the calculator and the
// review hold.
void StatisticheScreen::aggiorna() {
    griglia_->setEnabled(esercizio_.grigliaAbilitata());
    rispostaSi_->setEnabled(esercizio_.siNoAbilitati());
    rispostaNo_->setEnabled(esercizio_.siNoAbilitati());
    domandaSeguente_->setEnabled(esercizio_.domandaAbilitata());
    domanda_->setText(esercizio_.domandaInCorso());
    risposta_->setText(esercizio_.risposta());
    istruzioni_->setText(esercizio_.istruzioni());
    numeroDomanda_->setText(esercizio_.testoNumeroDomanda());
    totaleDomande_->setText(esercizio_.testoTotaleDomande());
    giusteLettura_->setText(QString::number(esercizio_.lettura().giuste));
    sbagliateLettura_->setText(QString::number(esercizio_.lettura().sbagliate()));
    giusteInterpretazione_->setText(QString::number(esercizio_.interpretazione().giuste));
    sbagliateInterpretazione_->setText(QString::number(esercizio_.interpretazione().sbagliate()));
    display_->setText(calcolatrice_.display());
    revisione_->aggiornaGiro(esercizio_.risposteDelGiro());
    rivedi_->setEnabled(!revisione_->vuota());
}

void StatisticheScreen::rivediErrori() {
    revisione_->mostra();
}

void StatisticheScreen::keyPressEvent(QKeyEvent* event) {
    // Shift is allowed because on many keyboards +, * and % need it; Ctrl or Alt combinations go
    // to Screen unhandled here.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        Screen::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    // Digit key codes are consecutive, so key 7 gives Qt::Key_7 - Qt::Key_0 = 7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        premiCifra(key - Qt::Key_0);
    else if (key == Qt::Key_Slash)
        premiOperazione(0);
    else if (key == Qt::Key_Plus)
        premiOperazione(1);
    else if (key == Qt::Key_Asterisk || key == Qt::Key_X)
        premiOperazione(2);
    else if (key == Qt::Key_Minus)
        premiOperazione(3);
    else if (key == Qt::Key_Equal || key == Qt::Key_Enter)
        premiOperazione(4);
    else if (key == Qt::Key_Period || key == Qt::Key_Comma)
        premiVirgola();
    else if (key == Qt::Key_Percent)
        premiPercento();
    else if (key == Qt::Key_Escape)
        cancellaTutto();
    else if (key == Qt::Key_Backspace)
        cancellaNumero();
    else {
        // Keys not handled above are passed on without being accepted.
        Screen::keyPressEvent(event);
        return;
    }
    event->accept();
}

void StatisticheScreen::scegliEsercizio(int indice) {
    for (Label* l : esercizi_)
        l->setBackColor(palette().color(QPalette::Button));
    // After every number is reset to the button colour, only the chosen one stands out.
    esercizi_[static_cast<size_t>(indice)]->setBackColor(Scelto);
    esercizio_.scegliEsercizio(indice);
    // Charts count exercises from 1, so index 0 loads chart set 1.
    grafici_.carica(indice + 1);
    caricaTabella();
}

void StatisticheScreen::scegliCella() {
    esercizio_.scegliCella(griglia_->text());
    aggiorna();
}

void StatisticheScreen::rispondiSi() {
    esercizio_.rispondiSi();
    aggiorna();
}

void StatisticheScreen::rispondiNo() {
    esercizio_.rispondiNo();
    aggiorna();
}

void StatisticheScreen::avanti() {
    const Esercizio::Esito esito = esercizio_.avanti();
    // With no answer given the exercise does not move on, and a message says so.
    if (esito == Esercizio::Esito::RispostaMancante)
        session_.dialogs.message(QStringLiteral("Devi prima fornire la risposta"));
    // Only judged answers show a picture; any other outcome just refreshes the controls.
    if (esito == Esercizio::Esito::Giusta || esito == Esercizio::Esito::Sbagliata) {
        mostraImmagine(esito == Esercizio::Esito::Giusta ? QStringLiteral("giusto.jpg")
                                                         : QStringLiteral("sbagliato.jpg"));
        // A running timer keeps its interval and its count.
        if (!esitoTimer_->isActive())
            esitoTimer_->start();
    }
    aggiorna();
}

void StatisticheScreen::mostraImmagine(const QString& file) {
    const QPixmap picture = session_.data.picture(file);
    esito_->setPicture(picture);
    esito_->setSource(file);
    // The picture box takes its picture's size, within the room it has.
    const QSizeF massima = statistiche_layout::ImmagineMassima;
    // Without a picture the box takes all the room it may have.
    QSizeF twips = massima;
    if (!picture.isNull()) {
        twips = QSizeF(picture.size()) * TwipsPerPixel;
        // Only a picture that is too big is shrunk, keeping its proportions: 3000 x 1000 twips is
        // wider than 2040, so it becomes 2040 x 680.
        if (twips.width() > massima.width() || twips.height() > massima.height())
            twips = twips.scaled(massima, Qt::KeepAspectRatio);
    }
    // scattoImmagine sets the maximum width to 0, so the limit has to be lifted here or the new
    // picture would stay zero wide.
    esito_->setMaximumWidth(QWIDGETSIZE_MAX);
    setTwipsGeometry(esito_, QRectF(at("esito").twips.topLeft(), twips));
    esito_->show();
    esito_->raise();
}

void StatisticheScreen::scattoImmagine() {
    // The picture keeps its place and height; only its width goes to 0.
    const QRectF r = twipsGeometry(esito_);
    // The picture collapses sideways at once, then is hidden at the third tick.
    setTwipsGeometry(esito_, QRectF(r.topLeft(), QSizeF(0, r.height())));
    esito_->setMaximumWidth(0); // not even the one pixel a rounded rectangle keeps
    // When scatti_ reports the last tick, the timer stops and the picture is hidden until
    // mostraImmagine shows it again.
    if (scatti_.scatto()) {
        esitoTimer_->stop();
        esito_->hide();
        setTwipsGeometry(esito_, r);
    }
}

void StatisticheScreen::altroGrafico() {
    grafici_.altroGrafico();
    mostraGrafico();
}

void StatisticheScreen::apriArchivio() {
    // No game is running here, so the archive opens without stopping anything first.
    apriRisultati(navigator_, session_, ScreenId::Statistiche);
    navigator_.hide(ScreenId::Statistiche);
}

void StatisticheScreen::tornaAlMenu() {
    // The menu is shown before this screen is hidden.
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Statistiche);
}

void StatisticheScreen::esci() {
    navigator_.end();
}

void StatisticheScreen::premiCifra(int cifra) {
    calcolatrice_.premiCifra(cifra);
    aggiorna();
}

void StatisticheScreen::premiOperazione(int indice) {
    const auto avviso =
        calcolatrice_.premiOperazione(operazioni_[static_cast<size_t>(indice)]->text());
    // The display is refreshed before the warning, so the calculator's state is shown behind the
    // message box.
    aggiorna();
    if (avviso == statistica::Calcolatrice::Avviso::DivisionePerZero)
        session_.dialogs.message(QStringLiteral("Impossibile dividere per zero"),
                                 Dialogs::Icon::Warning, QStringLiteral("Calcolatrice"));
}

void StatisticheScreen::premiVirgola() {
    calcolatrice_.premiVirgola();
    aggiorna();
}

void StatisticheScreen::premiPercento() {
    calcolatrice_.premiPercento();
    aggiorna();
}

void StatisticheScreen::cancellaTutto() {
    // Clearing everything and clearing the number both end with aggiorna, which puts the
    // calculator's new display on screen.
    calcolatrice_.cancellaTutto();
    aggiorna();
}

void StatisticheScreen::cancellaNumero() {
    calcolatrice_.cancellaNumero();
    aggiorna();
}
