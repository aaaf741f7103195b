/*
 * Builds the lesson screen: a title, a rich-text body, a picture, read-aloud controls and the
 * paging and navigation buttons, placed on the lessons' design spots. Paging goes through pager_,
 * which is built from session.paginaLezione. avanti and indietro ask the pager for a page number,
 * show that page through mostraNumero when it is non-zero, and then refresh the two buttons.
 * mostraNumero fills every control from one PagineLezione entry and stops any reading in progress.
 * apriEsercizio finds its destination by matching the exercise button's caption against
 * DestinazioniLezione.
 */
#include "screens/lezioni/LezioniScreen.h"

#include "app/Ascolta.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/RichTextView.h"
#include "app/Session.h"
#include "data/PagineLezione.h"
#include "data/Testo.h"
#include "screens/lezioni/LezioniLayout.h"
#include "screens/questionario/QuestionarioScreen.h"

using lezioni_layout::at;

LezioniScreen::LezioniScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Lezioni), "LEZIONI", lezioni_layout::design)
    , session_(session)
    , navigator_(navigator)
    , pager_(session.paginaLezione) {
    setPicturesAtLoad(session_.data, {"sfondo-lezioni.jpg"});
    setBackColor(QColor(220, 192, 192));

    titolo_ = ::place(*this, new Label({}, QString(), this), at("titolo"));
    titolo_->setTransparent(false);
    titolo_->setBackColor(QColor(128, 128, 255));
    titolo_->setForeColor(QColor(255, 224, 192));
    titolo_->setAlignment(Qt::AlignCenter);

    testo_ = ::place(*this, new RichTextView({}, this), at("testo"));
    testo_->setAccessibleName("Testo della lezione");

    immagine_ = ::place(*this, new Picture({}, this), at("immagine"));

    // The lambda reads the document's plain text only when it is called, so a reading always takes
    // the page on show at that moment.
    ascolta_ = new Ascolta(
        session, *this, QStringLiteral("ascolta"),
        [this] { return testo_->document()->toPlainText(); }, Ascolta::Forma::ConPausa);
    ::place(*this, ascolta_->pulsante(), at("ascolta"));
    ::place(*this, ascolta_->pausa(), at("ascoltaPausa"));
    ::place(*this, ascolta_->stop(), at("ascoltaStop"));
    // The sentence being read stands out, and the text follows it.
    connect(ascolta_, &Ascolta::frase, this, &LezioniScreen::segnaFrase);
    immagine_->setStretch(true);

    // An invalid colour keeps the button's default back colour; the esercizio button passes
    // QColor() for this reason.
    auto button = [this](const QString& caption, const QColor& back, const Spot& spot) {
        auto* b = ::place(*this, new CommandButton({}, caption, this), spot);
        if (back.isValid())
            b->setBackColor(back);
        return b;
    };
    indietro_ = button("Indietro", QColor(255, 224, 192), at("indietro"));
    avanti_ = button("Avanti", QColor(192, 192, 255), at("avanti"));
    // The caption starts empty. mostraNumero sets it for each page, and apriEsercizio uses that
    // caption as the key to its destination.
    esercizio_ = button(QString(), QColor(), at("esercizio"));
    auto* menu = button("Menù principale", QColor(), at("menu"));
    auto* esci = button("Esco", QColor(), at("esci"));

    connect(indietro_, &CommandButton::clicked, this, &LezioniScreen::indietro);
    connect(avanti_, &CommandButton::clicked, this, &LezioniScreen::avanti);
    connect(esercizio_, &CommandButton::clicked, this, &LezioniScreen::apriEsercizio);
    connect(menu, &CommandButton::clicked, this, &LezioniScreen::tornaAlMenu);
    connect(esci, &CommandButton::clicked, this, &LezioniScreen::esci);
}

// With a sentence at inizio 40 and lunghezza 25, characters 40 to 64 are highlighted and the
// cursor goes to 65. ensureCursorVisible then scrolls the text so the sentence's end is in view. A
// nullopt leaves the list empty, which clears the highlight.
void LezioniScreen::segnaFrase(std::optional<Lettura::Frase> frase) {
    QList<QTextEdit::ExtraSelection> selections;
    if (frase) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(testo_->document());
        s.cursor.setPosition(frase->inizio);
        s.cursor.setPosition(frase->inizio + frase->lunghezza, QTextCursor::KeepAnchor);
        s.format.setBackground(QColor(255, 240, 120));
        selections << s;
        QTextCursor at(testo_->document());
        at.setPosition(frase->inizio + frase->lunghezza);
        testo_->setTextCursor(at);
        testo_->ensureCursorVisible();
    }
    testo_->setExtraSelections(selections);
}

void LezioniScreen::segnaPassaggio(const QString& passaggio) {
    testo_->segnaPassaggio(passaggio);
}

QString LezioniScreen::passaggioSegnato() const {
    return testo_->passaggioSegnato();
}

void LezioniScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-lezioni.jpg");
}

void LezioniScreen::mostraPagina(int numero) {
    mostraNumero(numero);
}

// A number outside 1 to the size of PagineLezione changes nothing. Page n is element n - 1, so
// page 1 reads PagineLezione[0].
void LezioniScreen::mostraNumero(int n) {
    if (n < 1 || n > int(PagineLezione.size()))
        return;
    const PaginaLezione& page = PagineLezione[std::size_t(n - 1)];
    pagina_ = n;
    // Records this page as where the user comes from, for the screens opened from here.
    session_.provenienza = Provenienza::pagina(n);
    esercizio_->setText(testo(page.destination));
    esercizio_->setEnabled(page.destinationEnabled);
    titolo_->setText(testo(page.title));
    immagine_->setSource(testo(page.picture));
    immagine_->setPicture(session_.data.picture(testo(page.picture)));
    // A new page is not read on from the old one's sentence.
    if (ascolta_->lettura())
        ascolta_->lettura()->ferma();
    // The old page's highlight is removed before the new text replaces it.
    testo_->setExtraSelections({});
    testo_->loadRtf(session_.data.read(testo(page.text)));
    // The margin is set after the load, so it covers the paragraphs of the text just loaded.
    testo_->setParagraphMarginTwips(lezioni_layout::margineTesto);
}

void LezioniScreen::aggiornaPager() {
    avanti_->setEnabled(pager_.avantiEnabled());
    indietro_->setEnabled(pager_.indietroEnabled());
}

void LezioniScreen::avanti() {
    const int page = pager_.avanti();
    // A zero from the pager means there is no page that way, so the page on show stays. The
    // buttons are refreshed in both cases.
    if (page)
        mostraNumero(page);
    aggiornaPager();
}

void LezioniScreen::indietro() {
    const int page = pager_.indietro();
    if (page)
        mostraNumero(page);
    aggiornaPager();
}

void LezioniScreen::apriEsercizio() {
    const QString caption = esercizio_->text();
    // When no destination's caption matches the button, nothing happens.
    for (const DestinazioneLezione& d : DestinazioniLezione) {
        if (testo(d.caption) != caption)
            continue;
        const QString questionario = testo(d.questionnaire);
        auto* q = navigator_.screen<QuestionarioScreen>(ScreenId::Questionario);
        // An empty questionnaire name leads to the sectors exercise. Any other name is loaded into
        // the questionnaire screen before that screen is shown.
        if (!questionario.isEmpty())
            q->carica(questionario);
        navigator_.show(questionario.isEmpty() ? ScreenId::Settori : ScreenId::Questionario);
        // The questionnaire's "Questo esercizio" block starts from zero after every lesson.
        q->azzeraQuestoEsercizio();
        // The target is shown before the lessons are hidden, as in every hand-over here.
        navigator_.hide(ScreenId::Lezioni);
        return;
    }
}

void LezioniScreen::tornaAlMenu() {
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Lezioni);
}

void LezioniScreen::esci() {
    navigator_.end();
}
