#include "screens/lezioni/LezioniScreen.h"

#include "app/Ascolta.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/RichTextView.h"
#include "app/Session.h"
#include "data/PagineLezione.h"
#include "data/Testo.h"
#include "screens/questionario/QuestionarioScreen.h"

namespace {
// The paragraph margin applied to the whole text of every page.
constexpr int MarginTwips = 100;
} // namespace

LezioniScreen::LezioniScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Lezioni), "LEZIONI", QSizeF(11880, 8595))
    , session_(session)
    , navigator_(navigator)
    , pager_(session.paginaLezione) {
    setPicturesAtLoad(session_.data, {"sfondo-lezioni.jpg"});
    setBackColor(QColor(220, 192, 192));

    labTitolo_ = place(new Label("LabTITOLO", QString(), this), 240, 480, 11415, 375);
    labTitolo_->setTransparent(false);
    labTitolo_->setBackColor(QColor(128, 128, 255));
    labTitolo_->setForeColor(QColor(255, 224, 192));
    labTitolo_->setAlignment(Qt::AlignCenter);
    setDesignFont(labTitolo_, 12, true, "Arial");

    rtbTesto_ = place(new RichTextView("RTBtesto", this), 240, 840, 5805, 6735);
    rtbTesto_->setAccessibleName("Testo della lezione");
    // The text grows with the screen like every other font.
    setDesignFont(rtbTesto_, 12, false, "Arial");

    image1_ = place(new Picture("Image1", this), 6060, 840, 5580, 6735);

    ascolta_ = new Ascolta(
        session, *this, QStringLiteral("CmdAscolta"),
        [this] { return rtbTesto_->document()->toPlainText(); }, Ascolta::Forma::ConPausa);
    for (auto [b, l, w] :
         {std::tuple{ascolta_->pulsante(), 240, 1500}, std::tuple{ascolta_->pausa(), 1800, 1500},
          std::tuple{ascolta_->stop(), 3360, 1200}}) {
        place(b, l, 60, w, 375);
        setDesignFont(b, 9.75, true);
    }
    // The sentence being read stands out, and the text follows it.
    connect(ascolta_, &Ascolta::frase, this, [this](std::optional<Lettura::Frase> frase) {
        QList<QTextEdit::ExtraSelection> selections;
        if (frase) {
            QTextEdit::ExtraSelection s;
            s.cursor = QTextCursor(rtbTesto_->document());
            s.cursor.setPosition(frase->inizio);
            s.cursor.setPosition(frase->inizio + frase->lunghezza, QTextCursor::KeepAnchor);
            s.format.setBackground(QColor(255, 240, 120));
            selections << s;
            QTextCursor at(rtbTesto_->document());
            at.setPosition(frase->inizio + frase->lunghezza);
            rtbTesto_->setTextCursor(at);
            rtbTesto_->ensureCursorVisible();
        }
        rtbTesto_->setExtraSelections(selections);
    });
    image1_->setStretch(true);

    auto button = [this](const char* name, const QString& caption, const QColor& back, double l,
                         double w) {
        auto* b = place(new CommandButton(QString::fromUtf8(name), caption, this), l, 7680, w, 375);
        if (back.isValid())
            b->setBackColor(back);
        setDesignFont(b, 8.25);
        return b;
    };
    cmdIndietro_ = button("CmdINDIETRO", "Indietro", QColor(255, 224, 192), 240, 2055);
    cmdAvanti_ = button("CmdAVANTI", "Avanti", QColor(192, 192, 255), 2280, 2045);
    cmdDestina_ = button("CmdDestina", QString(), QColor(), 4320, 3855);
    auto* cmdMenu = button("CmdMenù", "Menù principale", QColor(), 8160, 1815);
    auto* cmdEsco = button("Cmdesco", "Esco", QColor(), 9960, 1695);

    connect(cmdIndietro_, &CommandButton::clicked, this, &LezioniScreen::CmdINDIETRO_Click);
    connect(cmdAvanti_, &CommandButton::clicked, this, &LezioniScreen::CmdAVANTI_Click);
    connect(cmdDestina_, &CommandButton::clicked, this, &LezioniScreen::CmdDestina_Click);
    connect(cmdMenu, &CommandButton::clicked, this, &LezioniScreen::CmdMenu_Click);
    connect(cmdEsco, &CommandButton::clicked, this, &LezioniScreen::Cmdesco_Click);
}

void LezioniScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-lezioni.jpg");
}

void LezioniScreen::mostraPagina(int numero) {
    mostraNumero(numero);
}

void LezioniScreen::mostraNumero(int n) {
    if (n < 1 || n > int(PagineLezione.size()))
        return;
    const PaginaLezione& page = PagineLezione[std::size_t(n - 1)];
    pagina_ = n;
    session_.provenienza = Provenienza::pagina(n);
    cmdDestina_->setText(testo(page.destination));
    cmdDestina_->setEnabled(page.destinationEnabled);
    labTitolo_->setText(testo(page.title));
    image1_->setSource(testo(page.picture));
    image1_->setPicture(session_.data.picture(testo(page.picture)));
    // A new page is not read on from the old one's sentence.
    if (ascolta_->lettura())
        ascolta_->lettura()->ferma();
    rtbTesto_->loadRtf(session_.data.read(testo(page.text)));
    rtbTesto_->setParagraphMarginTwips(MarginTwips);
}

void LezioniScreen::aggiornaPager() {
    cmdAvanti_->setEnabled(pager_.avantiEnabled());
    cmdIndietro_->setEnabled(pager_.indietroEnabled());
}

void LezioniScreen::CmdAVANTI_Click() {
    const int page = pager_.avanti();
    if (page)
        mostraNumero(page);
    aggiornaPager();
}

void LezioniScreen::CmdINDIETRO_Click() {
    const int page = pager_.indietro();
    if (page)
        mostraNumero(page);
    aggiornaPager();
}

void LezioniScreen::CmdDestina_Click() {
    const QString caption = cmdDestina_->text();
    for (const DestinazioneLezione& d : DestinazioniLezione) {
        if (testo(d.caption) != caption)
            continue;
        const QString questionario = testo(d.questionnaire);
        auto* q = navigator_.screen<QuestionarioScreen>(ScreenId::Questionario);
        if (!questionario.isEmpty())
            q->carica(questionario);
        navigator_.show(questionario.isEmpty() ? ScreenId::Settori : ScreenId::Questionario);
        // The questionnaire's "Questo esercizio" block starts from zero after every lesson.
        q->azzeraQuestoEsercizio();
        navigator_.hide(ScreenId::Lezioni);
        return;
    }
}

void LezioniScreen::CmdMenu_Click() {
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Lezioni);
}

void LezioniScreen::Cmdesco_Click() {
    navigator_.end();
}
