/*
 * Builds the review dialog: one rich-text label per mistake, showing the answer given, the right
 * one and the passage that holds it. Passages on a lesson page or in a protagonist's text also get
 * a button that emits apriLezione and closes the dialog. When the session has a voice and the
 * pupil listens, an Ascolta button reads every item aloud. A press made while the voice is still
 * starting is remembered in inAttesa_ and served when the voice reports it is available, unless
 * the dialog has been hidden in the meantime.
 */
#include "screens/RivediErrori.h"

#include "app/Session.h"
#include "services/Voce.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Every text taken from the item is HTML-escaped before it goes into the rich text. The line of
// the given answer is left out when it is empty, and a table's note gets its own wording, without
// a title.
QString descrizione(const Errore& e) {
    QString html = QStringLiteral("<p><b>%1</b><br>").arg(e.testo.toHtmlEscaped());
    if (!e.rispostaData.isEmpty())
        html += QStringLiteral("La tua risposta: %1<br>").arg(e.rispostaData.toHtmlEscaped());
    html +=
        QStringLiteral("La risposta giusta è: <b>%1</b></p>").arg(e.rispostaGiusta.toHtmlEscaped());
    if (!e.lezione)
        return html;
    if (e.lezione->fonte == PassaggioDiLezione::Fonte::Tabella)
        return html + QStringLiteral("<p>La risposta si legge nella tabella dell'esercizio:<br>"
                                     "<i>%1</i></p>")
                          .arg(e.lezione->passaggio.toHtmlEscaped());
    const QString dove = e.lezione->fonte == PassaggioDiLezione::Fonte::Protagonista
                             ? QStringLiteral("Nel testo dello schema")
                             : QStringLiteral("Nella lezione");
    return html +
           QStringLiteral("<p>%1 «%2»:<br><i>%3</i></p>")
               .arg(dove, e.lezione->titolo.toHtmlEscaped(), e.lezione->passaggio.toHtmlEscaped());
}
} // namespace

RivediErrori::RivediErrori(Session& session, QList<Errore> errori, QWidget* parent)
    : QDialog(parent)
    , session_(session)
    , errori_(std::move(errori)) {
    setObjectName(QStringLiteral("rivediErrori"));
    setWindowTitle(QStringLiteral("Rivedi gli errori"));
    // WindowModal blocks input only to the window the dialog opens over, not to the whole program.
    setWindowModality(Qt::WindowModal);

    auto* elenco = new QWidget;
    auto* righe = new QVBoxLayout(elenco);
    for (qsizetype i = 0; i < errori_.size(); ++i) {
        const Errore& e = errori_.at(i);
        auto* testo = new QLabel(descrizione(e));
        // Numbered object names, such as errore0 and apriLezione0, tell the rows apart by their
        // position in errori_.
        testo->setObjectName(QStringLiteral("errore%1").arg(i));
        testo->setWordWrap(true);
        testo->setTextFormat(Qt::RichText);
        righe->addWidget(testo);
        // A table's note gets no button: it has no page to open.
        if (e.lezione && e.lezione->fonte != PassaggioDiLezione::Fonte::Tabella) {
            auto* apri = new QPushButton(QStringLiteral("Apri la lezione"));
            apri->setObjectName(QStringLiteral("apriLezione%1").arg(i));
            apri->setAccessibleName(QStringLiteral("Apri la lezione: ") + e.lezione->titolo);
            // The passage is captured by value, so the button keeps its own copy whatever happens
            // to errori_. accept closes the dialog after the signal has been handled.
            connect(apri, &QPushButton::clicked, this, [this, passaggio = *e.lezione] {
                emit apriLezione(passaggio);
                accept();
            });
            righe->addWidget(apri, 0, Qt::AlignLeft);
        }
    }
    righe->addStretch();
    auto* scorri = new QScrollArea;
    scorri->setWidget(elenco);
    scorri->setWidgetResizable(true);

    auto* pulsanti = new QHBoxLayout;
    Voce* voce = session_.voce;
    // Without a voice, with listening off, or with a voice in the Assente state, neither the
    // button nor lettura_ is created, and ascolta then returns at once.
    if (voce && session_.alunno.ascolta && voce->stato() != Voce::Stato::Assente) {
        lettura_ = std::make_unique<Lettura>(*voce);
        auto* leggi = new QPushButton(QStringLiteral("🔊 Ascolta"));
        leggi->setObjectName(QStringLiteral("ascoltaErrori"));
        leggi->setAccessibleName(QStringLiteral("Ascolta: leggi gli errori ad alta voce"));
        connect(leggi, &QPushButton::clicked, this, &RivediErrori::ascolta);
        connect(voce, &Voce::disponibilita, this, [this](bool disponibile) {
            // exchange clears the wait, so one press leads to at most one reading; nothing is read
            // while the dialog is hidden.
            if (disponibile && std::exchange(inAttesa_, false) && isVisible())
                ascolta();
        });
        pulsanti->addWidget(leggi);
    }
    pulsanti->addStretch();
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"));
    chiudi->setObjectName(QStringLiteral("chiudiErrori"));
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    pulsanti->addWidget(chiudi);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scorri);
    layout->addLayout(pulsanti);
    resize(560, 420);
}

RivediErrori::~RivediErrori() = default;

void RivediErrori::ascolta() {
    if (!lettura_)
        return;
    // A voice that is not yet available is started rather than waited on; the reading follows
    // through the disponibilita connection made in the constructor.
    if (!session_.voce->disponibile()) {
        inAttesa_ = true;
        session_.voce->avvia();
        return;
    }
    lettura_->leggi(testoDaLeggere(errori_));
}

void RivediErrori::hideEvent(QHideEvent* event) {
    // Clearing the wait here means a voice that comes up after the dialog closes does not start
    // reading; the reading under way is stopped too.
    inAttesa_ = false;
    if (lettura_)
        lettura_->ferma();
    QDialog::hideEvent(event);
}
