// The market economy schema: the protagonists in a dark box, the main cycle drawn step by step
// and each protagonist's panel with its text.
#pragma once

#include "app/Screen.h"
#include "rules/schema/Schema.h"
#include "screens/Handover.h"

#include <array>

class CommandButton;
class Label;
class Navigator;
class Picture;
class QTimer;
class RichTextView;
class SchemaBox;
struct Session;

class SchemaScreen : public Screen, public VistaSchema {
    Q_OBJECT
public:
    SchemaScreen(Session& session, Navigator& navigator);

    void load() override;
    const Schema& schema() const { return schema_; }
    void mostraTesto(int protagonista, const QString& passaggio) override;
    // The passage of the text on show that a review highlighted, empty when none is.
    QString passaggioSegnato() const;

public slots:
    void iniziaCiclo();
    void avanti();
    void scegliProtagonista(int index);
    // The protagonists answer clicks again, a while after one was chosen.
    void sbloccaProtagonisti();
    // On to the protagonists exercise, which proves the pupil understood.
    void verifica();
    void tornaAlMenu();
    void esci();

private:
    // Shows the schema's state on the controls.
    void mostra();
    // The schema's current step in words, for assistive technology.
    QString descrizione() const;

    Session& session_;
    Navigator& navigator_;
    Schema schema_;
    SchemaBox* riquadro_;
    std::array<CommandButton*, Schema::Protagonisti> protagonisti_{};
    std::array<Picture*, Schema::Frecce> frecce_{};
    std::array<Label*, Schema::Etichette> etichette_{};
    RichTextView* testo_;
    CommandButton* cicloPrincipale_;
    CommandButton* avanti_;
    QTimer* sblocco_;
    int shownRevision_ = -1;
    int shownText_ = -1;
};
