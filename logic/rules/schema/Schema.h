// The market schema's rules: the flows between the protagonists, computed as data from the
// protagonists' rectangles the screen lays out (runs of points with a colour and a pen width,
// arrows with a picture and a place), the main cycle step by step, the protagonists' panels and the
// lock of their buttons. The screen only shows this state.
#pragma once

#include "rules/Rgb.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>

class Schema {
public:
    // A thick line drawn point by point: every point is a dot `pen` pixels wide.
    struct Run {
        Rgb colour = 0;
        int pen = 1;
        QList<QPointF> points;
    };
    struct Arrow {
        bool visible = false;
        QString picture;
        QPointF position;
    };

    // The texts of the main cycle's steps, each shown in its own place beside the box.
    enum Etichetta { Salari, Acquisti, Produzione, Vendita, Profitto, Risparmio, Tasse, Etichette };

    // The protagonists, in the order of their panels: the entrepreneurs, materials, employees,
    // goods, market, finance, State and consumers.
    static constexpr int Protagonisti = 8;
    static constexpr int Passi = 9; // of the main cycle
    static constexpr int Frecce = 9;
    // The rich text of each protagonist.
    static QString testo(int protagonist);
    // The text that step 1 to Passi of the main cycle writes.
    static Etichetta etichettaDelPasso(int passo);

    // The protagonists' rectangles in the box, which the flows start and end at.
    explicit Schema(const std::array<QRectF, Protagonisti>& protagonisti);

    void prepara();
    // Clears the box for the main cycle, which Avanti then draws a step at a time.
    void iniziaCiclo();
    void avanti();
    // Draws a protagonist's flows (0 to Protagonisti - 1) beside its text, and locks the
    // protagonists until they are unlocked.
    void scegliProtagonista(int index);
    void sbloccaProtagonisti();

    // The ten steps; each sets its pen, draws its flows, shows its arrows and sets its text.
    void passoSalari();
    void passoAcquisti();
    void passoProduzione();
    // Production told by its machines and materials; the main cycle leaves it out.
    void passoMacchinari();
    void passoVendita();
    void passoProfitto();
    void passoRisparmio();
    void passoPrestiti();
    void passoTasse();
    void passoServizi();

    // What there is to show.
    const QList<Run>& runs() const { return runs_; }
    const std::array<Arrow, Frecce>& arrows() const { return arrows_; }
    QString etichetta(Etichetta e) const { return labels_[e]; }
    int passo() const { return passo_; }
    int pen() const { return pen_; }
    bool cicloEnabled() const { return cicloEnabled_; }
    bool avantiEnabled() const { return avantiEnabled_; }
    bool richTextVisible() const { return richTextVisible_; }
    // The protagonist whose text the rich-text box shows, -1 before any.
    int richTextProtagonist() const { return richText_; }
    bool protagonistsEnabled() const { return protagonistsEnabled_; }
    bool timerEnabled() const { return timerEnabled_; }
    // Bumped whenever the drawings change, so a view can tell when to repaint.
    int revision() const { return revision_; }

    // The single flows, for the panels that repeat them: each keeps its step's colour and
    // geometry and takes the current pen.
    void flussoTasse(char flow);
    void flussoServizi(char flow);
    void flussoInvestimenti(int image);
    void flussoStato(int flow); // S1 to S6

private:
    // Clears the box for a protagonist's panel.
    void preparaPannello();
    // b is the protagonist's number, 1 to Protagonisti.
    double L(int b) const { return b_[b - 1].left(); }
    double T(int b) const { return b_[b - 1].top(); }
    double W(int b) const { return b_[b - 1].width(); }
    double H(int b) const { return b_[b - 1].height(); }
    double R(int b) const { return L(b) + W(b); }
    double D(int b) const { return T(b) + H(b); }
    double MX(int b) const { return L(b) + W(b) / 2; }
    double MY(int b) const { return T(b) + H(b) / 2; }

    // One coordinate fixed, the other from `from` by one unit of the diagram towards `to` while not
    // past it.
    void orizzontale(double y, double from, double to, Rgb colour);
    void verticale(double x, double from, double to, Rgb colour);
    // n steps of (dx, dy) from the start; the start itself is not set.
    void obliqua(QPointF start, int n, double dx, double dy, Rgb colour);
    void freccia(int image, const char* picture, double left, double top);
    void pulisci();
    void setEtichetta(Etichetta e, const char* text);

    std::array<QRectF, Protagonisti> b_;
    QList<Run> runs_;
    std::array<Arrow, Frecce> arrows_{};
    std::array<QString, Etichette> labels_{};
    int passo_ = 0;
    int pen_ = 1;
    bool cicloEnabled_ = true;
    bool avantiEnabled_ = false;
    bool richTextVisible_ = false;
    int richText_ = -1;
    bool protagonistsEnabled_ = true;
    bool timerEnabled_ = false;
    int revision_ = 0;
};
