#include "screens/registrazione/RegistrazioneScreen.h"

#include "app/ArchiveReports.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Services.h"
#include "app/Session.h"
#include "archive/ResultsArchive.h"
#include "screens/registrazione/DialogoOpzioni.h"
#include "services/Voce.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {
const char* const CreditWords[CreditAnimation::Words] = {"Scopriamo",  "insieme", "come",
                                                         "funzionano", "lavoro,", "imprese,",
                                                         "mercato",    "e",       "benessere"};
} // namespace

RegistrazioneScreen::RegistrazioneScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Registrazione),
             "Registra il tuo nome nell'archivio dei risultati.", QSizeF(11910, 8595))
    , session_(session)
    , navigator_(navigator)
    , list1_(new QListWidget(this))
    , labNomi_(new Label("LabNOMI",
                         "Mostra l'elenco dei nomi presenti nell'archivio dei "
                         "risultati",
                         this))
    , timer1_(new QTimer(this)) {
    setBackColor(QColor(220, 192, 192));

    auto* label7 = place(new Label("Label7",
                                   "Qui sotto scrivi il cognome ed il nome. Ciò è necessario per "
                                   "poter registrare i risultati in archivio. (Gli spazi rosa "
                                   "servono per una verifica di gruppo, o per i nomi composti). A "
                                   "destra puoi vedere l'elenco dei nomi già presenti in "
                                   "archivio. Se vuoi, puoi registrarti come ANONIMO",
                                   this),
                         960, 120, 10200, 720);
    label7->setTransparent(false);
    label7->setBackColor(QColor(220, 192, 192));
    label7->setAlignment(Qt::AlignCenter);
    setDesignFont(label7, 9.75);

    struct Box {
        const char* label;
        const char* caption;
        int labelTop;
        int boxTop;
        int boxHeight;
        bool main;
    };
    const Box boxes[6] = {{"Label1", "Cognome", 840, 1080, 375, true},
                          {"Label2", "Eventuale 2° cognome", 1680, 1920, 285, false},
                          {"Label3", "Eventuale 3° cognome", 2400, 2640, 285, false},
                          {"Label4", "Nome", 3360, 3600, 375, true},
                          {"Label5", "Eventuale 2° nome", 4200, 4440, 285, false},
                          {"Label6", "Eventuale 3° nome", 5040, 5280, 285, false}};
    for (int i = 0; i < 6; ++i) {
        const Box& b = boxes[i];
        auto* label = place(new Label(b.label, QString::fromUtf8(b.caption), this), 960, b.labelTop,
                            2895, 255);
        label->setForeColor(i == 5 ? palette().color(QPalette::HighlightedText) : Qt::white);
        setDesignFont(label, b.main ? 9.75 : 8.25, b.main);

        auto* edit = place(new QLineEdit(this), 960, b.boxTop, 3735, b.boxHeight);
        edit->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        edit->setAccessibleName(label->text());
        edit->setMaxLength(100);
        QPalette pal = edit->palette();
        if (b.main) {
            pal.setColor(QPalette::Text, QColor(255, 0, 0));
            setDesignFont(edit, 12, true);
        } else {
            pal.setColor(QPalette::Base, QColor(240, 207, 192));
            edit->setFrame(false);
            setDesignFont(edit, 8.25, true);
        }
        edit->setPalette(pal);
        // From the keyboard, Enter in a box is the OK button.
        connect(edit, &QLineEdit::returnPressed, this, &RegistrazioneScreen::CmdOK_Click);
        text_[i] = edit;
    }

    auto* cmdOk =
        place(new CommandButton("CmdOK", "OK, ho scritto il nome...", this), 960, 5880, 3735, 975);
    cmdOk->setBackColor(QColor(255, 224, 192));
    setDesignFont(cmdOk, 12, true, "Arial");
    connect(cmdOk, &CommandButton::clicked, this, &RegistrazioneScreen::CmdOK_Click);

    auto* cmdAnonimo = place(new CommandButton("CmdAnonimo", "OK, registrami come ANONIMO", this),
                             960, 7080, 3735, 975);
    cmdAnonimo->setBackColor(QColor(192, 192, 255));
    setDesignFont(cmdAnonimo, 12, true, "Arial");
    connect(cmdAnonimo, &CommandButton::clicked, this, &RegistrazioneScreen::CmdAnonimo_Click);

    list1_->setObjectName("List1");
    list1_->setAccessibleName("Nomi presenti nell'archivio");
    place(list1_, 4920, 960, 3615, 5880);
    QPalette listPalette = list1_->palette();
    listPalette.setColor(QPalette::Base, QColor(224, 207, 192));
    list1_->setPalette(listPalette);
    list1_->setSelectionMode(QAbstractItemView::NoSelection);
    list1_->setFocusPolicy(Qt::NoFocus);
    setDesignFont(list1_, 8.25);

    place(labNomi_, 6240, 7080, 1215, 855);
    labNomi_->setForeColor(Qt::white);
    labNomi_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setDesignFont(labNomi_, 8.25);

    // Plain text: a symbol the layout's face lacks would load a fallback face before the
    // first paint.
    auto* cmdOpzioni =
        place(new CommandButton("CmdOpzioni", "Opzioni", this), 4920, 7680, 1215, 375);
    cmdOpzioni->setBackColor(QColor(255, 224, 192));
    cmdOpzioni->setAccessibleName(QStringLiteral("Opzioni"));
    cmdOpzioni->setAccessibleDescription(
        QStringLiteral("Lettura ad alta voce, tempo disteso e carattere per il nome scritto"));
    cmdOpzioni->setFocusPolicy(Qt::StrongFocus);
    setDesignFont(cmdOpzioni, 8.25);
    connect(cmdOpzioni, &CommandButton::clicked, this, &RegistrazioneScreen::CmdOpzioni_Click);

    auto* cmdEsco = place(new CommandButton("Cmdesco", "Esco", this), 8040, 7680, 1215, 375);
    cmdEsco->setBackColor(QColor(255, 224, 192));
    setDesignFont(cmdEsco, 8.25);
    connect(cmdEsco, &CommandButton::clicked, this, &RegistrazioneScreen::Cmdesco_Click);

    // A zigzag column of the credit words drifting right, from (9000, 960) down to (9840, 7080):
    // the odd words stand out to the right of the line through the even ones.
    for (int i = 0; i < CreditAnimation::Words; ++i) {
        auto* word = place(
            new Label(QStringLiteral("Label8_%1").arg(i), QString::fromUtf8(CreditWords[i]), this),
            9000 + i * 105 + (i % 2) * 420, 960 + i * 765, 1700, 360);
        word->setForeColor(QColor::fromRgb(animation_.color(i)));
        setDesignFont(word, 12);
        label8_[i] = word;
    }

    apriOpzioni_ = [](QDialog& dialogo) { return dialogo.exec() == QDialog::Accepted; };

    timer1_->setObjectName("Timer1");
    timer1_->setInterval(200);
    connect(timer1_, &QTimer::timeout, this, &RegistrazioneScreen::Timer1_Timer);
}

void RegistrazioneScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-nome.jpg");
    timer1_->start();
    labNomi_->hide();
    list1_->show();
    list1_->addItems(readOrTell(session_.archive.names(), session_.archive, session_.dialogs));
}

QString RegistrazioneScreen::nomeScritto() {
    Registrazione::Boxes boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = text_[i]->text();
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

void RegistrazioneScreen::CmdOK_Click() {
    const QString nome = nomeScritto();
    if (!nome.isEmpty())
        registra(nome);
}

void RegistrazioneScreen::CmdOpzioni_Click() {
    const QString nome = nomeScritto();
    if (nome.isEmpty())
        return;
    DialogoOpzioni dialogo(nome, session_.preferenze.leggi(nome),
                           session_.voce && session_.voce->disponibile(), this);
    // As large as the screen it opens on.
    QFont font = dialogo.font();
    font.setPixelSize(qRound(13 * scale()));
    dialogo.setFont(font);
    if (!apriOpzioni_(dialogo))
        return;
    const ResultsArchive::Outcome outcome = session_.preferenze.scrivi(nome, dialogo.scelte());
    if (!outcome)
        session_.dialogs.message(writeFailureMessage(outcome, session_.local.location()),
                                 Dialogs::Icon::Warning);
}

void RegistrazioneScreen::CmdAnonimo_Click() {
    registra(QStringLiteral("Anonimo"));
}

void RegistrazioneScreen::registra(const QString& nome) {
    const int indice = Registrazione::estraiIndice(session_.random);
    if (!session_.archive.createRow(nome, indice))
        return;
    session_.nomeAlunno = nome;
    session_.alunno = session_.preferenze.leggi(nome);
    Screen::setLettering({session_.alunno.altaLeggibilita, session_.alunno.testoGrande});
    timer1_->stop();
    navigator_.show(ScreenId::Menu);
    navigator_.unload(ScreenId::Registrazione);
}

void RegistrazioneScreen::Cmdesco_Click() {
    navigator_.end();
}

void RegistrazioneScreen::Timer1_Timer() {
    animation_.tick();
    for (int i = 0; i < CreditAnimation::Words; ++i)
        label8_[i]->setForeColor(QColor::fromRgb(animation_.color(i)));
}
