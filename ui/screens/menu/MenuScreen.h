// Main menu: the hub that leads to the lessons, the exercises, the schema and the results.
#pragma once

#include "app/Screen.h"
#include "app/ScreenId.h"

#include <array>

class CommandButton;
class Label;
class Navigator;
class Picture;
class QListWidget;
class QListWidgetItem;
class Shape;
struct Session;

class MenuScreen : public Screen {
    Q_OBJECT
public:
    struct Lesson {
        const char* caption;
        // The page it opens, 1 to 19.
        qint16 pagina;
        int top;
    };
    // The lesson list, by element; from top to bottom they stand 0, 1, 2, 8, 3, 4, 5, 6, 7.
    static const std::array<Lesson, 9> Lessons;

    static QColor labschemiRest() { return QColor(0, 0, 128); }

    MenuScreen(Session& session, Navigator& navigator);

    void load() override;
    void pointerOverBackground() override;
    void pointerOverControl(QWidget* control) override;

    // Credit text written downwards, one character per line, an empty line between words.
    static QString verticale(const QString& text);

public slots:
    void Label1_Click(int index);
    void Cmdquestionari_Click();
    void CmdInterpreta_Click();
    void Cmdclassificare_Click();
    void Labmercato_Click();
    void Labschemi_Click();
    void Cmdarchivio_Click();
    void LabEsco_Click();
    void LabNOMI_Click();
    void List1_Click(QListWidgetItem* item);

private:
    // Hands over to an exercise or the results; nothing happens while it does not exist.
    void apri(ScreenId target, bool setTag);
    void resetParziale();

    Session& session_;
    Navigator& navigator_;
    std::array<Label*, 9> label1_{};
    CommandButton* cmdquestionari_;
    CommandButton* cmdInterpreta_;
    CommandButton* cmdclassificare_;
    CommandButton* cmdarchivio_;
    Label* labschemi_;
    Label* labmercato_;
    Label* labEsco_;
    Label* labNomi_;
    Shape* shape1_;
    Shape* shape2_;
    Picture* image1_;
    Label* label3_;
    Label* label4_;
    QListWidget* list1_;
};
