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

#include <QGroupBox>
#include <QKeyEvent>
#include <QTimer>

using namespace statistica;

namespace {
const QColor Scelto(255, 192, 128);
const QColor Sfondo(206, 220, 236);
const QColor Pannello(236, 242, 250);
constexpr double CalcLeft = 960;
constexpr double CalcTop = 5520;
// Room the feedback picture may take next to the chooser, above the question counter.
constexpr double ImmagineMaxW = 2040;
constexpr double ImmagineMaxH = 1170;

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

StatisticheScreen::StatisticheScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Statistiche), "Lettura ed  interpretazione di dati statistici",
             QSizeF(12060, 8595))
    , session_(session)
    , navigator_(navigator)
    , esercizio_(session.archive, session.nomeAlunno)
    , graph1_(new ChartView("Graph1", this))
    , grid1_(new TextGrid("Grid1", this))
    , image1_(new Picture("Image1", this))
    , timer1_(new QTimer(this)) {
    setPicturesAtLoad(session_.data, {"sfondo-geoda.jpg", "geoda-decoro.jpg"});
    setBackColor(Sfondo);

    image2_ = place(new Picture("Image2", this), 9720, 4020, 2220, 2760);
    image2_->setStretch(false);

    place(graph1_, 0, 0, 4650, 4180);
    graph1_->setAccessibleName("Grafico della tabella");
    place(grid1_, 4680, 0, 4815, 3615);
    grid1_->setAccessibleName("Tabella dei dati");
    // Small type, so that the longest names fit their columns' widths.
    setDesignFont(grid1_, 7.5);
    connect(grid1_, &TextGrid::clicked, this, &StatisticheScreen::Grid1_Click);

    auto button = [this](const char* name, const QString& caption, QRectF r, QColor back) {
        auto* b =
            place(new CommandButton(name, caption, this), r.x(), r.y(), r.width(), r.height());
        b->setBackColor(back);
        setDesignFont(b, 8.25, true);
        return b;
    };
    cmdDomanda_ =
        button("CMDdomanda", "DOMANDA SEGUENTE", {4680, 3480, 4815, 345}, QColor(192, 255, 192));
    connect(cmdDomanda_, &CommandButton::clicked, this, &StatisticheScreen::CMDdomanda_Click);
    cmdgrafo_ =
        button("cmdgrafo", "CLICCA qui per vedere altri grafici relativi alla stessa tabella",
               {4680, 3840, 4815, 360}, QColor(255, 255, 192));
    setDesignFont(cmdgrafo_, 7.5);
    connect(cmdgrafo_, &CommandButton::clicked, this, &StatisticheScreen::cmdgrafo_Click);

    auto* frame1 =
        place(new QGroupBox(QStringLiteral("Esercizio nr.:"), this), 9600, 360, 2295, 1935);
    frame1->setObjectName("Frame1");
    setDesignFont(frame1, 9.75, true);
    for (int i = 0; i < 8; ++i) {
        auto* l = place(new Label(QStringLiteral("Label1_%1").arg(i), QString::number(i + 1), this),
                        9600 + 180 + (i % 4) * 510, 360 + 420 + (i / 4) * 690, 420, 540);
        l->setTransparent(false);
        l->setBackColor(i == 0 ? Scelto : palette().color(QPalette::Button));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setCursor(Qt::PointingHandCursor);
        l->setAccessibleName(QStringLiteral("Esercizio nr. %1").arg(i + 1));
        setDesignFont(l, 12, true, "Arial");
        connect(l, &Label::clicked, this, [this, i] { Label1_Click(i); });
        label1_[i] = l;
    }

    place(image1_, 9960, 2280, 0, 0);
    image1_->setStretch(true);
    image1_->hide();

    auto* label7 =
        place(new Label("Label7", "  Domanda Nr.          su", this), 9480, 3480, 2535, 350);
    label7->setTransparent(false);
    label7->setBackColor(Pannello);
    label7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setDesignFont(label7, 8.25, true);
    label8_ = place(new Label("Label8", "1", this), 10800, 3480, 540, 350);
    label2_ = place(new Label("Label2", "10", this), 11520, 3480, 480, 350);
    for (Label* l : {label8_, label2_}) {
        l->setForeColor(QColor(160, 0, 0));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setDesignFont(l, 8.25, true);
    }

    labdomanda_ = place(new Label("Labdomanda", "Label1", this), 120, 4200, 6735, 615);
    labdomanda_->setTransparent(false);
    labdomanda_->setBackColor(Pannello);
    labdomanda_->setForeColor(QColor(0, 0, 128));
    setDesignFont(labdomanda_, 9.75, true);
    auto* ascolta = new Ascolta(session, *this, QStringLiteral("CmdAscolta"),
                                [this] { return labdomanda_->text(); });
    // Below the question and its hint, where nothing else stands.
    place(ascolta->pulsante(), 5280, 5600, 1500, 375);
    setDesignFont(ascolta->pulsante(), 9.75, true);
    labrisp_ = place(new Label("Labrisp", QString(), this), 6840, 4200, 2655, 615);
    labrisp_->setTransparent(false);
    labrisp_->setBackColor(Qt::white);
    labrisp_->setForeColor(QColor(128, 0, 0));
    labrisp_->setAlignment(Qt::AlignCenter);
    labrisp_->setFrameShape(QFrame::Box);
    setDesignFont(labrisp_, 12, true);
    labinfo_ = place(new Label("Labinfo", QString(), this), 0, 4800, 9495, 255);
    labinfo_->setForeColor(QColor(0, 64, 0));
    setDesignFont(labinfo_, 8.25, true);

    labSI_ = place(new Label("LabSI", "sì", this), 6840, 5040, 1335, 495);
    labNO_ = place(new Label("LabNO", "no", this), 8160, 5040, 1335, 495);
    for (Label* l : {labSI_, labNO_}) {
        l->setTransparent(false);
        l->setBackColor(QColor(255, 255, 192));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setCursor(Qt::PointingHandCursor);
        setDesignFont(l, 14.25, true, "Arial");
    }
    connect(labSI_, &Label::clicked, this, &StatisticheScreen::LabSI_Click);
    connect(labNO_, &Label::clicked, this, &StatisticheScreen::LabNO_Click);
    auto* label5 =
        place(new Label("Label5", "  Oppure, quando è il caso, CLICCA su sì o no   ", this), 0,
              5160, 6855, 375);
    label5->setForeColor(QColor(0, 64, 0));
    setDesignFont(label5, 8.25, true);

    // The calculator; its keys sit at their places inside the frame.
    auto* frame3 =
        place(new QGroupBox(QStringLiteral("CALCOLATRICE"), this), CalcLeft, CalcTop, 3015, 2655);
    frame3->setObjectName("Frame3");
    setDesignFont(frame3, 8.25, true);
    readout_ = place(new Label("Readout", "0", this), CalcLeft + 120, CalcTop + 240, 2760, 375);
    readout_->setTransparent(false);
    readout_->setBackColor(QColor(255, 255, 0));
    readout_->setForeColor(Qt::black);
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout_->setFrameShape(QFrame::Box);
    setDesignFont(readout_, 12, true);
    QList<QWidget*> tasti;
    auto key = [this, &tasti](const QString& name, const QString& caption, double left, double top,
                              double width) {
        auto* b = place(new CommandButton(name, caption, this), CalcLeft + left, CalcTop + top,
                        width, 480);
        tasti << b;
        b->setBackColor(palette().color(QPalette::Button));
        setDesignFont(b, 9.75, true);
        return b;
    };
    const double digitPos[10][2] = {{120, 2160}, {120, 1680}, {600, 1680},  {1080, 1680},
                                    {120, 1200}, {600, 1200}, {1080, 1200}, {120, 720},
                                    {600, 720},  {1080, 720}};
    for (int d = 0; d < 10; ++d) {
        auto* b = key(QStringLiteral("Number_%1").arg(d), QString::number(d), digitPos[d][0],
                      digitPos[d][1], d == 0 ? 960 : 480);
        connect(b, &CommandButton::clicked, this, [this, d] { Number_Click(d); });
    }
    struct Op {
        const char* caption;
        const char* spoken;
        double left, top;
    };
    const Op ops[5] = {{"/", "diviso", 2400, 1680},
                       {"+", "più", 1920, 1200},
                       {"X", "per", 1920, 1680},
                       {"-", "meno", 2400, 1200},
                       {"=", "uguale", 1920, 2160}};
    for (int i = 0; i < 5; ++i) {
        operator_[i] =
            key(QStringLiteral("Operator_%1").arg(i), ops[i].caption, ops[i].left, ops[i].top, 480);
        operator_[i]->setAccessibleName(QString::fromUtf8(ops[i].spoken));
        connect(operator_[i], &CommandButton::clicked, this, [this, i] { Operator_Click(i); });
    }
    auto spokenKey = [&](const char* name, const char* caption, const char* spoken, double left,
                         double top) {
        auto* b = key(name, caption, left, top, 480);
        b->setAccessibleName(QString::fromUtf8(spoken));
        return b;
    };
    connect(spokenKey("Cancel", "C", "cancella tutto", 1920, 720), &CommandButton::clicked, this,
            &StatisticheScreen::Cancel_Click);
    connect(spokenKey("CancelEntry", "CE", "cancella il numero", 2400, 720),
            &CommandButton::clicked, this, &StatisticheScreen::CancelEntry_Click);
    connect(spokenKey("Decimal", ".", "virgola", 1080, 2160), &CommandButton::clicked, this,
            &StatisticheScreen::Decimal_Click);
    connect(spokenKey("Percent", "%", "per cento", 2400, 2160), &CommandButton::clicked, this,
            &StatisticheScreen::Percent_Click);
    tabInReadingOrder(tasti);

    // The score panel: a row per kind, wrong answers then right ones.
    auto* label3 = place(new Label("Label3", "   Lettura dati       Interpretazioni", this), 5520,
                         7080, 1335, 735);
    label3->setForeColor(QColor(0, 0, 96));
    setDesignFont(label3, 8.25, true);
    auto punteggio = [this](const char* name, double left, double top, QColor fore,
                            const QString& tip) {
        auto* l = place(new Label(name, "0", this), left, top, 615, 240);
        l->setTransparent(false);
        l->setBackColor(Qt::white);
        l->setForeColor(fore);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setToolTip(tip);
        setDesignFont(l, 8.25, true);
        return l;
    };
    const QColor rosso(192, 0, 0);
    const QColor verde(0, 128, 0);
    labtotLE_ = punteggio("LabtotLE", 7080, 7080, rosso, "Risposte sbagliate");
    labrisLE_ = punteggio("LabrisLE", 7800, 7080, verde, "Risposte giuste");
    labtotINT_ = punteggio("LabtotINT", 7080, 7320, rosso, "Risposte sbagliate");
    labrisINT_ = punteggio("LabrisINT", 7800, 7320, verde, "Risposte giuste");

    auto* cmdMenu =
        button("CmdMenù", "MENÙ principale", {9600, 6960, 1935, 480}, QColor(192, 192, 255));
    connect(cmdMenu, &CommandButton::clicked, this, &StatisticheScreen::CmdMenu_Click);
    auto* cmdarchivio =
        button("Cmdarchivio", "Archivio", {9600, 7440, 1085, 495}, QColor(192, 192, 255));
    connect(cmdarchivio, &CommandButton::clicked, this, &StatisticheScreen::Cmdarchivio_Click);
    auto* cmdesco = button("Cmdesco", "ESCO", {10680, 7440, 855, 495}, QColor(255, 192, 192));
    connect(cmdesco, &CommandButton::clicked, this, &StatisticheScreen::Cmdesco_Click);

    frame1->lower();
    frame3->lower();
    image2_->lower();
    image1_->raise();

    timer1_->setObjectName("Timer1");
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &StatisticheScreen::Timer1_Timer);
}

void StatisticheScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-geoda.jpg");
    image2_->setPicture(session_.data.picture("geoda-decoro.jpg"));
    calcolatrice_.Cancel_Click();
    esercizio_.prepara();
    grafici_.carica(1);
    caricaTabella();
    timer1_->start();
}

void StatisticheScreen::caricaTabella() {
    const Tabella& t = tabella(esercizio_.numTabella());
    grid1_->setRows(t.righeGriglia);
    grid1_->setCols(t.colonneGriglia);
    grid1_->setFixedRows(t.rigaUnita ? 2 : 1);
    grid1_->setFixedCols(1);
    for (int i = 0; i < t.numAltezze; ++i)
        grid1_->setRowHeight(t.altezze[i].riga, t.altezze[i].altezza);
    for (int c = 0; c < t.colonneGriglia; ++c) {
        grid1_->setColWidth(c, t.colonne[c].larghezza);
        if (t.colonne[c].allineamento != Allineamento::NonImpostato)
            grid1_->setColAlignment(c, allineamento(t.colonne[c].allineamento));
    }
    const QList<QStringList> celle = testiGriglia(t);
    for (int r = 0; r < celle.size(); ++r)
        for (int c = 0; c < celle[r].size(); ++c)
            grid1_->setCellText(r, c, celle[r][c]);
    mostraGrafico();
    aggiorna();
}

void StatisticheScreen::mostraGrafico() {
    graph1_->draw(grafici_.grafico());
    cmdgrafo_->setEnabled(grafici_.cmdgrafoAbilitato());
}

void StatisticheScreen::aggiorna() {
    grid1_->setEnabled(esercizio_.grigliaAbilitata());
    labSI_->setEnabled(esercizio_.siNoAbilitati());
    labNO_->setEnabled(esercizio_.siNoAbilitati());
    cmdDomanda_->setEnabled(esercizio_.domandaAbilitata());
    labdomanda_->setText(esercizio_.Labdomanda());
    labrisp_->setText(esercizio_.Labrisp());
    labinfo_->setText(esercizio_.Labinfo());
    label8_->setText(esercizio_.Label8());
    label2_->setText(esercizio_.Label2());
    labrisLE_->setText(QString::number(esercizio_.lettura().giuste));
    labtotLE_->setText(QString::number(esercizio_.lettura().sbagliate()));
    labrisINT_->setText(QString::number(esercizio_.interpretazione().giuste));
    labtotINT_->setText(QString::number(esercizio_.interpretazione().sbagliate()));
    readout_->setText(calcolatrice_.Readout());
}

void StatisticheScreen::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        Screen::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        Number_Click(key - Qt::Key_0);
    else if (key == Qt::Key_Slash)
        Operator_Click(0);
    else if (key == Qt::Key_Plus)
        Operator_Click(1);
    else if (key == Qt::Key_Asterisk || key == Qt::Key_X)
        Operator_Click(2);
    else if (key == Qt::Key_Minus)
        Operator_Click(3);
    else if (key == Qt::Key_Equal || key == Qt::Key_Enter)
        Operator_Click(4);
    else if (key == Qt::Key_Period || key == Qt::Key_Comma)
        Decimal_Click();
    else if (key == Qt::Key_Percent)
        Percent_Click();
    else if (key == Qt::Key_Escape)
        Cancel_Click();
    else if (key == Qt::Key_Backspace)
        CancelEntry_Click();
    else {
        Screen::keyPressEvent(event);
        return;
    }
    event->accept();
}

void StatisticheScreen::Label1_Click(int index) {
    for (Label* l : label1_)
        l->setBackColor(palette().color(QPalette::Button));
    label1_[static_cast<size_t>(index)]->setBackColor(Scelto);
    esercizio_.sceltaEsercizio(index);
    grafici_.carica(index + 1);
    caricaTabella();
}

void StatisticheScreen::Grid1_Click() {
    esercizio_.cellaCliccata(grid1_->text());
    aggiorna();
}

void StatisticheScreen::LabSI_Click() {
    esercizio_.LabSI_Click();
    aggiorna();
}

void StatisticheScreen::LabNO_Click() {
    esercizio_.LabNO_Click();
    aggiorna();
}

void StatisticheScreen::CMDdomanda_Click() {
    const Esercizio::Esito esito = esercizio_.CMDdomanda_Click();
    if (esito == Esercizio::Esito::RispostaMancante)
        session_.dialogs.message(QStringLiteral("Devi prima fornire la risposta"));
    if (esito == Esercizio::Esito::Giusta || esito == Esercizio::Esito::Sbagliata) {
        mostraImmagine(esito == Esercizio::Esito::Giusta ? QStringLiteral("giusto.jpg")
                                                         : QStringLiteral("sbagliato.jpg"));
        // A running timer keeps its interval and its count.
        if (!timer1_->isActive())
            timer1_->start();
    }
    aggiorna();
}

void StatisticheScreen::mostraImmagine(const QString& file) {
    const QPixmap picture = session_.data.picture(file);
    image1_->setPicture(picture);
    image1_->setSource(file);
    // The picture box takes its picture's size, within the room it has.
    QSizeF twips(ImmagineMaxW, ImmagineMaxH);
    if (!picture.isNull()) {
        twips = QSizeF(picture.size()) * TwipsPerPixel;
        if (twips.width() > ImmagineMaxW || twips.height() > ImmagineMaxH)
            twips = twips.scaled(QSizeF(ImmagineMaxW, ImmagineMaxH), Qt::KeepAspectRatio);
    }
    image1_->setMaximumWidth(QWIDGETSIZE_MAX);
    setTwipsGeometry(image1_, QRectF(QPointF(9960, 2280), twips));
    image1_->show();
    image1_->raise();
}

void StatisticheScreen::Timer1_Timer() {
    const QRectF r = twipsGeometry(image1_);
    // The picture collapses sideways at once, then is hidden at the third tick.
    setTwipsGeometry(image1_, QRectF(r.topLeft(), QSizeF(0, r.height())));
    image1_->setMaximumWidth(0); // not even the one pixel a rounded rectangle keeps
    if (scatti_.scatto()) {
        timer1_->stop();
        image1_->hide();
        setTwipsGeometry(image1_, r);
    }
}

void StatisticheScreen::cmdgrafo_Click() {
    grafici_.cmdgrafo_Click();
    mostraGrafico();
}

void StatisticheScreen::Cmdarchivio_Click() {
    apriRisultati(navigator_, session_, ScreenId::Statistiche);
    navigator_.hide(ScreenId::Statistiche);
}

void StatisticheScreen::CmdMenu_Click() {
    navigator_.show(ScreenId::Menu);
    navigator_.hide(ScreenId::Statistiche);
}

void StatisticheScreen::Cmdesco_Click() {
    navigator_.end();
}

void StatisticheScreen::Number_Click(int index) {
    calcolatrice_.Number_Click(index);
    aggiorna();
}

void StatisticheScreen::Operator_Click(int index) {
    const auto avviso = calcolatrice_.Operator_Click(operator_[static_cast<size_t>(index)]->text());
    aggiorna();
    if (avviso == statistica::Calcolatrice::Avviso::DivisionePerZero)
        session_.dialogs.message(QStringLiteral("Impossibile dividere per zero"),
                                 Dialogs::Icon::Warning, QStringLiteral("Calcolatrice"));
}

void StatisticheScreen::Decimal_Click() {
    calcolatrice_.Decimal_Click();
    aggiorna();
}

void StatisticheScreen::Percent_Click() {
    calcolatrice_.Percent_Click();
    aggiorna();
}

void StatisticheScreen::Cancel_Click() {
    calcolatrice_.Cancel_Click();
    aggiorna();
}

void StatisticheScreen::CancelEntry_Click() {
    calcolatrice_.CancelEntry_Click();
    aggiorna();
}
