// The results screen's view of a pupil's progress: a small chart of one exercise's attempts over
// time and the level of each topic in words.
#pragma once

#include "rules/progressi/Progressi.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QTableWidget;

// The scores of one exercise's attempts in time order, painted; its accessible description says
// every point in words.
class GraficoTentativi : public QWidget {
    Q_OBJECT
public:
    // At most this many attempts are drawn: the latest.
    static constexpr int PuntiMassimi = 30;

    explicit GraficoTentativi(QWidget* parent = nullptr);

    void setSerie(const SerieTentativi& serie);
    const SerieTentativi& serie() const { return serie_; }
    // The chart read aloud: the exercise, then each attempt's day, time and score.
    QString descrizione() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Punto> disegnati() const;

    SerieTentativi serie_;
};

class ProgressiAlunno : public QFrame {
    Q_OBJECT
public:
    explicit ProgressiAlunno(QWidget* parent = nullptr);

    // Shows nome's progress, the chart on the exercise last attempted; soloQui says that it
    // comes from this computer alone.
    void mostra(const QString& nome, const Progressi::Quadro& quadro, bool soloQui = false);
    void svuota();

    // The exercise the chart shows; empty when there is none.
    QString esercizio() const;
    void scegliEsercizio(int indice);
    // What the keyboard reaches in the panel, in order.
    QList<QWidget*> controlli() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void riepiloga();
    void adattaRighe();

    QList<SerieTentativi> serie_;
    QLabel* titolo_;
    QComboBox* esercizi_;
    GraficoTentativi* grafico_;
    QLabel* riepilogo_;
    QTableWidget* livelli_;
};
