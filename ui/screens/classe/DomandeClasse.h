// The class view's page of questions: every item the class answered, hardest first, with how
// well it separates the stronger pupils from the weaker; a double click lists who missed it.
#pragma once

#include "rules/classe/AnalisiDomande.h"
#include "rules/classe/Classe.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QTableView;
class QThread;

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
    ~DomandeClasse() override;

    // The class's answers; analysed again for the exercise chosen. A read under way is dropped.
    void setRisposte(RisposteClasse risposte);
    // Only these pupils' answers count, as the table shows them; analysed again when the page
    // is next shown.
    void setAlunni(QSet<QString> alunni);
    // Reads the answers on a thread of its own: a class's may be a million. What the read could
    // not do is said on the page.
    using Lettore = std::function<LetturaClasse()>;
    void leggi(Lettore lettore);
    bool staLeggendo() const { return lettura_ != nullptr; }
    // Waits for a read under way, so that what follows has its answers.
    void aspetta();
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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The columns fitted to the table's width.
    void dimensiona();
    // The read under way ended: its answers are shown, or dropped.
    void letta(bool mostra);

    QThread* lettura_ = nullptr;
    std::shared_ptr<LetturaClasse> esito_;
    QString errore_;
    RisposteClasse risposte_;
    std::optional<QSet<QString>> alunni_;
    bool daRifare_ = false;
    std::unique_ptr<AnalisiDomande> analisi_;
    ModelloDomande* modello_;
    QComboBox* esercizio_;
    QLabel* tipi_;
    QTableView* tabella_;
    // Compared with, never used: events reach the filter while the page is undone.
    QObject* areaTabella_ = nullptr;
    QLabel* titoloSbagliate_;
    QListWidget* sbagliate_;
};
