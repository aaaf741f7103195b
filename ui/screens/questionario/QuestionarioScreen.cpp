/*
 * A true/false questionnaire: the pupil picks one in the combo box, ticks V or F on each row and
 * presses RISULTATO to have it scored. esercizio_, an EsercizioQuestionario, loads the statements,
 * scores the answers and keeps running totals. The screen copies these onto a fixed grid of rows
 * that the constructor builds once from questionario_layout spots. Scoring colours wrong rows red
 * and marks each row with a sign, feeds the review, records the result and enables Archivio. A
 * Ripasso dialog offers the pupil's items due for review, and its button is refreshed when the
 * screen is shown and when the dialog closes.
 */
#include "screens/questionario/QuestionarioScreen.h"

#include "app/Accessibility.h"
#include "app/Ascolta.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Services.h"
#include "app/Session.h"
#include "data/Testo.h"
#include "screens/Handover.h"
#include "screens/Revisione.h"
#include "screens/questionario/QuestionarioLayout.h"
#include "screens/questionario/RipassoDialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionComboBox>

#include <limits>

namespace {
// Text colours of the score block: one for each category, one for the total and one for the
// captions.
const QColor Conoscenze(255, 255, 192);
const QColor Comprensione(255, 192, 128);
const QColor Totale(255, 255, 0);
const QColor Intestazione(255, 255, 255);

using questionario_layout::at;
using questionario_layout::inRiga;

// Sets the Base role, the colour a QLineEdit fills behind its text; coloraRiga uses it to turn
// rows grey or red.
void setBase(QWidget* w, const QColor& color) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, color);
    w->setPalette(pal);
}

// The registered pupil's items due for review; none when the file cannot be read.
QList<DomandaDaRipassare> daRipassare(Session& session) {
    // With no registered pupil there is nothing to review and no file is read.
    if (session.nomeAlunno.isEmpty())
        return {};
    // Only items that can be asked without their screen: ten of them, whatever else is due.
    const auto dovute = Ripasso(session.local, session.today)
                            .dovute(session.nomeAlunno, std::numeric_limits<int>::max());
    // mid(0, 10) also returns the whole list when fewer than ten items can be asked.
    return Ripasso::domande(dovute.value).mid(0, 10);
}
} // namespace

QuestionarioScreen::QuestionarioScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Questionario), "questionari", questionario_layout::design)
    , session_(session)
    , navigator_(navigator)
    , esercizio_(session.random, session.archive) {
    setPicturesAtLoad(session_.data, {"sfondo-questionario.jpg", "questionario-area.jpg",
                                      "questionario-esercizio.jpg"});
    setBackColor(grigio());

    immagineArea_ = ::place(*this, new Picture({}, this), at("immagineArea"));
    immagineArea_->setStretch(true);
    immagineEsercizio_ = ::place(*this, new Picture({}, this), at("immagineEsercizio"));

    sceltaQuestionario_ = ::place(*this, new QComboBox(this), at("sceltaQuestionario"));
    sceltaQuestionario_->setPlaceholderText("   Scegli il questionario -------->");
    // Entries follow BancaDomande's order; scegliQuestionario maps the chosen text back to its
    // questionnaire through perVoce.
    for (const Questionario& q : BancaDomande)
        sceltaQuestionario_->addItem(testo(q.voce));
    // Index -1 shows the placeholder: nothing is chosen until the pupil activates an entry, which
    // calls scegliQuestionario.
    sceltaQuestionario_->setCurrentIndex(-1);
    sceltaQuestionario_->setAccessibleName("Scegli il questionario");
    chooseBySelection(sceltaQuestionario_);
    {
        QPalette pal = sceltaQuestionario_->palette();
        pal.setColor(QPalette::Base, QColor(192, 192, 255));
        pal.setColor(QPalette::Button, QColor(192, 192, 255));
        sceltaQuestionario_->setPalette(pal);
    }
    connect(sceltaQuestionario_, &QComboBox::activated, this,
            &QuestionarioScreen::scegliQuestionario);

    // The title can't be edited or reached with Tab; carica writes it and svuotaAffermazioni
    // clears it.
    titolo_ = ::place(*this, new QLineEdit(this), at("titolo"));
    titolo_->setAccessibleName("Titolo del questionario");
    titolo_->setReadOnly(true);
    titolo_->setFocusPolicy(Qt::NoFocus);
    setBase(titolo_, QColor(224, 224, 224));

    auto* veroFalso = ::place(*this, new Label({}, QString(), this), at("veroFalso"));
    veroFalso->setTransparent(false);
    veroFalso->setBackColor(grigio());
    ::place(*this, new Label({}, "V", this), at("veroLabel"))->setWordWrap(false);
    ::place(*this, new Label({}, "F", this), at("falsoLabel"))->setWordWrap(false);

    // aggiungiRiga fills affermazioni_, vero_, falso_ and ascolta_ at index k; the rest of the
    // screen relies on all Righe slots being set.
    for (int k = 0; k < EsercizioQuestionario::Righe; ++k)
        aggiungiRiga(k);

    auto button = [this](const char* caption, const Spot& spot) {
        return ::place(*this, new CommandButton({}, QString::fromUtf8(caption), this), spot);
    };
    // Stays disabled until shown finds items due for review.
    ripasso_ = button("Ripasso", at("ripasso"));
    ripasso_->setEnabled(false);
    connect(ripasso_, &CommandButton::clicked, this, &QuestionarioScreen::ripasso);
    revisione_ = new Revisione(session_, navigator_, this);
    rivedi_ = button("Rivedi gli errori", at("rivedi"));
    rivedi_->setEnabled(false);
    connect(rivedi_, &CommandButton::clicked, this, &QuestionarioScreen::rivediErrori);
    // Enabled here, but load disables it and only carica enables it again.
    risultato_ = button("RISULTATO", at("risultato"));
    archivio_ = button("Archivio dei risultati", at("archivio"));
    auto* torna = button("Torno", at("torna"));
    auto* menu = button("Menù", at("menu"));
    auto* esci = button("Esco dal programma", at("esci"));
    connect(risultato_, &CommandButton::clicked, this, &QuestionarioScreen::correggi);
    connect(archivio_, &CommandButton::clicked, this, &QuestionarioScreen::apriArchivio);
    connect(torna, &CommandButton::clicked, this, &QuestionarioScreen::tornaIndietro);
    connect(menu, &CommandButton::clicked, this, &QuestionarioScreen::tornaAlMenu);
    connect(esci, &CommandButton::clicked, this, &QuestionarioScreen::esci);

    // The score labels are made last; until then their pointers are unset.
    aggiungiPunteggi();
}

// The block of the last scoring and the running totals, each number beside its caption.
void QuestionarioScreen::aggiungiPunteggi() {
    // Captions are centred vertically and never wrap, so each stays on one line.
    auto caption = [this](const char* text, const Spot& spot, const QColor& color,
                          Qt::Alignment align) {
        auto* label = ::place(*this, new Label({}, QString::fromUtf8(text), this), spot);
        label->setForeColor(color);
        label->setAlignment(align | Qt::AlignVCenter);
        label->setWordWrap(false);
    };
    // Unlike caption, number returns its label, because the screen rewrites these values.
    auto number = [this](const Spot& spot, const QColor& color) {
        auto* label = ::place(*this, new Label({}, "0", this), spot);
        label->setForeColor(color);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(false);
        return label;
    };

    caption("Questo esercizio:", at("questoEsercizioLabel"), Intestazione, Qt::AlignLeft);
    caption("sbagliate", at("sbagliateLabel"), Intestazione, Qt::AlignHCenter);
    caption("giuste", at("giusteLabel"), Intestazione, Qt::AlignHCenter);
    caption("Conoscenze", at("conoscenzeLabel"), Conoscenze, Qt::AlignRight);
    sbagliateConoscenze_ = number(at("sbagliateConoscenze"), Conoscenze);
    giusteConoscenze_ = number(at("giusteConoscenze"), Conoscenze);
    caption("Comprensione", at("comprensioneLabel"), Comprensione, Qt::AlignRight);
    sbagliateComprensione_ = number(at("sbagliateComprensione"), Comprensione);
    giusteComprensione_ = number(at("giusteComprensione"), Comprensione);
    caption("Totale", at("totaleLabel"), Totale, Qt::AlignRight);
    sbagliate_ = number(at("sbagliate"), Totale);
    giuste_ = number(at("giuste"), Totale);

    caption("Totali", at("totaliLabel"), Intestazione, Qt::AlignLeft);
    caption("Conoscenze:", at("totaliConoscenzeLabel"), Conoscenze, Qt::AlignRight);
    totaleGiusteConoscenze_ = number(at("totaleGiusteConoscenze"), Conoscenze);
    caption("su", at("suConoscenzeLabel"), Conoscenze, Qt::AlignHCenter);
    totaleSuConoscenze_ = number(at("totaleSuConoscenze"), Conoscenze);
    caption("Comprensione:", at("totaliComprensioneLabel"), Comprensione, Qt::AlignRight);
    totaleGiusteComprensione_ = number(at("totaleGiusteComprensione"), Comprensione);
    caption("su", at("suComprensioneLabel"), Comprensione, Qt::AlignHCenter);
    totaleSuComprensione_ = number(at("totaleSuComprensione"), Comprensione);
    caption("Totale:", at("totaliTotaleLabel"), Totale, Qt::AlignRight);
    totaleGiuste_ = number(at("totaleGiuste"), Totale);
    caption("su", at("suTotaleLabel"), Totale, Qt::AlignHCenter);
    totaleSu_ = number(at("totaleSu"), Totale);
}

// One statement's row: the statement, its V and F boxes and its Ascolta, named with the row.
void QuestionarioScreen::aggiungiRiga(int k) {
    // Example: in row 3 the V box is named vero3.
    const auto inThisRow = [k](QWidget* control, const char* name) {
        control->setObjectName(QString::fromLatin1(name) + QString::number(k));
    };

    // inRiga moves the first row's spot down by passoRighe times k: row 2 sits 720 twips below row
    // 0.
    auto* text = ::place(*this, new QLineEdit(this), inRiga(at("affermazione"), k));
    inThisRow(text, "affermazione");
    text->setAccessibleName(QStringLiteral("Affermazione %1").arg(k + 1));
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::NoFocus);
    setBase(text, grigio());
    // Black whatever the desktop's theme: a light theme text would not read on the marks.
    QPalette textPalette = text->palette();
    textPalette.setColor(QPalette::Text, Qt::black);
    text->setPalette(textPalette);
    affermazioni_[k] = text;

    // The V box shows the row number as its text; the F box has none.
    auto* v = ::place(*this, new QCheckBox(QString::number(k + 1), this), inRiga(at("vero"), k));
    inThisRow(v, "vero");
    auto* f = ::place(*this, new QCheckBox(this), inRiga(at("falso"), k));
    inThisRow(f, "falso");
    v->setAccessibleName(QStringLiteral("Vero, affermazione %1").arg(k + 1));
    f->setAccessibleName(QStringLiteral("Falso, affermazione %1").arg(k + 1));
    // Grey background filled behind each box so it matches the row.
    for (QCheckBox* box : {v, f}) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, grigio());
        box->setPalette(pal);
        box->setAutoFillBackground(true);
    }
    // Empty while the row is empty, that is before a questionnaire is loaded or after
    // svuotaAffermazioni; otherwise riga(k), not the text shown, which after scoring starts with a
    // sign.
    auto* ascolta = new Ascolta(session_, *this, QStringLiteral("ascolta%1").arg(k), [this, k] {
        // The statement without the sign of its correction.
        return affermazioni_[k]->text().isEmpty() ? QString() : esercizio_.riga(k);
    });
    ascolta->pulsante()->setText(QStringLiteral("🔊"));
    ascolta->pulsante()->setAccessibleName(QStringLiteral("Ascolta l'affermazione %1").arg(k + 1));
    ::place(*this, ascolta->pulsante(), inRiga(at("ascolta"), k));
    inThisRow(ascolta->pulsante(), "ascolta");
    // Nothing to read until a questionnaire is chosen.
    ascolta->pulsante()->setEnabled(false);
    ascolta_[k] = ascolta->pulsante();

    connect(v, &QCheckBox::clicked, this, [this, k] { rispondiVero(k); });
    connect(f, &QCheckBox::clicked, this, [this, k] { rispondiFalso(k); });
    vero_[k] = v;
    falso_[k] = f;
}

// Both buttons start disabled on each load; carica enables RISULTATO and correggi enables
// Archivio.
void QuestionarioScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-questionario.jpg");
    immagineArea_->setPicture(session_.data.picture("questionario-area.jpg"));
    immagineEsercizio_->setPicture(session_.data.picture("questionario-esercizio.jpg"));
    // Archivio is usable only after a scoring.
    archivio_->setEnabled(false);
    risultato_->setEnabled(false);
}

// The base handles the resize first; adattaAllaScala then reads scale().
void QuestionarioScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    adattaAllaScala();
}

// What the layout does not scale by itself: the tick boxes, and the chooser's font, which
// shrinks until its long prompt fits the box.
void QuestionarioScreen::adattaAllaScala() {
    // The base style's size, not the sheet's, so that repeated resizes do not compound.
    const int base = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // Example: a 13 px base at scale 1.5 gives qRound(19.5) = 20 px; below scale 1, qMax keeps the
    // base size.
    const int lato = qMax(base, qRound(base * scale()));
    const QString indicatore =
        QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(lato);
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        vero_[r]->setStyleSheet(indicatore);
        falso_[r]->setStyleSheet(indicatore);
    }

    QStyleOptionComboBox option;
    option.initFrom(sceltaQuestionario_);
    option.rect = sceltaQuestionario_->rect();
    // The width of the combo's text area, the room the placeholder has to fit in.
    const int spazio = sceltaQuestionario_->style()
                           ->subControlRect(QStyle::CC_ComboBox, &option,
                                            QStyle::SC_ComboBoxEditField, sceltaQuestionario_)
                           .width();
    QFont font(QStringLiteral("Liberation Sans"));
    // Starts at 8.25 pt at 96 dpi, 11 px at scale 1, and steps down one pixel until the
    // placeholder fits in spazio minus 2. If nothing fits, the font is left at 6 px.
    for (int px = qRound(8.25 * 96.0 / 72.0 * scale()); px >= 6; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(sceltaQuestionario_->placeholderText()) <=
            spazio - 2)
            break;
    }
    sceltaQuestionario_->setFont(font);
}

// Zeroes only the last exercise's block; the running totals are kept.
void QuestionarioScreen::azzeraQuestoEsercizio() {
    for (Label* l : {giusteConoscenze_, giusteComprensione_, sbagliateConoscenze_,
                     sbagliateComprensione_, sbagliate_, giuste_})
        l->setText("0");
}

// The block is zeroed even when perVoce finds nothing or carica fails.
void QuestionarioScreen::scegliQuestionario() {
    azzeraQuestoEsercizio();
    if (const Questionario* q = EsercizioQuestionario::perVoce(sceltaQuestionario_->currentText()))
        carica(testo(q->nome));
}

// If esercizio_ cannot load the name, nothing on screen changes and the old rows stay.
void QuestionarioScreen::carica(const QString& questionnaireName) {
    if (!esercizio_.carica(questionnaireName))
        return;
    archivio_->setEnabled(false);
    scartaRevisione();
    giuste_->setText("0");
    sbagliate_->setText("0");
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        coloraRiga(r, grigio());
        affermazioni_[r]->setText(esercizio_.riga(r));
        affermazioni_[r]->setCursorPosition(0);
        // Ascolta is enabled only for rows with non-blank text; blank rows stay silent.
        ascolta_[r]->setEnabled(!esercizio_.riga(r).trimmed().isEmpty());
        vero_[r]->setChecked(false);
        falso_[r]->setChecked(false);
    }
    titolo_->setText(esercizio_.titolo());
    risultato_->setEnabled(true);
    // A screen reader reads the statement with the answer boxes it belongs to.
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        vero_[r]->setAccessibleDescription(esercizio_.riga(r));
        falso_[r]->setAccessibleDescription(esercizio_.riga(r));
    }
}

// Climbs from the focus widget to this screen's direct child, takes that child's vertical centre
// in twips and looks for the band [cimaRiga(r), cimaRiga(r+1)). Example: a centre at 1380 falls in
// row 1, which runs from 1200 to 1560. Returns -1 with no focus here or outside every row.
int QuestionarioScreen::rigaCorrente() const {
    // By place, so that any control standing on a statement's row answers for it.
    QWidget* focus = focusWidget();
    if (!focus || !isAncestorOf(focus))
        return -1;
    while (focus->parentWidget() != this)
        focus = focus->parentWidget();
    const double middle = twipsGeometry(focus).center().y();
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r)
        if (middle >= questionario_layout::cimaRiga(r) &&
            middle < questionario_layout::cimaRiga(r + 1))
            return r;
    return -1;
}

// V or F, alone or with Shift or the keypad modifier, answers the focused row; any other key,
// modifier or focus place goes to Screen.
void QuestionarioScreen::keyPressEvent(QKeyEvent* event) {
    const int r = rigaCorrente();
    const bool vero = event->key() == Qt::Key_V;
    if (r < 0 || (!vero && event->key() != Qt::Key_F) ||
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        Screen::keyPressEvent(event);
        return;
    }
    // The answer the mouse would give by ticking the box, then on to the next statement.
    QCheckBox* box = vero ? vero_[r] : falso_[r];
    // click, rather than setChecked, emits clicked so rispondiVero or rispondiFalso clears the
    // other box; a box already ticked is left alone, since a click would untick it.
    if (!box->isChecked())
        box->click();
    // Focus goes to the same column on the next row, and from the last row to RISULTATO.
    if (r + 1 < EsercizioQuestionario::Righe)
        (vero ? vero_[r + 1] : falso_[r + 1])->setFocus(Qt::TabFocusReason);
    else
        risultato_->setFocus(Qt::TabFocusReason);
    event->accept();
}

// Keeps V and F exclusive on each row; unticking V leaves both boxes empty.
void QuestionarioScreen::rispondiVero(int riga) {
    if (vero_[riga]->isChecked())
        falso_[riga]->setChecked(false);
}

void QuestionarioScreen::rispondiFalso(int riga) {
    if (falso_[riga]->isChecked())
        vero_[riga]->setChecked(false);
}

// Rows with neither box ticked are left unset in risposte, and senzaRisposta counts them; one is
// enough to stop the scoring with a warning.
void QuestionarioScreen::correggi() {
    EsercizioQuestionario::Risposte risposte;
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        if (vero_[r]->isChecked())
            risposte[r] = true;
        else if (falso_[r]->isChecked())
            risposte[r] = false;
    }
    if (EsercizioQuestionario::senzaRisposta(risposte) > 0) {
        session_.dialogs.message("Non hai fornito TUTTE LE RISPOSTE.  Prima di continuare, "
                                 "controlla e completa le risposte.",
                                 Dialogs::Icon::Warning);
        return;
    }
    // With no esito, the screen stays as it was, and the buttons too.
    const auto esito = esercizio_.correggi(risposte);
    if (!esito)
        return;
    archivio_->setEnabled(true);
    risultato_->setEnabled(false);

    const int giusti = esito->giusti();
    giuste_->setText(QString::number(giusti));
    // Wrong answers are Righe minus right ones; each category's wrong answers are Meta minus its
    // right ones.
    sbagliate_->setText(QString::number(EsercizioQuestionario::Righe - giusti));
    giusteConoscenze_->setText(QString::number(esito->giustiConoscenze));
    sbagliateConoscenze_->setText(
        QString::number(EsercizioQuestionario::Meta - esito->giustiConoscenze));
    giusteComprensione_->setText(QString::number(esito->giustiComprensione));
    sbagliateComprensione_->setText(
        QString::number(EsercizioQuestionario::Meta - esito->giustiComprensione));
    mostraTotali();
    // Show the pupil where the mistakes were, by a sign as well as the colour.
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        // Only wrong rows turn red; right ones keep the grey set in carica.
        if (esito->sbagliate[r])
            coloraRiga(r, rosso());
        // Blank rows get no sign, so they stay empty.
        if (!esercizio_.riga(r).trimmed().isEmpty()) {
            affermazioni_[r]->setText(
                QString::fromUtf8(esito->sbagliate[r] ? "\u2717 " : "\u2713 ") +
                esercizio_.riga(r));
            affermazioni_[r]->setCursorPosition(0);
        }
    }

    // The review is updated before rivedi_ reads whether it is empty; then the result is recorded
    // under the pupil's name.
    revisione_->aggiorna(erroriQuestionario(esercizio_, *esito));
    rivedi_->setEnabled(!revisione_->vuota());
    esercizio_.registra(session_.nomeAlunno, *esito);
}

// Items due can change while the screen is away, so the Ripasso button is checked each time it is
// shown.
void QuestionarioScreen::shown() {
    aggiornaRipasso();
}

void QuestionarioScreen::aggiornaRipasso() {
    ripasso_->setEnabled(!daRipassare(session_).isEmpty());
}

void QuestionarioScreen::ripasso() {
    const auto domande = daRipassare(session_);
    if (domande.isEmpty())
        return;
    // Deleted when closed; finished updates the Ripasso button to the items still due.
    auto* dialogo = new RipassoDialogo(session_, domande, this);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialogo, &QDialog::finished, this, &QuestionarioScreen::aggiornaRipasso);
    dialogo->show();
}

// Empties the review and disables its button, so no old errors can be shown for a new
// questionnaire.
void QuestionarioScreen::scartaRevisione() {
    revisione_->scarta();
    rivedi_->setEnabled(false);
}

void QuestionarioScreen::rivediErrori() {
    revisione_->mostra();
}

// Reads esercizio_.totali(), which holds the totals across scorings, not just the last one.
void QuestionarioScreen::mostraTotali() {
    const EsercizioQuestionario::Totali& t = esercizio_.totali();
    totaleGiusteConoscenze_->setText(QString::number(t.giustiConoscenze));
    totaleSuConoscenze_->setText(QString::number(t.suConoscenze));
    totaleGiusteComprensione_->setText(QString::number(t.giustiComprensione));
    totaleSuComprensione_->setText(QString::number(t.suComprensione));
    totaleGiuste_->setText(QString::number(t.giusti()));
    totaleSu_->setText(QString::number(t.su()));
}

void QuestionarioScreen::coloraRiga(int r, const QColor& back) {
    setBase(affermazioni_[r], back);
}

// Boxes stay ticked here; tornaAlMenu unticks them before calling this.
void QuestionarioScreen::svuotaAffermazioni() {
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        affermazioni_[r]->clear();
        ascolta_[r]->setEnabled(false);
        vero_[r]->setAccessibleDescription(QString());
        falso_[r]->setAccessibleDescription(QString());
        coloraRiga(r, grigio());
    }
    titolo_->clear();
    scartaRevisione();
    // The whole block of the last exercise goes with its statements, so its Totale row never
    // reads 0 under scores still shown.
    azzeraQuestoEsercizio();
}

// The statements and the last block are cleared before the results screen opens; this screen is
// hidden after it.
void QuestionarioScreen::apriArchivio() {
    svuotaAffermazioni();
    apriRisultati(navigator_, session_, ScreenId::Questionario);
    navigator_.hide(ScreenId::Questionario);
}

// Statements, ticks and scores stay as they are.
void QuestionarioScreen::tornaIndietro() {
    torna(navigator_, ritorno(ScreenId::Questionario, session_.provenienza));
    navigator_.hide(ScreenId::Questionario);
}

// Unticks every box, then clears the statements, the review and the last block.
void QuestionarioScreen::tornaAlMenu() {
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        vero_[r]->setChecked(false);
        falso_[r]->setChecked(false);
    }
    svuotaAffermazioni();
    // The statements are gone: scoring again needs a questionnaire loaded again.
    risultato_->setEnabled(false);
    navigator_.show(ScreenId::Menu);
}

// Ends the program at once, leaving the rows as they are.
void QuestionarioScreen::esci() {
    navigator_.end();
}
