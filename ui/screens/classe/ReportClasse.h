// The class report, printed or saved as PDF: landscape pages with the class's name and the date
// at the top and the page number at the foot; the table split across pages with its header
// repeated; then the charts.
#pragma once

#include "rules/classe/AnalisiDomande.h"
#include "rules/classe/Classe.h"
#include "screens/risultati/Stampa.h"

#include <QDate>

#include <functional>

class QPainter;
class QTextStream;

class ReportClasse final : public Documento {
public:
    // righe: the pupils in the order the teacher chose; nomeClasse may be empty.
    ReportClasse(Classe classe, QList<int> righe, QString nomeClasse, QDate data);

    QString nome() const override;
    QPageLayout::Orientation orientamento() const override { return QPageLayout::Landscape; }
    bool disegna(QPagedPaintDevice& device) const override;
    const QList<int>& righe() const { return righe_; }
    // Every exercise's distribution, on one scale so that the charts compare at a glance.
    QList<ChartData> istogrammi() const;
    static constexpr int Domande = 10;
    // The class's hardest items, hardest first: a page of their own when there are any.
    void setDomande(QList<AnalisiVoce> domande) { domande_ = std::move(domande); }
    const QList<AnalisiVoce>& domande() const { return domande_; }

    // A class's name as its file suggests it: the folder a teacher named for the class.
    static QString nomeDaFile(const QString& path);

private:
    // Ten rows of wrapped text fit one landscape page.
    void disegnaDomande(QPainter& p, const QSizeF& pagina, qreal dpi,
                        const std::function<void()>& nuovaPagina) const;

    Classe classe_;
    QList<int> righe_;
    QString nomeClasse_;
    QDate data_;
    QList<AnalisiVoce> domande_;
};

// Whether two names reach one file (device and inode), through links of either kind.
bool stessoFile(const QString& a, const QString& b);

// `zantoria --report-classe FILE --pdf OUT.pdf [--classe NOME]`: writes the report of an archive
// or export file. FILE may be a folder, then --classe picks the class's file in it: a disk's
// <classe>/exportzantoria.sqlite, or else this computer's <anno>/<classe>/dbzantoria.sqlite of
// the school year of today or of --anno. Returns the exit code; what went wrong is written to
// errori in Italian.
int reportClasseDaRigaDiComando(const QStringList& argomenti, QDate oggi, QTextStream& errori);
