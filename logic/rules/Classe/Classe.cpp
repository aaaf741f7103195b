/*
 * Reads a results archive into raw rows, then merges those rows into one entry per student with
 * one cell per exercise group. leggiFile checks the file header, then reads every row through a
 * read-only connection with a unique name, and returns either all rows or none. A Classe is then
 * used through lists of row indices: filtra picks indices by name, ordina sorts them, and
 * riepilogo averages one group over them. Column numbers follow the order of GruppiEsercizi.
 */
#include "rules/Classe/Classe.h"

#include "archive/SqliteArchive.h"
#include "data/GruppiEsercizi.h"
#include "data/Testo.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>

namespace {

// Each group takes four consecutive fields from PrimoCampoGruppi: two counts, the percentage and
// the date. For example, group 2 reads PrimoCampoGruppi+8 to +11.
CellaClasse cella(const StudentRow& row, int gruppo) {
    const int first = PrimoCampoGruppi + 4 * gruppo;
    CellaClasse c;
    const QVariant percent = row.at(first + 2);
    const QVariant date = row.at(first + 3);
    // The archive hands out dates; an export file holds their text.
    c.data = date.typeId() == QMetaType::QDate
                 ? date.toDate()
                 : QDate::fromString(date.toString().left(10), Qt::ISODate);
    // A stored percentage or a date that parses makes the cell done, even with a percentage of 0;
    // null counts read as 0.
    c.fatto = !percent.isNull() || c.data.isValid();
    c.giusti = row.at(first).toInt();
    c.sbagli = row.at(first + 1).toInt();
    c.percentuale = percent.toInt();
    return c;
}

QString nonLeggibile(const QString& path) {
    return QStringLiteral("Il file \"%1\" non è un archivio dei risultati né un file di "
                          "esportazione, oppure è danneggiato. Il file non è stato modificato.")
        .arg(QFileInfo(path).fileName());
}

// The engine's own format in rollback-journal mode: a file in write-ahead mode would make even a
// read-only open want files beside it.
bool intestazioneValida(const QString& path) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    // A file shorter than the 100-byte header is rejected. Bytes 18 and 19 are the SQLite write
    // and read format versions, and 1 is the rollback-journal value.
    const QByteArray header = f.read(100);
    return header.size() == 100 && header.startsWith(QByteArray("SQLite format 3\0", 16)) &&
           header[18] == 1 && header[19] == 1;
}

} // namespace

// For example, 80 is Buona, 79 is Media and 49 is Debole; negative values are also Debole.
Fascia fascia(int percentuale) {
    if (percentuale >= 80)
        return Fascia::Buona;
    if (percentuale >= 50)
        return Fascia::Media;
    return Fascia::Debole;
}

LetturaClasse Classe::leggiFile(const QString& path) {
    LetturaClasse out;
    if (!QFileInfo::exists(path)) {
        out.errore = QStringLiteral("Il file \"%1\" non esiste.").arg(path);
        return out;
    }
    if (!intestazioneValida(path)) {
        out.errore = nonLeggibile(path);
        return out;
    }
    // A unique connection name keeps this read apart from any other connection. The queries and
    // the database are closed inside the block, so nothing still uses the connection when
    // removeDatabase runs.
    const QString connection = "classe-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery kind(db);
        // tabzantoria must be a real table, not a view, and it must pass hasResultsTable; if open
        // fails, the rest of the check is skipped.
        const bool table = db.open() &&
                           kind.exec("SELECT type FROM sqlite_schema WHERE name = 'tabzantoria'") &&
                           kind.next() && kind.value(0).toString() == "table" &&
                           SqliteArchive::hasResultsTable(db);
        // Columns are quoted because names such as prefix% need it. They are listed in fieldNames
        // order, so value i lines up with field position i.
        QStringList columns;
        for (const QString& f : ResultsArchive::fieldNames())
            columns << '"' + f + '"';
        QSqlQuery all(db);
        all.setForwardOnly(true);
        // ORDER BY rowid keeps the order in which rows were stored, and the constructor depends on
        // it so that a later row wins a tie.
        if (table && all.exec(QStringLiteral("SELECT %1 FROM tabzantoria ORDER BY rowid")
                                  .arg(columns.join(", ")))) {
            while (all.next()) {
                StudentRow row;
                row.values.reserve(ResultsArchive::FieldCount);
                for (int i = 0; i < ResultsArchive::FieldCount; ++i)
                    row.values << all.value(i);
                out.righe << row;
            }
        }
        // An error in the middle of the read also counts as unreadable, and any rows already read
        // are dropped below.
        if (!table || all.lastError().isValid())
            out.errore = nonLeggibile(path);
        all.finish();
        kind.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (!out.ok())
        out.righe.clear();
    return out;
}

// Rows whose names match exactly, case included, become one student, kept at the place where the
// name first appears.
Classe::Classe(const QList<StudentRow>& righe) {
    QHash<QString, int> seen;
    seen.reserve(righe.size());
    alunni_.reserve(righe.size());
    for (const StudentRow& row : righe) {
        const QString nome = row.at(0).toString();
        const auto found = seen.constFind(nome);
        if (found == seen.cend()) {
            AlunnoClasse a;
            a.nome = nome;
            a.celle.reserve(colonne());
            for (int g = 0; g < colonne(); ++g)
                a.celle << cella(row, g);
            seen.insert(nome, int(alunni_.size()));
            alunni_ << std::move(a);
            continue;
        }
        AlunnoClasse& a = alunni_[*found];
        // A cell that is not done never replaces the kept one. A done cell replaces the kept one
        // when the kept one is not done or when the new date is not earlier.
        for (int g = 0; g < colonne(); ++g) {
            const CellaClasse c = cella(row, g);
            const CellaClasse& kept = a.celle.at(g);
            // On the same date the later row wins: it was merged later.
            if (c.fatto && (!kept.fatto || !(c.data < kept.data)))
                a.celle[g] = c;
        }
    }
}

int Classe::colonne() {
    return int(GruppiEsercizi.size());
}

QString Classe::intestazione(int colonna) {
    return testo(GruppiEsercizi.at(std::size_t(colonna)).rigaStampa);
}

// An empty or all-space filter matches every student. The result lists indices into alunni_ in
// stored order.
QList<int> Classe::filtra(const QString& filtro) const {
    const QString wanted = filtro.trimmed();
    QList<int> rows;
    for (int i = 0; i < alunni_.size(); ++i)
        if (alunni_.at(i).nome.contains(wanted, Qt::CaseInsensitive))
            rows << i;
    return rows;
}

void Classe::ordina(QList<int>& righe, int colonna, Qt::SortOrder ordine) const {
    const bool up = ordine == Qt::AscendingOrder;
    // A negative column sorts by name with Italian collation, ignoring case; the stable sort keeps
    // file order among equal names.
    if (colonna < 0) {
        QCollator collator(QLocale(QLocale::Italian, QLocale::Italy));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(righe.begin(), righe.end(), [&](int a, int b) {
            const int c = collator.compare(alunni_.at(a).nome, alunni_.at(b).nome);
            return up ? c < 0 : c > 0;
        });
        return;
    }
    // In both directions, done cells come before cells that are not done. Only done cells are
    // ordered by percentage, and cells that are not done keep their relative order.
    std::stable_sort(righe.begin(), righe.end(), [&](int a, int b) {
        const CellaClasse& x = alunni_.at(a).celle.at(colonna);
        const CellaClasse& y = alunni_.at(b).celle.at(colonna);
        if (x.fatto != y.fatto)
            return x.fatto;
        if (!x.fatto)
            return false;
        return up ? x.percentuale < y.percentuale : x.percentuale > y.percentuale;
    });
}

RiepilogoColonna Classe::riepilogo(int colonna, const QList<int>& righe) const {
    RiepilogoColonna r;
    qint64 sum = 0;
    for (int i : righe) {
        const CellaClasse& c = alunni_.at(i).celle.at(colonna);
        if (c.fatto) {
            ++r.alunni;
            sum += c.percentuale;
        }
    }
    // The average is rounded half up as (2·sum + n) / 2n. For example, 67 and 68 give (270 + 2) /
    // 4 = 68.
    if (r.alunni > 0)
        r.media = int((sum * 2 + r.alunni) / (2 * r.alunni));
    return r;
}
