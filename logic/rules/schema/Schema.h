// The market schema's rules: the flows between the protagonists, computed as data from the
// buttons' geometry (runs of points with a colour and a pen width, arrows with a picture and a
// place), the main cycle step by step, the protagonists' panels and the lock of their buttons.
// The screen only shows this state.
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

    // The step labels of the right column, in their order: Label1 to Label5, Label7, Label8.
    enum Etichetta { L1, L2, L3, L4, L5, L7, L8, Etichette };

    static constexpr int Protagonisti = 8;
    static constexpr int Passi = 9; // of the main cycle
    static constexpr int Frecce = 9;
    // The buttons Cmd1 to Cmd8 as laid out in the box (twips, the box's own coordinates).
    static const std::array<QRectF, Protagonisti>& layout();
    // Where Image1 to Image9 wait while hidden.
    static QPointF parcheggio(int image);
    // The rich text of each protagonist button.
    static QString testo(int protagonist);
    // The label that step 1 to Passi of the main cycle writes.
    static Etichetta etichettaDelPasso(int passo);

    // The geometry of Cmd1 to Cmd8, read when a flow is drawn.
    explicit Schema(const std::array<QRectF, Protagonisti>& buttons = layout());
    void setButtons(const std::array<QRectF, Protagonisti>& buttons) { b_ = buttons; }

    // Handlers.
    void prepara();
    void CmdTUTTO_Click();
    void CmdAVANTI_Click();
    void Cmd_Click(int index); // 0 for Cmd1 ... 7 for Cmd8
    void Timer1_Timer();

    // The ten steps; each sets its pen, draws its flows, shows its arrows and sets its label.
    void auno();
    void bdue();
    void ctre();
    void dquattro();
    void ecinque();
    void fsei();
    void gsette();
    void hotto();
    void inove();
    void ldieci();
    // Resets the box for a protagonist's panel.
    void Preparatutto();

    // What there is to show.
    const QList<Run>& runs() const { return runs_; }
    const std::array<Arrow, Frecce>& arrows() const { return arrows_; }
    QString etichetta(Etichetta e) const { return labels_[e]; }
    int passo() const { return passo_; }
    int pen() const { return pen_; }
    bool tuttoEnabled() const { return tuttoEnabled_; }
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
    void flussoInove(char flow);
    void flussoLdieci(char flow);
    void secondoHotto(int image);
    void flussoStato(int flow); // S1 to S6

private:
    // B is the protagonist button number 1 to 8, as the layout names them.
    double L(int b) const { return b_[b - 1].left(); }
    double T(int b) const { return b_[b - 1].top(); }
    double W(int b) const { return b_[b - 1].width(); }
    double H(int b) const { return b_[b - 1].height(); }
    double R(int b) const { return L(b) + W(b); }
    double D(int b) const { return T(b) + H(b); }
    double MX(int b) const { return L(b) + W(b) / 2; }
    double MY(int b) const { return T(b) + H(b) / 2; }

    // One coordinate fixed, the other from `from` by 1 twip towards `to` while not past it.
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
    bool tuttoEnabled_ = true;
    bool avantiEnabled_ = false;
    bool richTextVisible_ = false;
    int richText_ = -1;
    bool protagonistsEnabled_ = true;
    bool timerEnabled_ = false;
    int revision_ = 0;
};
