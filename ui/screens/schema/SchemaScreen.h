// The market economy schema: the protagonists in a dark box, the main cycle drawn step by step
// and each protagonist's panel with its text.
#pragma once

#include "app/Screen.h"
#include "rules/schema/Schema.h"

#include <array>

class CommandButton;
class Label;
class Navigator;
class Picture;
class QTimer;
class RichTextView;
class SchemaBox;
struct Session;

class SchemaScreen : public Screen {
    Q_OBJECT
public:
    SchemaScreen(Session& session, Navigator& navigator);

    void load() override;
    const Schema& schema() const { return schema_; }

public slots:
    void CmdTUTTO_Click();
    void CmdAVANTI_Click();
    void Cmd1_Click() { protagonista(0); }
    void Cmd2_Click() { protagonista(1); }
    void Cmd3_Click() { protagonista(2); }
    void Cmd4_Click() { protagonista(3); }
    void Cmd5_Click() { protagonista(4); }
    void Cmd6_Click() { protagonista(5); }
    void Cmd7_Click() { protagonista(6); }
    void Cmd8_Click() { protagonista(7); }
    void Timer1_Timer();
    void Cmdverifica_Click();
    void Command1_Click();
    void Cmdesco_Click();

private:
    void protagonista(int index);
    // Shows the schema's state on the controls.
    void mostra();
    // The schema's current step in words, for assistive technology.
    QString descrizione() const;

    Session& session_;
    Navigator& navigator_;
    Schema schema_;
    SchemaBox* picture1_;
    std::array<CommandButton*, Schema::Protagonisti> cmd_{};
    std::array<Picture*, Schema::Frecce> image_{};
    std::array<Label*, Schema::Etichette> label_{};
    RichTextView* richTextBox1_;
    CommandButton* cmdTutto_;
    CommandButton* cmdAvanti_;
    QTimer* timer1_;
    int shownRevision_ = -1;
    int shownText_ = -1;
};
