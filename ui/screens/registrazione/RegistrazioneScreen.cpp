/*
 * Lets a pupil register under a typed name or as Anonimo and then hands over to the menu, while a
 * timer recolours the credit words. The constructor places every control at its layout spot.
 * load() refills the class chooser and the names list each time the screen is loaded, and shown()
 * ends any teacher sign-in. The six name boxes feed nomeScritto(), which checks and composes the
 * name. registra() demands a class when classes exist, creates the archive row, loads the pupil's
 * preferences and lettering, and moves to the menu. With privacy on, the names list gives way to a
 * teacher sign-in button.
 */
#include "screens/registrazione/RegistrazioneScreen.h"

#include "app/ArchiveReports.h"
#include "app/Contrast.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Insegnante.h"
#include "app/Navigator.h"
#include "app/SceltaClasse.h"
#include "app/Services.h"
#include "app/Session.h"
#include "archive/ResultsArchive.h"
#include "screens/registrazione/DialogoOpzioni.h"
#include "screens/registrazione/RegistrazioneLayout.h"
#include "services/Voce.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {
// One word per credit label, indexed as animation_.color(i) and registrazione_layout::parola(i).
const char* const CreditWords[CreditAnimation::Words] = {"Scopriamo",  "insieme", "come",
                                                         "funzionano", "lavoro,", "imprese,",
                                                         "mercato",    "e",       "benessere"};
} // namespace

using registrazione_layout::at;

RegistrazioneScreen::RegistrazioneScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Registrazione),
             "Registra il tuo nome nell'archivio dei risultati.", registrazione_layout::design)
    , session_(session)
    , navigator_(navigator)
    , nomiArchivio_(new QListWidget(this))
    , etichettaClasse_(nullptr)
    , classe_(new QComboBox(this))
    , creditTimer_(new QTimer(this)) {
    // This colour is also the strip behind the captions, the class label and the credit words.
    setBackColor(QColor(220, 192, 192));

    auto* istruzioni =
        ::place(*this,
                new Label({},
                          QStringLiteral("Qui sotto scrivi il cognome ed il nome. Ciò è "
                                         "necessario per poter registrare i risultati in "
                                         "archivio. (Gli spazi rosa servono per una verifica "
                                         "di gruppo, o per i nomi composti). ") +
                              (session_.insegnante.riservato()
                                   ? QString()
                                   : QStringLiteral("A destra puoi vedere l'elenco dei nomi già "
                                                    "presenti in archivio. ")) +
                              QStringLiteral("Se vuoi, puoi registrarti come ANONIMO"),
                          this),
                at("istruzioni"));
    istruzioni->setTransparent(false);
    istruzioni->setBackColor(QColor(220, 192, 192));
    istruzioni->setAlignment(Qt::AlignCenter);

    aggiungiParti();

    auto* okNome = ::place(*this, new CommandButton({}, "OK, ho scritto il nome...", this),
                           at("registraNome"));
    okNome->setBackColor(QColor(255, 224, 192));
    connect(okNome, &CommandButton::clicked, this, &RegistrazioneScreen::registraNome);

    auto* okAnonimo = ::place(*this, new CommandButton({}, "OK, registrami come ANONIMO", this),
                              at("registraAnonimo"));
    okAnonimo->setBackColor(QColor(192, 192, 255));
    connect(okAnonimo, &CommandButton::clicked, this, &RegistrazioneScreen::registraAnonimo);

    ::place(*this, nomiArchivio_, at("nomiArchivio"));
    nomiArchivio_->setAccessibleName("Nomi presenti nell'archivio");
    QPalette listPalette = nomiArchivio_->palette();
    listPalette.setColor(QPalette::Base, QColor(224, 207, 192));
    nomiArchivio_->setPalette(listPalette);
    // The list is only for reading: nothing can be selected, and Tab skips it.
    nomiArchivio_->setSelectionMode(QAbstractItemView::NoSelection);
    nomiArchivio_->setFocusPolicy(Qt::NoFocus);
    // Where privacy is on, pupils see no name but their own: the teacher's sign-in instead.
    if (session_.insegnante.riservato()) {
        nomiArchivio_->hide();
        auto* insegnante =
            ::place(*this, new CommandButton({}, "Sono l'insegnante", this), at("entraInsegnante"));
        insegnante->setBackColor(QColor(255, 224, 192));
        connect(insegnante, &CommandButton::clicked, this, &RegistrazioneScreen::entraInsegnante);
    }

    etichettaClasse_ = ::place(*this, new Label({}, "La tua classe", this), at("etichettaClasse"));
    etichettaClasse_->setTransparent(false);
    etichettaClasse_->setBackColor(backColor());
    // The caption is white, or the nearest colour to white that readableOn finds legible on the
    // strip.
    etichettaClasse_->setForeColor(readableOn(QColor(Qt::white), backColor()));
    ::place(*this, classe_, at("classe"));
    classe_->setObjectName(QStringLiteral("classe"));
    classe_->setAccessibleName(QStringLiteral("La tua classe"));
    // activated fires only on the user's pick, so load()'s setCurrentIndex does not open a class.
    connect(classe_, &QComboBox::activated, this, &RegistrazioneScreen::scegliClasse);

    // Plain text: a symbol the layout's face lacks would load a fallback face before the
    // first paint.
    auto* opzioni = ::place(*this, new CommandButton({}, "Opzioni", this), at("opzioni"));
    opzioni->setBackColor(QColor(255, 224, 192));
    opzioni->setAccessibleName(QStringLiteral("Opzioni"));
    opzioni->setAccessibleDescription(
        QStringLiteral("Lettura ad alta voce, tempo disteso e carattere per il nome scritto"));
    // StrongFocus lets the keyboard reach Opzioni as well as the mouse.
    opzioni->setFocusPolicy(Qt::StrongFocus);
    connect(opzioni, &CommandButton::clicked, this, &RegistrazioneScreen::scegliOpzioni);

    auto* esci = ::place(*this, new CommandButton({}, "Esco", this), at("esci"));
    esci->setBackColor(QColor(255, 224, 192));
    connect(esci, &CommandButton::clicked, this, &RegistrazioneScreen::esci);

    for (int i = 0; i < CreditAnimation::Words; ++i) {
        auto* word = ::place(*this, new Label({}, QString::fromUtf8(CreditWords[i]), this),
                             registrazione_layout::parola(i));
        word->setObjectName(QStringLiteral("parola%1").arg(i));
        word->setTransparent(false);
        word->setBackColor(backColor());
        // The words start with the animation's current colours, before the first tick.
        word->setForeColor(readableOn(QColor::fromRgb(animation_.color(i)), backColor()));
        parole_[i] = word;
    }

    // Every options dialog is run through this: a modal exec that counts as true only when the
    // dialog is accepted.
    apriOpzioni_ = [](QDialog& dialogo) { return dialogo.exec() == QDialog::Accepted; };

    creditTimer_->setObjectName("creditTimer");
    // Every 200 ms accendiParola advances the animation; the timer starts in load() and stops when
    // the screen hands over.
    creditTimer_->setInterval(200);
    connect(creditTimer_, &QTimer::timeout, this, &RegistrazioneScreen::accendiParola);
}

void RegistrazioneScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-nome.jpg");
    creditTimer_->start();
    // The class picked on this computer is offered again; otherwise the pupil picks one.
    const QStringList classi = classiDefinite(session_);
    classe_->clear();
    // Item 0 is the prompt, so a class at place k in classi sits at index k+1: if ricordata is
    // classi[2], index 3 is chosen. It is restored only when it is also the class already open in
    // the session.
    if (!classi.isEmpty()) {
        classe_->addItem(QStringLiteral("Scegli la tua classe"));
        classe_->addItems(classi);
        const QString ricordata = elencoClassi(session_).scelta();
        if (!ricordata.isEmpty() && ricordata == session_.classe)
            classe_->setCurrentIndex(classi.indexOf(ricordata) + 1);
    }
    // With no classes the chooser is hidden, and classeScelta and mostraNomi then ask for none.
    classe_->setVisible(!classi.isEmpty());
    etichettaClasse_->setVisible(!classi.isEmpty());
    mostraNomi();
}

void RegistrazioneScreen::mostraNomi() {
    nomiArchivio_->clear();
    // No names are listed under privacy, nor while a chooser is offered and still on its prompt.
    // isVisibleTo(this) judges the chooser even before the screen itself is shown.
    if (session_.insegnante.riservato() ||
        (classe_->isVisibleTo(this) && classe_->currentIndex() <= 0))
        return;
    nomiArchivio_->addItems(
        readOrTell(session_.archive.names(), session_.archive, session_.dialogs));
}

void RegistrazioneScreen::scegliClasse(int indice) {
    // Picking the prompt only refreshes the list. If apriClasse fails, the chooser returns to the
    // class open in the session, or to the prompt when findText gives -1 or 0.
    if (indice > 0 && !apriClasse(session_, classe_->itemText(indice))) {
        const int aperta = classe_->findText(session_.classe);
        classe_->setCurrentIndex(aperta > 0 ? aperta : 0);
    }
    mostraNomi();
}

void RegistrazioneScreen::shown() {
    // Each time this screen appears, any teacher sign-in is ended.
    session_.insegnante.termina();
}

// The six boxes of the name, each under its caption.
void RegistrazioneScreen::aggiungiParti() {
    struct Parte {
        const char* caption;
        const Spot& label;
        const Spot& box;
    };
    // In the order of Registrazione::Boxes.
    const Parte parti[6] = {
        {"Cognome", at("cognomeLabel"), at("cognome")},
        {"Eventuale 2° cognome", at("secondoCognomeLabel"), at("secondoCognome")},
        {"Eventuale 3° cognome", at("terzoCognomeLabel"), at("terzoCognome")},
        {"Nome", at("nomeLabel"), at("nome")},
        {"Eventuale 2° nome", at("secondoNomeLabel"), at("secondoNome")},
        {"Eventuale 3° nome", at("terzoNomeLabel"), at("terzoNome")}};
    for (int i = 0; i < 6; ++i) {
        const Parte& p = parti[i];
        // Places 0 and 3, Cognome and Nome, are the required boxes: they get red text, while the
        // optional ones get a pink frameless box.
        const bool richiesta = i == 0 || i == 3;
        auto* label = ::place(*this, new Label({}, QString::fromUtf8(p.caption), this), p.label);
        // On a strip of the screen's colour: no colour reads on every part of the picture.
        label->setTransparent(false);
        label->setBackColor(backColor());
        // The last caption starts from the palette's HighlightedText instead of white; each
        // caption passes through readableOn against the strip.
        label->setForeColor(readableOn(
            i == 5 ? palette().color(QPalette::HighlightedText) : QColor(Qt::white), backColor()));

        auto* edit = ::place(*this, new QLineEdit(this), p.box);
        edit->setAccessibleName(label->text());
        // Each part is capped at 100 characters; the composed name is checked again by
        // nomeTroppoLungo.
        edit->setMaxLength(100);
        QPalette pal = edit->palette();
        if (richiesta) {
            pal.setColor(QPalette::Text, QColor(255, 0, 0));
        } else {
            pal.setColor(QPalette::Base, QColor(240, 207, 192));
            edit->setFrame(false);
        }
        edit->setPalette(pal);
        // From the keyboard, Enter in a box is the OK button.
        connect(edit, &QLineEdit::returnPressed, this, &RegistrazioneScreen::registraNome);
        parti_[i] = edit;
    }
}

QString RegistrazioneScreen::nomeScritto() {
    Registrazione::Boxes boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = parti_[i]->text();
    // An empty result means the pupil has already been told what is wrong, so callers stop on it.
    if (Registrazione::nomeMancante(boxes)) {
        session_.dialogs.message(Registrazione::messaggioNomeMancante());
        return {};
    }
    if (Registrazione::nomeTroppoLungo(boxes)) {
        session_.dialogs.message(Registrazione::messaggioNomeTroppoLungo());
        return {};
    }
    return Registrazione::componiNome(boxes);
}

void RegistrazioneScreen::registraNome() {
    const QString nome = nomeScritto();
    if (!nome.isEmpty())
        registra(nome);
}

void RegistrazioneScreen::scegliOpzioni() {
    // A pupil's options are kept with their class's results.
    if (!classeScelta())
        return;
    const QString nome = nomeScritto();
    if (nome.isEmpty())
        return;
    DialogoOpzioni dialogo(nome, session_.preferenze.leggi(nome), session_.voce, this);
    // As large as the screen it opens on.
    QFont font = dialogo.font();
    // 13 pixels times the screen's scale: at 1.5 that is qRound(19.5) = 20.
    font.setPixelSize(qRound(13 * scale()));
    dialogo.setFont(font);
    // Annulla saves nothing.
    if (!apriOpzioni_(dialogo))
        return;
    const ResultsArchive::Outcome outcome = session_.preferenze.scrivi(nome, dialogo.scelte());
    // A failed save is only warned about; registration is not blocked by it.
    if (!outcome)
        session_.dialogs.message(writeFailureMessage(outcome, session_.local.location()),
                                 Dialogs::Icon::Warning);
}

void RegistrazioneScreen::registraAnonimo() {
    registra(QStringLiteral("Anonimo"));
}

void RegistrazioneScreen::entraInsegnante() {
    if (!permessoInsegnante(session_, this))
        return;
    // The timer is stopped before leaving; the next screen is shown before this one is unloaded.
    creditTimer_->stop();
    navigator_.show(ScreenId::Classe);
    navigator_.unload(ScreenId::Registrazione);
}

bool RegistrazioneScreen::classeScelta() {
    // Passes when no chooser is offered or when a real class, not the prompt, is picked.
    if (!classe_->isVisibleTo(this) || classe_->currentIndex() > 0)
        return true;
    session_.dialogs.message(
        QStringLiteral("Prima scegli la tua classe, nell'elenco \"La tua classe\"."));
    return false;
}

void RegistrazioneScreen::registra(const QString& nome) {
    if (!classeScelta())
        return;
    // A fresh index from the session's random source is drawn for each registration and stored
    // with the new row.
    const int indice = Registrazione::estraiIndice(session_.random);
    // If the row is not created, the session is left as it was and the screen stays.
    if (!session_.archive.createRow(nome, indice))
        return;
    // The name is set only once its row exists.
    session_.nomeAlunno = nome;
    // Offered first to whoever registers next on this computer; not remembered is no loss.
    if (!session_.classe.isEmpty())
        (void)elencoClassi(session_).ricorda(session_.classe);
    // The pupil's saved preferences become the session's; the voice is started only if wanted and
    // present.
    session_.alunno = session_.preferenze.leggi(nome);
    // The voice starts now, while the menu shows, so it is ready by the first text; for a pupil
    // who does not want it, never.
    if (session_.alunno.ascolta && session_.voce)
        session_.voce->avvia();
    // The pupil's lettering is applied before the menu is shown, so that screen opens with it.
    Screen::setLettering({session_.alunno.altaLeggibilita, session_.alunno.testoGrande});
    creditTimer_->stop();
    navigator_.show(ScreenId::Menu);
    navigator_.unload(ScreenId::Registrazione);
}

void RegistrazioneScreen::esci() {
    // Leaving from here ends the program through the navigator.
    navigator_.end();
}

void RegistrazioneScreen::accendiParola() {
    // Each tick recolours every word, keeping each one legible on the strip through readableOn.
    animation_.tick();
    for (int i = 0; i < CreditAnimation::Words; ++i)
        parole_[i]->setForeColor(readableOn(QColor::fromRgb(animation_.color(i)), backColor()));
}
