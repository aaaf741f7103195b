/*
 * Builds the main menu: two exercise buttons, nine lesson labels in a frame, two credit lines
 * written downwards, the market picture with its links to the schema and the protagonists, the
 * archive's name list and the exit label. Each click reaches a slot that records session state
 * where needed, asks navigator_ to show the target, and then hides the menu. pointerOverControl
 * turns the control under the pointer red, along with its frame where it has one.
 * pointerOverBackground restores every rest colour, while moving over the market picture restores
 * only those of schema, protagonists and exit. The name list opens over the picture only with the
 * teacher's permission, and its first row closes it.
 */
#include "screens/menu/MenuScreen.h"

#include "app/ArchiveReports.h"
#include "app/Contrast.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Insegnante.h"
#include "app/Navigator.h"
#include "app/Session.h"
#include "archive/ResultsArchive.h"
#include "screens/Handover.h"
#include "screens/menu/MenuLayout.h"

#include <QListWidget>

#include <algorithm>

namespace {
// Red marks the control under the pointer. The colours ending in Rest are the ones resetParziale
// puts back.
const QColor Red(255, 0, 0);
const QColor LessonBack(255, 224, 192);
const QColor CorniceSchemaRest(64, 0, 64);
const QColor EsciRest(255, 224, 192);
const QColor ProtagonistiRest(64, 0, 0);
const QColor SchemaRest(0, 0, 128);
const QColor PinkButton(255, 192, 255);
const QColor BlueButton(192, 192, 255);

using menu_layout::at;

// The palette's default window text colour, used for the lessons' frame at rest.
QColor windowText() {
    return QPalette().color(QPalette::WindowText);
}

// A lesson's text colour on its back colour, at rest or pointed at.
QColor lessonFore(int i, const QColor& back) {
    // Elements 0, 2, 3 and 7 start from the darker orange and the others from the lighter one.
    // readableOn also receives the back colour, so one lesson is matched to LessonBack at rest and
    // to Red when pointed at.
    const bool darker = i == 0 || i == 2 || i == 3 || i == 7;
    return readableOn(darker ? QColor(192, 64, 0) : QColor(255, 128, 0), back);
}
} // namespace

// Each entry holds a caption and the page it opens. For example, element 8, "Produttività", opens
// page 7.
const std::array<MenuScreen::Lesson, 9> MenuScreen::Lessons{{
    {"Zantoria e Lavoro", 1},
    {"Settori dell'zantoria", 2},
    {"Breve storia dell'zantoria", 6},
    {"Indicatori del benessere", 8},
    {"Agricoltura", 10},
    {"Industria", 14},
    {"Servizi", 17},
    {"L'zantoria sommersa", 19},
    {"Produttività", 7},
}};

// "IMPARA GIOCANDO" gives 15 lines: I, M, P, A, R, A, an empty line, then G, I, O, C, A, N, D, O.
// Each space gives its own empty line, so two spaces in a row give two.
QString MenuScreen::verticale(const QString& text) {
    QStringList lines;
    for (const QChar c : text)
        lines << (c == ' ' ? QString() : QString(c));
    return lines.join('\n');
}

MenuScreen::MenuScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Menu), " Menù principale", menu_layout::design)
    , session_(session)
    , navigator_(navigator) {
    setPicturesAtLoad(session_.data, {"sfondo-menu.jpg", "menu-mercato.jpg"});
    setBackColor(QColor(220, 192, 192));

    auto button = [this](const char* caption, const QColor& back, const Spot& spot) {
        // Captions are read as UTF-8 because some of them carry accented letters, as in
        // "attività".
        auto* b = ::place(*this, new CommandButton({}, QString::fromUtf8(caption), this), spot);
        b->setBackColor(back);
        return b;
    };
    statistiche_ = button("Esercizio: leggere ed interpretare dati", BlueButton, at("statistiche"));
    settori_ = button("Esercizio: classifica le attività economiche", PinkButton, at("settori"));

    // aggiungiLezioni must run before the leadsTo loop below, because lezioni_ starts out as null
    // pointers.
    aggiungiLezioni();

    titolo_ = ::place(*this, new Label({}, QString(), this), at("titolo"));
    titolo_->setForeColor(QColor(224, 224, 224));
    motto_ = ::place(*this, new Label({}, QString(), this), at("motto"));
    motto_->setForeColor(QColor(255, 255, 255));
    // Word wrap is off so that each one-character line stays as written.
    for (Label* l : {titolo_, motto_}) {
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    // aggiungiMercato sets schema_ and protagonisti_, which leadsTo uses further down.
    aggiungiMercato();

    nomiArchivio_ = ::place(*this, new QListWidget(this), at("nomiArchivio"));
    nomiArchivio_->setAccessibleName("Nomi presenti nell'archivio");
    QPalette listPalette = nomiArchivio_->palette();
    listPalette.setColor(QPalette::Base, QColor(255, 192, 192));
    nomiArchivio_->setPalette(listPalette);
    // Row 0 is the only row nascondiNomi reacts to. The archive's names are added below it.
    nomiArchivio_->addItem("Clicca su questa riga per nascondere l'elenco!");
    connect(nomiArchivio_, &QListWidget::itemClicked, this, &MenuScreen::nascondiNomi);

    questionari_ = button("Questionari", PinkButton, at("questionari"));
    archivio_ = button("Archivio dei risultati", BlueButton, at("archivio"));

    elencoNomi_ =
        ::place(*this, new Label({}, "Elenco dei nomi presenti nell'archivio dei risultati", this),
                at("elencoNomi"));
    elencoNomi_->setForeColor(Qt::white);
    elencoNomi_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(elencoNomi_, &Label::clicked, this, &MenuScreen::mostraNomi);

    esci_ = ::place(*this, new Label({}, "Esco", this), at("esci"));
    esci_->setTransparent(false);
    esci_->setBackColor(QColor(128, 0, 0));
    esci_->setForeColor(EsciRest);
    esci_->setAlignment(Qt::AlignCenter);
    connect(esci_, &Label::clicked, this, &MenuScreen::esci);

    connect(questionari_, &CommandButton::clicked, this, &MenuScreen::apriQuestionari);
    connect(statistiche_, &CommandButton::clicked, this, &MenuScreen::apriStatistiche);
    connect(settori_, &CommandButton::clicked, this, &MenuScreen::apriSettori);
    connect(archivio_, &CommandButton::clicked, this, &MenuScreen::apriArchivio);

    leadsTo(questionari_, ScreenId::Questionario);
    leadsTo(statistiche_, ScreenId::Statistiche);
    leadsTo(settori_, ScreenId::Settori);
    leadsTo(archivio_, ScreenId::Risultati);
    leadsTo(protagonisti_, ScreenId::Protagonisti);
    leadsTo(schema_, ScreenId::Schema);
    for (Label* l : lezioni_)
        leadsTo(l, ScreenId::Lezioni);
}

// The market's picture in its frame, with the way to the schema over it and the way to the
// protagonists' exercise.
void MenuScreen::aggiungiMercato() {
    corniceSchema_ = ::place(*this, new Shape({}, this), at("corniceSchema"));
    corniceSchema_->setBorderColor(CorniceSchemaRest);
    immagineMercato_ = ::place(*this, new Picture({}, this), at("immagineMercato"));

    schema_ = ::place(*this,
                      new Label({},
                                "vai a vedere le rappresentazioni schematiche dell'zantoria di "
                                "mercato",
                                this),
                      at("schema"));
    schema_->setForeColor(QColor(0, 0, 64));
    schema_->setAlignment(Qt::AlignCenter);
    connect(schema_, &Label::clicked, this, &MenuScreen::apriSchema);

    protagonisti_ = ::place(
        *this, new Label({}, "Verifica se hai capito come funziona l'zantoria di mercato", this),
        at("protagonisti"));
    protagonisti_->setTransparent(false);
    protagonisti_->setBackColor(QColor(255, 192, 192));
    protagonisti_->setForeColor(ProtagonistiRest);
    protagonisti_->setAlignment(Qt::AlignCenter);
    connect(protagonisti_, &Label::clicked, this, &MenuScreen::apriProtagonisti);
}

// The lessons' list under its heading, in a frame; Tab goes down it as it reads.
void MenuScreen::aggiungiLezioni() {
    auto* lezioni = ::place(*this, new Label({}, "Le lezioni...", this), at("lezioniLabel"));
    lezioni->setForeColor(QColor(255, 192, 128));

    corniceLezioni_ = ::place(*this, new Shape({}, this), at("corniceLezioni"));
    corniceLezioni_->setBorderColor(windowText());

    // The count of 9 matches both Lessons and lezioni_.
    for (int i = 0; i < 9; ++i) {
        // menu_layout::lezione places element i on its row from the top. Element 8 sits in row 3,
        // at y 2520 + 3 × 480 = 3960.
        auto* l = ::place(*this, new Label({}, QString::fromUtf8(Lessons[i].caption), this),
                          menu_layout::lezione(i));
        l->setObjectName(QStringLiteral("lezione%1").arg(i));
        l->setTransparent(false);
        l->setBackColor(LessonBack);
        l->setForeColor(lessonFore(i, LessonBack));
        l->setAlignment(Qt::AlignCenter);
        // i is captured by value, so each label opens its own element.
        connect(l, &Label::clicked, this, [this, i] { apriLezione(i); });
        lezioni_[i] = l;
    }

    tabInReadingOrder({lezioni_.begin(), lezioni_.end()});
}

// The credit text and the accessible names are set on every load. The names hold the plain phrase,
// because the label's text is split one character per line. The name list starts hidden each time.
void MenuScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-menu.jpg");
    immagineMercato_->setPicture(session_.data.picture("menu-mercato.jpg"));
    nomiArchivio_->hide();
    titolo_->setText(verticale("ZANTORIA PER LA SCUOLA"));
    titolo_->setAccessibleName("ZANTORIA PER LA SCUOLA");
    motto_->setText(verticale("IMPARA GIOCANDO"));
    motto_->setAccessibleName("IMPARA GIOCANDO");
}

void MenuScreen::apri(ScreenId target, bool setTag) {
    // Only the exercises record the menu as where the user comes from; apriSchema passes false.
    if (setTag)
        session_.provenienza = Provenienza::schermata(ScreenId::Menu);
    navigator_.show(target);
    navigator_.hide(ScreenId::Menu);
}

// The page goes into session_.paginaLezione and is also passed to mostraLezione.
void MenuScreen::apriLezione(int index) {
    session_.paginaLezione = Lessons[index].pagina;
    mostraLezione(navigator_, Lessons[index].pagina);
}

void MenuScreen::apriQuestionari() {
    apri(ScreenId::Questionario, true);
}

void MenuScreen::apriStatistiche() {
    apri(ScreenId::Statistiche, true);
}

void MenuScreen::apriSettori() {
    apri(ScreenId::Settori, true);
}

void MenuScreen::apriProtagonisti() {
    // The exercise's clock runs as soon as it is shown.
    riavviaOrologio(navigator_, ScreenId::Protagonisti);
    apri(ScreenId::Protagonisti, true);
}

void MenuScreen::apriSchema() {
    apri(ScreenId::Schema, false);
}

void MenuScreen::apriArchivio() {
    // The results are opened with the menu given as the screen they come from. The menu is hidden
    // afterwards.
    apriRisultati(navigator_, session_, ScreenId::Menu);
    navigator_.hide(ScreenId::Menu);
}

void MenuScreen::esci() {
    navigator_.end();
}

// Without the teacher's permission nothing changes. Otherwise the names are appended under the
// hint row, which stays row 0.
void MenuScreen::mostraNomi() {
    if (!permessoInsegnante(session_, this))
        return;
    elencoNomi_->hide();
    nomiArchivio_->show();
    nomiArchivio_->addItems(
        readOrTell(session_.archive.names(), session_.archive, session_.dialogs));
}

void MenuScreen::nascondiNomi(QListWidgetItem* item) {
    // A click on a name, row 1 or below, is ignored. Clearing the list and adding the hint again
    // keeps row 0 as the hide row for the next showing.
    if (nomiArchivio_->row(item) != 0)
        return;
    nomiArchivio_->hide();
    nomiArchivio_->clear();
    nomiArchivio_->addItem("Clicca qui per nascondere l'elenco");
    elencoNomi_->show();
}

// Only these four command buttons react, and they turn red. Nothing here puts back the colours of
// controls left earlier; that is left to pointerOverBackground, or to resetParziale over the
// picture.
void MenuScreen::pointerOverControl(QWidget* control) {
    if (auto* b = qobject_cast<CommandButton*>(control);
        b && (b == questionari_ || b == statistiche_ || b == settori_ || b == archivio_)) {
        b->setBackColor(Red);
    } else if (auto it = std::find(lezioni_.begin(), lezioni_.end(), control);
               it != lezioni_.end()) {
        (*it)->setBackColor(Red);
        (*it)->setForeColor(lessonFore(int(it - lezioni_.begin()), Red));
        corniceLezioni_->setBorderColor(Red);
    } else if (control == schema_) {
        schema_->setForeColor(Red);
        corniceSchema_->setBorderColor(Red);
    } else if (control == esci_ || control == protagonisti_) {
        // The cast holds because esci_ and protagonisti_ are both Labels.
        static_cast<Label*>(control)->setForeColor(Red);
    } else if (control == immagineMercato_) {
        // Over the picture only the schema, exit and protagonists colours are restored. The
        // lessons and the buttons keep theirs.
        resetParziale();
    }
}

void MenuScreen::resetParziale() {
    schema_->setForeColor(SchemaRest);
    esci_->setForeColor(EsciRest);
    corniceSchema_->setBorderColor(CorniceSchemaRest);
    protagonisti_->setForeColor(ProtagonistiRest);
}

// Every lesson, button, frame and link goes back to its rest colour.
void MenuScreen::pointerOverBackground() {
    for (std::size_t i = 0; i < lezioni_.size(); ++i) {
        lezioni_[i]->setBackColor(LessonBack);
        lezioni_[i]->setForeColor(lessonFore(int(i), LessonBack));
    }
    resetParziale();
    questionari_->setBackColor(PinkButton);
    archivio_->setBackColor(BlueButton);
    corniceLezioni_->setBorderColor(windowText());
    settori_->setBackColor(PinkButton);
    statistiche_->setBackColor(BlueButton);
}
