// The class view's page of questions: every item the class answered, hardest first, with how
// well it separates the stronger pupils from the weaker; a double click lists who missed it.
#pragma once

#include "rules/classe/AnalisiDomande.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QTableView;

class ModelloDomande final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonna { Domanda, Esercizio, Tipo, Risposte, Giuste, Discriminazione, Errore, Nota };
    static constexpr int Colonne = Nota + 1;

    using QAbstractTableModel::QAbstractTableModel;
    void setAnalisi(const AnalisiDomande* analisi);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const AnalisiDomande* analisi_ = nullptr;
    QStringList esercizi_ = domande::esercizi();
};

class DomandeClasse final : public QWidget {
    Q_OBJECT
public:
    explicit DomandeClasse(QWidget* parent = nullptr);

    // The class's answers; analysed again for the exercise chosen.
    void setRisposte(RisposteClasse risposte);
    const AnalisiDomande& analisi() const { return *analisi_; }
    // The hardest items of every exercise, for the report.
    QList<AnalisiVoce> piuDifficili(int quante) const;
    // The items for the class's spreadsheet, every exercise.
    QByteArray csv() const;
    // The type the teacher reads, and the columns fitted to the page.
    void adatta(const QFont& testo);

public slots:
    void filtra(int esercizio);
    void mostraSbagliate(int riga);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    RisposteClasse risposte_;
    std::unique_ptr<AnalisiDomande> analisi_;
    ModelloDomande* modello_;
    QComboBox* esercizio_;
    QLabel* tipi_;
    QTableView* tabella_;
    QLabel* titoloSbagliate_;
    QListWidget* sbagliate_;
};
