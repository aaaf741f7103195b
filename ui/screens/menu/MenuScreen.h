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
    };
    // The lesson list, by element; from top to bottom they stand 0, 1, 2, 8, 3, 4, 5, 6, 7.
    static const std::array<Lesson, 9> Lessons;

    MenuScreen(Session& session, Navigator& navigator);

    void load() override;
    void pointerOverBackground() override;
    void pointerOverControl(QWidget* control) override;

    // Credit text written downwards, one character per line, an empty line between words.
    static QString verticale(const QString& text);

public slots:
    // The lesson of element index of Lessons.
    void apriLezione(int index);
    void apriQuestionari();
    void apriStatistiche();
    void apriSettori();
    void apriProtagonisti();
    void apriSchema();
    void apriArchivio();
    void esci();
    // The names in the archive, listed over the picture.
    void mostraNomi();
    // The list's first row hides it again; a name does nothing.
    void nascondiNomi(QListWidgetItem* item);

private:
    void aggiungiLezioni();
    void aggiungiMercato();
    // Hands over to an exercise or the results; nothing happens while it does not exist.
    void apri(ScreenId target, bool setTag);
    void resetParziale();

    Session& session_;
    Navigator& navigator_;
    std::array<Label*, 9> lezioni_{};
    CommandButton* questionari_;
    CommandButton* statistiche_;
    CommandButton* settori_;
    CommandButton* archivio_;
    Label* schema_;
    Label* protagonisti_;
    Label* esci_;
    Label* elencoNomi_;
    Shape* corniceSchema_;
    Shape* corniceLezioni_;
    Picture* immagineMercato_;
    Label* titolo_;
    Label* motto_;
    QListWidget* nomiArchivio_;
};
