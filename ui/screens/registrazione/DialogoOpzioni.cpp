/*
 * Builds the options dialog from a pupil's saved PreferenzeAlunno, and hands back the edited
 * choices through scelte() once the caller has run it. The read-aloud box follows the voice's
 * state. offriAscolta() runs once at construction and again on each disponibilita signal: it
 * disables the box while the voice is Assente and restores the saved choice when the voice comes
 * back. ascoltaSalvato_ keeps the saved read-aloud value, so a box disabled for lack of a voice
 * never overwrites it.
 */
#include "screens/registrazione/DialogoOpzioni.h"

#include "services/Voce.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DialogoOpzioni::DialogoOpzioni(const QString& nome, const PreferenzeAlunno& preferenze, Voce* voce,
                               QWidget* parent)
    : QDialog(parent)
    , voce_(voce)
    , ascoltaSalvato_(preferenze.ascolta) {
    setObjectName("dialogoOpzioni");
    setWindowTitle(QStringLiteral("Opzioni per %1").arg(nome));
    auto* layout = new QVBoxLayout(this);

    auto* intro = new QLabel(QStringLiteral("Le scelte valgono per <b>%1</b> ogni volta che si "
                                            "registra con questo nome.")
                                 .arg(nome.toHtmlEscaped()),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    ascolta_ =
        new QCheckBox(QStringLiteral("🔊 Lettura ad alta voce dei testi (pulsante Ascolta)"), this);
    ascolta_->setObjectName("ascolta");
    ascolta_->setChecked(preferenze.ascolta);
    // Connected before avvia(), so any answer that avvia() produces reaches offriAscolta; with a
    // null voce the box is treated as having no voice.
    if (voce_) {
        connect(voce_, &Voce::disponibilita, this, &DialogoOpzioni::offriAscolta);
        if (voce_->stato() == Voce::Stato::Assente)
            voce_->avvia();
    }
    // Sets the box's starting state from the voice's current answer.
    offriAscolta();
    layout->addWidget(ascolta_);

    auto* gruppo = new QGroupBox(QStringLiteral("Tempo disteso negli esercizi a tempo"), this);
    auto* righe = new QVBoxLayout(gruppo);
    const std::array<QString, 4> voci{
        QStringLiteral("Tempo normale"), QStringLiteral("Una volta e mezza (1,5×)"),
        QStringLiteral("Il doppio del tempo (2×)"), QStringLiteral("Senza limite di tempo")};
    // The button's place is TempoDisteso's value: a saved tempo of 2 ticks "Il doppio del tempo
    // (2×)". A value outside 0..3 leaves no button ticked.
    for (int i = 0; i < 4; ++i) {
        tempo_[i] = new QRadioButton(voci[i], gruppo);
        tempo_[i]->setObjectName(QStringLiteral("tempo%1").arg(i));
        tempo_[i]->setChecked(int(preferenze.tempo) == i);
        righe->addWidget(tempo_[i]);
    }
    layout->addWidget(gruppo);

    leggibile_ = new QCheckBox(QStringLiteral("Carattere ad alta leggibilità"), this);
    leggibile_->setObjectName("leggibile");
    leggibile_->setChecked(preferenze.altaLeggibilita);
    layout->addWidget(leggibile_);
    grande_ = new QCheckBox(QStringLiteral("Testo più grande"), this);
    grande_->setObjectName("grande");
    grande_->setChecked(preferenze.testoGrande);
    layout->addWidget(grande_);

    auto* pulsanti = new QDialogButtonBox(this);
    auto* salva = pulsanti->addButton(QStringLiteral("Salva"), QDialogButtonBox::AcceptRole);
    salva->setObjectName("salva");
    // As the default button, Enter in the dialog saves.
    salva->setDefault(true);
    pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole)
        ->setObjectName("annulla");
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(pulsanti);
}

void DialogoOpzioni::offriAscolta() {
    const Voce::Stato stato = voce_ ? voce_->stato() : Voce::Stato::Assente;
    // Three cases. With no voice, the box is unticked, disabled and explained by its tooltip. A
    // voice arriving while the box is disabled brings back the saved value, not the unticked one
    // shown. A voice present while the box is already enabled keeps whatever the user ticked.
    const bool offerta = stato != Voce::Stato::Assente;
    if (!offerta)
        ascolta_->setChecked(false);
    else if (!ascolta_->isEnabled())
        ascolta_->setChecked(ascoltaSalvato_);
    ascolta_->setEnabled(offerta);
    ascolta_->setToolTip(offerta ? QString()
                                 : QStringLiteral("Su questo computer non c'è una voce italiana."));
}

PreferenzeAlunno DialogoOpzioni::scelte() const {
    PreferenzeAlunno p;
    // A disabled box returns the saved value, so a missing voice never erases the preference:
    // saved true with no voice shows unticked but still gives true.
    p.ascolta = ascolta_->isEnabled() ? ascolta_->isChecked() : ascoltaSalvato_;
    // With no button ticked, p.tempo keeps the value PreferenzeAlunno starts with.
    for (int i = 0; i < 4; ++i)
        if (tempo_[i]->isChecked())
            p.tempo = TempoDisteso(i);
    p.altaLeggibilita = leggibile_->isChecked();
    p.testoGrande = grande_->isChecked();
    return p;
}
