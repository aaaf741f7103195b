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

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionComboBox>

namespace {
const QColor Conoscenze(255, 255, 192);
const QColor Comprensione(255, 192, 128);
const QColor Totale(255, 255, 0);
const QColor Intestazione(255, 255, 255);

int rigaTop(int k) {
    return 840 + 360 * k;
}

void setBase(QWidget* w, const QColor& color) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, color);
    w->setPalette(pal);
}
} // namespace

QuestionarioScreen::QuestionarioScreen(Session& session, Navigator& navigator)
    : Screen(screenName(ScreenId::Questionario), "questionari", QSizeF(11880, 8481))
    , session_(session)
    , navigator_(navigator)
    , esercizio_(session.random, session.archive) {
    setPicturesAtLoad(session_.data, {"sfondo-questionario.jpg", "questionario-area.jpg",
                                      "questionario-esercizio.jpg"});
    setBackColor(grigio());

    // Pictures first, so that everything else lies over them.
    image2_ = place(new Picture("Image2", this), 0, 240, 9255, 7815);
    image2_->setStretch(true);
    image1_ = place(new Picture("Image1", this), 5520, 5880, 3000, 2145);

    combo1_ = place(new QComboBox(this), 9360, 240, 2415, 315);
    combo1_->setObjectName("Combo1");
    combo1_->setPlaceholderText("   Scegli il questionario -------->");
    for (const Questionario& q : BancaDomande)
        combo1_->addItem(testo(q.voce));
    combo1_->setCurrentIndex(-1);
    combo1_->setAccessibleName("Scegli il questionario");
    chooseBySelection(combo1_);
    {
        QPalette pal = combo1_->palette();
        pal.setColor(QPalette::Base, QColor(192, 192, 255));
        pal.setColor(QPalette::Button, QColor(192, 192, 255));
        combo1_->setPalette(pal);
    }
    connect(combo1_, &QComboBox::activated, this, &QuestionarioScreen::Combo1_Click);

    text2_ = place(new QLineEdit(this), 240, 360, 5295, 375);
    text2_->setObjectName("Text2");
    text2_->setAccessibleName("Titolo del questionario");
    text2_->setReadOnly(true);
    text2_->setFocusPolicy(Qt::NoFocus);
    setBase(text2_, QColor(224, 224, 224));
    setDesignFont(text2_, 9.75, true);

    auto* verofalso = place(new Label("labelverofalso", "  V     F", this), 8280, 480, 855, 255);
    verofalso->setTransparent(false);
    verofalso->setBackColor(grigio());
    verofalso->setWordWrap(false);
    setDesignFont(verofalso, 8.25, true);

    for (int k = 0; k < EsercizioQuestionario::Righe; ++k) {
        auto* text = place(new QLineEdit(this), 120, rigaTop(k), 8175, 360);
        text->setObjectName(QStringLiteral("Text1_%1").arg(k));
        text->setAccessibleName(QStringLiteral("Affermazione %1").arg(k + 1));
        text->setReadOnly(true);
        text->setFocusPolicy(Qt::NoFocus);
        setBase(text, grigio());
        // Black whatever the desktop's theme: a light theme text would not read on the marks.
        QPalette textPalette = text->palette();
        textPalette.setColor(QPalette::Text, Qt::black);
        text->setPalette(textPalette);
        setDesignFont(text, 8.25);
        text1_[k] = text;

        auto* v = place(new QCheckBox(QString::number(k + 1), this), 8280, rigaTop(k), 495, 375);
        v->setObjectName(QStringLiteral("Check1_%1").arg(k));
        auto* f = place(new QCheckBox(this), 8760, rigaTop(k), 375, 375);
        f->setObjectName(QStringLiteral("Check2_%1").arg(k));
        v->setAccessibleName(QStringLiteral("Vero, affermazione %1").arg(k + 1));
        f->setAccessibleName(QStringLiteral("Falso, affermazione %1").arg(k + 1));
        for (QCheckBox* box : {v, f}) {
            QPalette pal = box->palette();
            pal.setColor(QPalette::Window, grigio());
            box->setPalette(pal);
            box->setAutoFillBackground(true);
            setDesignFont(box, 8.25, true);
        }
        auto* ascolta = new Ascolta(session, *this, QStringLiteral("CmdAscolta_%1").arg(k),
                                    [this, k] { return text1_[k]->text(); });
        ascolta->pulsante()->setText(QStringLiteral("🔊"));
        ascolta->pulsante()->setAccessibleName(
            QStringLiteral("Ascolta l'affermazione %1").arg(k + 1));
        place(ascolta->pulsante(), 9150, rigaTop(k), 315, 360);
        setDesignFont(ascolta->pulsante(), 8.25);
        // Nothing to read until a questionnaire is chosen.
        ascolta->pulsante()->setEnabled(false);
        ascoltaRiga_[k] = ascolta->pulsante();

        connect(v, &QCheckBox::clicked, this, [this, k] { Check1_Click(k); });
        connect(f, &QCheckBox::clicked, this, [this, k] { Check2_Click(k); });
        check1_[k] = v;
        check2_[k] = f;
    }

    auto button = [this](const char* name, const char* caption, double t, double h, double points) {
        auto* b =
            place(new CommandButton(QString::fromUtf8(name), QString::fromUtf8(caption), this),
                  9480, t, 1935, h);
        setDesignFont(b, points, true, "Arial");
        return b;
    };
    cmdrisult_ = button("CMDRISULT", "RISULTATO", 4440, 1095, 12);
    cmdarchivio_ = button("Cmdarchivio", "Archivio dei risultati", 5520, 600, 9.75);
    auto* cmdtorno = button("Cmdtorno", "Torno", 6120, 615, 9.75);
    auto* cmdmenu = button("CmdMenù", "Menù", 6740, 580, 9.75);
    auto* cmduscita = button("Cmduscita", "Esco dal programma", 7320, 615, 9.75);
    connect(cmdrisult_, &CommandButton::clicked, this, &QuestionarioScreen::CMDRISULT_Click);
    connect(cmdarchivio_, &CommandButton::clicked, this, &QuestionarioScreen::Cmdarchivio_Click);
    connect(cmdtorno, &CommandButton::clicked, this, &QuestionarioScreen::Cmdtorno_Click);
    connect(cmdmenu, &CommandButton::clicked, this, &QuestionarioScreen::CmdMenu_Click);
    connect(cmduscita, &CommandButton::clicked, this, &QuestionarioScreen::Cmduscita_Click);

    auto caption = [this](const char* name, const char* text, double l, double t, double w,
                          const QColor& color, Qt::Alignment align) {
        auto* label =
            place(new Label(QString::fromUtf8(name), QString::fromUtf8(text), this), l, t, w, 255);
        label->setForeColor(color);
        label->setAlignment(align | Qt::AlignVCenter);
        label->setWordWrap(false);
        setDesignFont(label, 8.25, true);
        return label;
    };
    auto number = [this](const char* name, double l, double t, const QColor& color) {
        auto* label = place(new Label(QString::fromUtf8(name), "0", this), l, t, 375, 255);
        label->setForeColor(color);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(false);
        setDesignFont(label, 8.25, true);
        return label;
    };

    // The block of the last scoring: wrong answers in the left column, right in the right.
    caption("Label5", "Questo esercizio:", 6480, 5880, 1695, Intestazione, Qt::AlignLeft);
    caption("Label12", "sbagliate", 6780, 6840, 735, Intestazione, Qt::AlignHCenter);
    caption("Label13", "giuste", 7620, 6840, 735, Intestazione, Qt::AlignHCenter);
    caption("Label1", "Conoscenze", 5520, 7080, 1215, Conoscenze, Qt::AlignRight);
    lsbconosc_ = number("Lsbconosc", 6960, 7080, Conoscenze);
    lgiuconosc_ = number("Lgiuconosc", 7800, 7080, Conoscenze);
    caption("Label2", "Comprensione", 5400, 7320, 1335, Comprensione, Qt::AlignRight);
    lsbcomp_ = number("Lsbcomp", 6960, 7320, Comprensione);
    lgiucomp_ = number("Lgiucomp", 7800, 7320, Comprensione);
    caption("Label4", "Totale", 6120, 7560, 615, Totale, Qt::AlignRight);
    labSbagli_ = number("LabSbagli", 6960, 7560, Totale);
    labGiusti_ = number("LabGiusti", 7800, 7560, Totale);

    // The running totals: right answers "su" statements scored.
    caption("Label7", "Totali", 3120, 6480, 855, Intestazione, Qt::AlignLeft);
    caption("Label9", "Conoscenze:", 1200, 6840, 1455, Conoscenze, Qt::AlignRight);
    ltotgiuconosc_ = number("Ltotgiuconosc", 2880, 6840, Conoscenze);
    caption("Label3", "su", 3240, 6840, 360, Conoscenze, Qt::AlignHCenter);
    ltotsbconosc_ = number("Ltotsbconosc", 3600, 6840, Conoscenze);
    caption("Label8", "Comprensione:", 1200, 7200, 1455, Comprensione, Qt::AlignRight);
    ltotgiucomp_ = number("Ltotgiucomp", 2880, 7200, Comprensione);
    caption("Label10", "su", 3240, 7200, 360, Comprensione, Qt::AlignHCenter);
    ltotsbcomp_ = number("Ltotsbcomp", 3600, 7200, Comprensione);
    caption("Label6", "Totale:", 1440, 7560, 1215, Totale, Qt::AlignRight);
    labgiustiTOT_ = number("LabgiustiTOT", 2880, 7560, Totale);
    caption("Label11", "su", 3240, 7560, 360, Totale, Qt::AlignHCenter);
    labSBtot_ = number("LabSBtot", 3600, 7560, Totale);
}

void QuestionarioScreen::load() {
    setBackgroundPicture(session_.data, "sfondo-questionario.jpg");
    image2_->setPicture(session_.data.picture("questionario-area.jpg"));
    image1_->setPicture(session_.data.picture("questionario-esercizio.jpg"));
    // Archivio is usable only after a scoring.
    cmdarchivio_->setEnabled(false);
    cmdrisult_->setEnabled(false);
}

void QuestionarioScreen::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    adattaAllaScala();
}

// What the layout does not scale by itself: the tick boxes, and the chooser's font, which
// shrinks until its long prompt fits the box.
void QuestionarioScreen::adattaAllaScala() {
    // The base style's size, not the sheet's, so that repeated resizes do not compound.
    const int base = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    const int lato = qMax(base, qRound(base * scale()));
    const QString indicatore =
        QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(lato);
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        check1_[r]->setStyleSheet(indicatore);
        check2_[r]->setStyleSheet(indicatore);
    }

    QStyleOptionComboBox option;
    option.initFrom(combo1_);
    option.rect = combo1_->rect();
    const int spazio =
        combo1_->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo1_)
            .width();
    QFont font(QStringLiteral("Liberation Sans"));
    for (int px = qRound(8.25 * 96.0 / 72.0 * scale()); px >= 6; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(combo1_->placeholderText()) <= spazio - 2)
            break;
    }
    combo1_->setFont(font);
}

void QuestionarioScreen::azzeraQuestoEsercizio() {
    for (Label* l : {lgiuconosc_, lgiucomp_, lsbconosc_, lsbcomp_, labSbagli_, labGiusti_})
        l->setText("0");
}

void QuestionarioScreen::Combo1_Click() {
    azzeraQuestoEsercizio();
    if (const Questionario* q = EsercizioQuestionario::perVoce(combo1_->currentText()))
        carica(testo(q->nome));
}

void QuestionarioScreen::carica(const QString& questionnaireName) {
    if (!esercizio_.carica(questionnaireName))
        return;
    cmdarchivio_->setEnabled(false);
    labGiusti_->setText("0");
    labSbagli_->setText("0");
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        coloraRiga(r, grigio());
        text1_[r]->setText(esercizio_.riga(r));
        text1_[r]->setCursorPosition(0);
        ascoltaRiga_[r]->setEnabled(!esercizio_.riga(r).trimmed().isEmpty());
        check1_[r]->setChecked(false);
        check2_[r]->setChecked(false);
    }
    text2_->setText(esercizio_.titolo());
    cmdrisult_->setEnabled(true);
    // A screen reader reads the statement with the answer boxes it belongs to.
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        check1_[r]->setAccessibleDescription(esercizio_.riga(r));
        check2_[r]->setAccessibleDescription(esercizio_.riga(r));
    }
}

int QuestionarioScreen::rigaCorrente() const {
    // By place, so that any control standing on a statement's row answers for it.
    QWidget* focus = focusWidget();
    if (!focus || !isAncestorOf(focus))
        return -1;
    while (focus->parentWidget() != this)
        focus = focus->parentWidget();
    const double middle = twipsGeometry(focus).center().y();
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r)
        if (middle >= rigaTop(r) && middle < rigaTop(r + 1))
            return r;
    return -1;
}

void QuestionarioScreen::keyPressEvent(QKeyEvent* event) {
    const int r = rigaCorrente();
    const bool vero = event->key() == Qt::Key_V;
    if (r < 0 || (!vero && event->key() != Qt::Key_F) ||
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        Screen::keyPressEvent(event);
        return;
    }
    // The answer the mouse would give by ticking the box, then on to the next statement.
    QCheckBox* box = vero ? check1_[r] : check2_[r];
    if (!box->isChecked())
        box->click();
    if (r + 1 < EsercizioQuestionario::Righe)
        (vero ? check1_[r + 1] : check2_[r + 1])->setFocus(Qt::TabFocusReason);
    else
        cmdrisult_->setFocus(Qt::TabFocusReason);
    event->accept();
}

void QuestionarioScreen::Check1_Click(int index) {
    if (check1_[index]->isChecked())
        check2_[index]->setChecked(false);
}

void QuestionarioScreen::Check2_Click(int index) {
    if (check2_[index]->isChecked())
        check1_[index]->setChecked(false);
}

void QuestionarioScreen::CMDRISULT_Click() {
    EsercizioQuestionario::Risposte risposte;
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        if (check1_[r]->isChecked())
            risposte[r] = true;
        else if (check2_[r]->isChecked())
            risposte[r] = false;
    }
    if (EsercizioQuestionario::senzaRisposta(risposte) > 0) {
        session_.dialogs.message("Non hai fornito TUTTE LE RISPOSTE.  Prima di continuare, "
                                 "controlla e completa le risposte.",
                                 Dialogs::Icon::Warning);
        return;
    }
    const auto esito = esercizio_.correggi(risposte);
    if (!esito)
        return;
    cmdarchivio_->setEnabled(true);
    cmdrisult_->setEnabled(false);

    const int giusti = esito->giusti();
    labGiusti_->setText(QString::number(giusti));
    labSbagli_->setText(QString::number(EsercizioQuestionario::Righe - giusti));
    lgiuconosc_->setText(QString::number(esito->giustiConoscenze));
    lsbconosc_->setText(QString::number(EsercizioQuestionario::Meta - esito->giustiConoscenze));
    lgiucomp_->setText(QString::number(esito->giustiComprensione));
    lsbcomp_->setText(QString::number(EsercizioQuestionario::Meta - esito->giustiComprensione));
    mostraTotali();
    // Show the pupil where the mistakes were.
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r)
        if (esito->sbagliate[r])
            coloraRiga(r, rosso());

    esercizio_.registra(session_.nomeAlunno, *esito);
}

void QuestionarioScreen::mostraTotali() {
    const EsercizioQuestionario::Totali& t = esercizio_.totali();
    ltotgiuconosc_->setText(QString::number(t.giustiConoscenze));
    ltotsbconosc_->setText(QString::number(t.suConoscenze));
    ltotgiucomp_->setText(QString::number(t.giustiComprensione));
    ltotsbcomp_->setText(QString::number(t.suComprensione));
    labgiustiTOT_->setText(QString::number(t.giusti()));
    labSBtot_->setText(QString::number(t.su()));
}

void QuestionarioScreen::coloraRiga(int r, const QColor& back) {
    setBase(text1_[r], back);
}

void QuestionarioScreen::svuotaAffermazioni() {
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        text1_[r]->clear();
        ascoltaRiga_[r]->setEnabled(false);
        check1_[r]->setAccessibleDescription(QString());
        check2_[r]->setAccessibleDescription(QString());
        coloraRiga(r, grigio());
    }
    text2_->clear();
    // The whole block of the last exercise goes with its statements, so its Totale row never
    // reads 0 under scores still shown.
    azzeraQuestoEsercizio();
}

void QuestionarioScreen::Cmdarchivio_Click() {
    svuotaAffermazioni();
    apriRisultati(navigator_, session_, ScreenId::Questionario);
    navigator_.hide(ScreenId::Questionario);
}

void QuestionarioScreen::Cmdtorno_Click() {
    torna(navigator_, ritorno(ScreenId::Questionario, session_.provenienza));
    navigator_.hide(ScreenId::Questionario);
}

void QuestionarioScreen::CmdMenu_Click() {
    for (int r = 0; r < EsercizioQuestionario::Righe; ++r) {
        check1_[r]->setChecked(false);
        check2_[r]->setChecked(false);
    }
    svuotaAffermazioni();
    // The statements are gone: scoring again needs a questionnaire loaded again.
    cmdrisult_->setEnabled(false);
    navigator_.show(ScreenId::Menu);
}

void QuestionarioScreen::Cmduscita_Click() {
    navigator_.end();
}
