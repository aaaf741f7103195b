#include "screens/menu/MenuScreen.h"

#include "app/ArchiveReports.h"
#include "app/Controls.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Session.h"
#include "archive/ResultsArchive.h"
#include "screens/Handover.h"

#include <QListWidget>

#include <algorithm>

namespace {
const QColor Red(255, 0, 0);
const QColor LessonBack(255, 224, 192);
const QColor Shape1Rest(64, 0, 64);
const QColor LabEscoRest(255, 224, 192);
const QColor LabmercatoRest(64, 0, 0);
const QColor PinkButton(255, 192, 255);
const QColor BlueButton(192, 192, 255);

QColor windowText() {
    return QPalette().color(QPalette::WindowText);
}
} // namespace

const std::array<MenuScreen::Lesson, 9> MenuScreen::Lessons{{
    {"Zantoria e Lavoro", 1, 2520},
    {"Settori dell'zantoria", 2, 3000},
    {"Breve storia dell'zantoria", 6, 3480},
    {"Indicatori del benessere", 8, 4440},
    {"Agricoltura", 10, 4920},
    {"Industria", 14, 5400},
    {"Servizi", 17, 5880},
    {"L'zantoria sommersa", 19, 6360},
    {"Produttività", 7, 3960},
}};

QString MenuScreen::verticale(const QString& text) {
    QStringList lines;
    for (const QChar c : text)
        lines << (c == ' ' ? QString() : QString(c));
    return lines.join('\n');
}

MenuScreen::MenuScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Menu), " Menù principale", QSizeF(11880, 8595))
    , session_(session)
    , navigator_(navigator) {
    setPicturesAtLoad(session_.data, {"sfondo-menu.jpg", "menu-mercato.jpg"});
    setBackColor(QColor(220, 192, 192));

    cmdInterpreta_ = placeButton("CmdInterpreta", "Esercizio: leggere ed interpretare dati",
                                 BlueButton, 1320, 1440, 3255, 275);
    cmdclassificare_ =
        placeButton("Cmdclassificare", "Esercizio: classifica le attività economiche", PinkButton,
                    1320, 1800, 3255, 275);

    auto* label2 = place(new Label("Label2", "Le lezioni...", this), 1320, 2160, 3255, 255);
    label2->setForeColor(QColor(255, 192, 128));
    setDesignFont(label2, 12, true, "Arial");

    shape2_ = place(new Shape("Shape2", this), 1320, 2280, 3255, 4575);
    shape2_->setBorderColor(windowText());

    for (int i = 0; i < 9; ++i) {
        const Lesson& lesson = Lessons[i];
        auto* l = place(
            new Label(QStringLiteral("Label1_%1").arg(i), QString::fromUtf8(lesson.caption), this),
            1560, lesson.top, 2775, 375);
        l->setTransparent(false);
        l->setBackColor(LessonBack);
        const bool darker = i == 0 || i == 2 || i == 3 || i == 7;
        l->setForeColor(darker ? QColor(192, 64, 0) : QColor(255, 128, 0));
        l->setAlignment(Qt::AlignCenter);
        setDesignFont(l, 8.25, true);
        connect(l, &Label::clicked, this, [this, i] { Label1_Click(i); });
        label1_[i] = l;
    }

    tabInReadingOrder({label1_.begin(), label1_.end()});

    label3_ = place(new Label("Label3", QString(), this), 4920, 720, 255, 5175);
    label3_->setForeColor(QColor(224, 224, 224));
    label4_ = place(new Label("Label4", QString(), this), 5280, 3120, 255, 4695);
    label4_->setForeColor(QColor(255, 255, 255));
    for (Label* l : {label3_, label4_}) {
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setDesignFont(l, 9.75, true, "Arial");
    }

    shape1_ = place(new Shape("Shape1", this), 5840, 1320, 3375, 4335);
    shape1_->setBorderColor(Shape1Rest);
    image1_ = place(new Picture("Image1", this), 5880, 1320, 3285, 4275);

    labschemi_ = place(new Label("Labschemi",
                                 "vai a vedere le rappresentazioni schematiche dell'zantoria di "
                                 "mercato",
                                 this),
                       6045, 2640, 2895, 1335);
    labschemi_->setForeColor(QColor(0, 0, 64));
    labschemi_->setAlignment(Qt::AlignCenter);
    setDesignFont(labschemi_, 12, true, "Arial");
    connect(labschemi_, &Label::clicked, this, &MenuScreen::Labschemi_Click);

    labmercato_ = place(
        new Label("Labmercato", "Verifica se hai capito come funziona l'zantoria di mercato", this),
        6000, 4560, 3015, 855);
    labmercato_->setTransparent(false);
    labmercato_->setBackColor(QColor(255, 192, 192));
    labmercato_->setForeColor(LabmercatoRest);
    labmercato_->setAlignment(Qt::AlignCenter);
    setDesignFont(labmercato_, 9.75, true);
    connect(labmercato_, &Label::clicked, this, &MenuScreen::Labmercato_Click);

    list1_ = place(new QListWidget(this), 5760, 1320, 3495, 4515);
    list1_->setObjectName("List1");
    list1_->setAccessibleName("Nomi presenti nell'archivio");
    QPalette listPalette = list1_->palette();
    listPalette.setColor(QPalette::Base, QColor(255, 192, 192));
    list1_->setPalette(listPalette);
    setDesignFont(list1_, 8.25);
    list1_->addItem("Clicca su questa riga per nascondere l'elenco!");
    connect(list1_, &QListWidget::itemClicked, this, &MenuScreen::List1_Click);

    cmdquestionari_ =
        placeButton("Cmdquestionari", "Questionari", PinkButton, 5840, 6000, 3400, 375);
    cmdarchivio_ =
        placeButton("Cmdarchivio", "Archivio dei risultati", BlueButton, 5840, 6480, 3400, 375);

    labNomi_ =
        place(new Label("LabNOMI", "Elenco dei nomi presenti nell'archivio dei risultati", this),
              10320, 6120, 1215, 855);
    labNomi_->setForeColor(Qt::white);
    labNomi_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setDesignFont(labNomi_, 8.25);
    connect(labNomi_, &Label::clicked, this, &MenuScreen::LabNOMI_Click);

    labEsco_ = place(new Label("LabEsco", "Esco", this), 10200, 7080, 1575, 495);
    labEsco_->setTransparent(false);
    labEsco_->setBackColor(QColor(128, 0, 0));
    labEsco_->setForeColor(LabEscoRest);
    labEsco_->setAlignment(Qt::AlignCenter);
    setDesignFont(labEsco_, 14.25, true, "Arial");
    connect(labEsco_, &Label::clicked, this, &MenuScreen::LabEsco_Click);

    connect(cmdquestionari_, &CommandButton::clicked, this, &MenuScreen::Cmdquestionari_Click);
    connect(cmdInterpreta_, &CommandButton::clicked, this, &MenuScreen::CmdInterpreta_Click);
    connect(cmdclassificare_, &CommandButton::clicked, this, &MenuScreen::Cmdclassificare_Click);
    connect(cmdarchivio_, &CommandButton::clicked, this, &MenuScreen::Cmdarchivio_Click);

    leadsTo(cmdquestionari_, ScreenId::Questionario);
    leadsTo(cmdInterpreta_, ScreenId::Statistiche);
    leadsTo(cmdclassificare_, ScreenId::Settori);
    leadsTo(cmdarchivio_, ScreenId::Risultati);
    leadsTo(labmercato_, ScreenId::Protagonisti);
    leadsTo(labschemi_, ScreenId::Schema);
    for (Label* l : label1_)
        leadsTo(l, ScreenId::Lezioni);
}

void MenuScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-menu.jpg");
    image1_->setPicture(session_.data.picture("menu-mercato.jpg"));
    list1_->hide();
    label3_->setText(verticale("ZANTORIA PER LA SCUOLA"));
    label3_->setAccessibleName("ZANTORIA PER LA SCUOLA");
    label4_->setText(verticale("IMPARA GIOCANDO"));
    label4_->setAccessibleName("IMPARA GIOCANDO");
}

void MenuScreen::apri(ScreenId target, bool setTag) {
    if (setTag)
        session_.provenienza = Provenienza::schermata(ScreenId::Menu);
    navigator_.show(target);
    navigator_.hide(ScreenId::Menu);
}

void MenuScreen::Label1_Click(int index) {
    session_.paginaLezione = Lessons[index].pagina;
    mostraLezione(navigator_, Lessons[index].pagina);
}

void MenuScreen::Cmdquestionari_Click() {
    apri(ScreenId::Questionario, true);
}

void MenuScreen::CmdInterpreta_Click() {
    apri(ScreenId::Statistiche, true);
}

void MenuScreen::Cmdclassificare_Click() {
    apri(ScreenId::Settori, true);
}

void MenuScreen::Labmercato_Click() {
    // The exercise's clock runs as soon as it is shown.
    riavviaOrologio(navigator_, ScreenId::Protagonisti);
    apri(ScreenId::Protagonisti, true);
}

void MenuScreen::Labschemi_Click() {
    apri(ScreenId::Schema, false);
}

void MenuScreen::Cmdarchivio_Click() {
    apriRisultati(navigator_, session_, ScreenId::Menu);
    navigator_.hide(ScreenId::Menu);
}

void MenuScreen::LabEsco_Click() {
    navigator_.end();
}

void MenuScreen::LabNOMI_Click() {
    labNomi_->hide();
    list1_->show();
    list1_->addItems(readOrTell(session_.archive.names(), session_.archive, session_.dialogs));
}

void MenuScreen::List1_Click(QListWidgetItem* item) {
    if (list1_->row(item) != 0)
        return;
    list1_->hide();
    list1_->clear();
    list1_->addItem("Clicca qui per nascondere l'elenco");
    labNomi_->show();
}

void MenuScreen::pointerOverControl(QWidget* control) {
    if (auto* b = qobject_cast<CommandButton*>(control);
        b && (b == cmdquestionari_ || b == cmdInterpreta_ || b == cmdclassificare_ ||
              b == cmdarchivio_)) {
        b->setBackColor(Red);
    } else if (auto it = std::find(label1_.begin(), label1_.end(), control); it != label1_.end()) {
        (*it)->setBackColor(Red);
        shape2_->setBorderColor(Red);
    } else if (control == labschemi_) {
        labschemi_->setForeColor(Red);
        shape1_->setBorderColor(Red);
    } else if (control == labEsco_ || control == labmercato_) {
        static_cast<Label*>(control)->setForeColor(Red);
    } else if (control == image1_) {
        resetParziale();
    }
}

void MenuScreen::resetParziale() {
    labschemi_->setForeColor(labschemiRest());
    labEsco_->setForeColor(LabEscoRest);
    shape1_->setBorderColor(Shape1Rest);
    labmercato_->setForeColor(LabmercatoRest);
}

void MenuScreen::pointerOverBackground() {
    for (Label* l : label1_)
        l->setBackColor(LessonBack);
    resetParziale();
    cmdquestionari_->setBackColor(PinkButton);
    cmdarchivio_->setBackColor(BlueButton);
    shape2_->setBorderColor(windowText());
    cmdclassificare_->setBackColor(PinkButton);
    cmdInterpreta_->setBackColor(BlueButton);
}
