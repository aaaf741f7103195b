/*
 * Builds the class table from a results file. leggiFile checks the path, the files beside it and
 * the engine's header. leggiRighe then opens the file, refuses anything past the caps, and reads
 * every row of tabzantoria plus any per-item answers; a file in write-ahead mode is first copied
 * to a temporary folder. The constructor folds those rows into one AlunnoClasse per name, with one
 * CellaClasse per exercise group, keeping the newest done result of each group. Later calls take
 * lists of pupil indices, such as those filtra returns and ordina reorders, to sum columns, count
 * percentages by tenths, average questionnaire parts, build charts and write a CSV table.
 */
#include "rules/classe/Classe.h"

#include "archive/CsvCell.h"
#include "archive/Export.h"
#include "archive/ExportFile.h"
#include "archive/SqliteStatement.h"
#include "data/BancaDomande.h"
#include "data/GruppiEsercizi.h"
#include "data/Testo.h"
#include "services/Log.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>

namespace {

// Each group takes four fields from PrimoCampoGruppi on: right, wrong, percentage and date, so
// group 2 starts at PrimoCampoGruppi + 8.
CellaClasse cella(const ArchiveRow& row, int gruppo) {
    const int first = PrimoCampoGruppi + 4 * gruppo;
    CellaClasse c;
    const QVariant percent = row.at(first + 2);
    const QVariant date = row.at(first + 3);
    // The archive hands out dates; an export file holds their text.
    c.data = date.typeId() == QMetaType::QDate
                 ? date.toDate()
                 : QDate::fromString(date.toString().left(10), Qt::ISODate);
    // A group counts as done when it has a percentage or a readable date; an empty percentage then
    // reads as 0 below.
    c.fatto = !percent.isNull() || c.data.isValid();
    c.giusti = row.at(first).toInt();
    c.sbagli = row.at(first + 1).toInt();
    c.percentuale = percent.toInt();
    return c;
}

// The message for a file that is neither a results file nor an export file; it names only the
// file, not its folder.
QString nonLeggibile(const QString& path) {
    return QStringLiteral("Il file \"%1\" non è un archivio dei risultati né un file di "
                          "esportazione, oppure è danneggiato. Il file non è stato modificato.")
        .arg(QFileInfo(path).fileName());
}

// Statements of each kind in a questionnaire: the first half on knowledge, the second on
// comprehension.
constexpr int AffermazioniPerTipo =
    int(std::tuple_size_v<decltype(Questionario::affermazioni)>) / 2;

// How the header says the engine keeps its journal; Nessuno also stands for a file that is not in
// the engine's format at all.
enum class Giornale { Nessuno, Rollback, Wal };

// The engine's own format, and how it keeps its journal. Only a regular file is opened: a pipe
// would wait for a writer for ever.
Giornale giornale(const QString& path) {
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return Giornale::Nessuno;
    // A file shorter than the 100-byte header, or starting with any other magic text, is not the
    // engine's.
    const QByteArray header = f.read(100);
    if (header.size() != 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return Giornale::Nessuno;
    // Bytes 18 and 19 of the header are the write and read format versions: both 1 is the rollback
    // journal, both 2 is write-ahead logging, and a mixed pair is refused like a foreign file.
    if (header[18] == 1 && header[19] == 1)
        return Giornale::Rollback;
    if (header[18] == 2 && header[19] == 2)
        return Giornale::Wal;
    return Giornale::Nessuno;
}

// The engine opens the files beside an archive by their names; one that is a pipe or a device
// would block the read, so the first such name is returned to refuse the file.
QString accantoNonNormale(const QString& path) {
    for (const char* suffisso : {"-wal", "-shm", "-journal"}) {
        const QByteArray accanto = ExportFile::native(path + QLatin1String(suffisso));
        struct stat link {};
        // A name that does not exist is skipped; lstat sees a link itself, so a link to nowhere is
        // not skipped here but caught by stat below.
        if (::lstat(accanto.constData(), &link) != 0)
            continue;
        struct stat target {};
        // stat follows links, so a link to a regular file passes, while a link to nowhere, a pipe
        // or a device returns the name that refuses the file.
        if (::stat(accanto.constData(), &target) != 0 || !S_ISREG(target.st_mode))
            return QFileInfo(path + QLatin1String(suffisso)).fileName();
    }
    return {};
}

// perche carries %1 for the file name; callers that fill other placeholders first pass "%1" back
// as its own argument, so the slot survives to here.
QString rifiuto(const QString& perche, const QString& path) {
    return perche.arg(QFileInfo(path).fileName()) +
           QStringLiteral(" Il file non è stato modificato.");
}

// Whether the file has the table with these columns, whatever else it has.
bool haColonne(sqlite3* db, const char* tabella, const QStringList& colonne) {
    // A table that does not exist gives no rows, so the check fails unless colonne is empty; an
    // error while stepping also counts as missing.
    SqliteStatement info(db, "SELECT name FROM pragma_table_info(?1)");
    info.bind(1, QString::fromLatin1(tabella));
    QStringList trovate;
    while (info.next())
        trovate << info.text(0);
    return !info.error() && std::all_of(colonne.cbegin(), colonne.cend(),
                                        [&](const QString& c) { return trovate.contains(c); });
}

// The answers given in attempts, from an export file's table or a computer's archive; an
// older file has neither. False when they are there and could not all be read.
bool risposteDelFile(sqlite3* db, RisposteClasse& out, qint64& contate) {
    const QStringList colonne{"nome", "voce", "risposta", "giusta", "quando"};
    // The export file's table wins when both are there; rows with ripasso other than 0, or outside
    // an attempt, are left out. Only the program's own table names are put into the query text.
    QString da;
    if (haColonne(db, Export::answersTable(), colonne + QStringList{"ripasso"}))
        da = QStringLiteral("%1 WHERE ripasso = 0").arg(Export::answersTable());
    else if (haColonne(db, ArchivioRisposte::TabellaRisposte, colonne + QStringList{"tentativo"}))
        da =
            QStringLiteral("%1 WHERE tentativo IS NOT NULL").arg(ArchivioRisposte::TabellaRisposte);
    else
        return true;
    // Counting first lets an oversized table be reported through contate without being read: true
    // with contate above MaxRisposte tells the caller the answers were skipped, not broken.
    SqliteStatement conta(db, "SELECT count(*) FROM " + da);
    if (!conta.next())
        return false;
    contate = sqlite3_column_int64(conta.get(), 0);
    if (contate > Classe::MaxRisposte)
        return true;
    SqliteStatement tutte(db, "SELECT nome, voce, risposta, giusta, quando FROM " + da +
                                  " ORDER BY rowid");
    // A character takes at most four bytes: no longer text is kept.
    const auto corto = [&](int i) {
        // Each text is cut to 4 * MaxTesto = 800 bytes before it is handed on, which is room for
        // MaxTesto characters of any width.
        const auto* testo = reinterpret_cast<const char*>(sqlite3_column_text(tutte.get(), i));
        return QByteArrayView(testo,
                              qMin(sqlite3_column_bytes(tutte.get(), i), 4 * Classe::MaxTesto));
    };
    // contate is at most MaxRisposte here, since a larger count returned above.
    out.risposte.reserve(contate);
    while (tutte.next())
        out.aggiungiUtf8(corto(0), corto(1), corto(2), sqlite3_column_int(tutte.get(), 3) != 0,
                         sqlite3_column_int64(tutte.get(), 4));
    // Answers already added stay in out when stepping fails; both callers empty them on false.
    return !tutte.error();
}

// Reads every row of a file known to be in the engine's format; the messages name nome.
LetturaClasse leggiRighe(const QString& path, bool readOnly, const QString& nome) {
    // path is the file opened, possibly a temporary copy, while nome is the file the teacher
    // chose; every message names nome.
    LetturaClasse out;
    sqlite3* db = nullptr;
    // The guard closes the connection on every return, including those before a successful open;
    // closing a null handle does nothing.
    const auto chiudi = qScopeGuard([&db] { sqlite3_close_v2(db); });
    // Any failure drops the rows already read, so a partial table is never returned; busy or
    // locked means another program is writing, TOOBIG a value over MaxValore.
    const auto fallito = [&](int codice) {
        qCWarning(logArchive) << "the class file could not be read:" << codice
                              << (db ? sqlite3_errmsg(db) : "no connection");
        out.righe.clear();
        if (codice == SQLITE_BUSY || codice == SQLITE_LOCKED)
            out.errore = rifiuto(QStringLiteral("Il file \"%1\" è in uso da un altro programma "
                                                "che lo sta scrivendo: riprova tra qualche "
                                                "istante."),
                                 nome);
        else if (codice == SQLITE_TOOBIG)
            out.errore =
                rifiuto(QStringLiteral("Il file \"%1\" contiene un valore troppo lungo "
                                       "per un archivio dei risultati (più di %2 KB).")
                            .arg(QStringLiteral("%1"), QString::number(Classe::MaxValore / 1024)),
                        nome);
        else
            out.errore = nonLeggibile(nome);
        return std::move(out);
    };
    // Extended codes are masked to their primary code with & 0xff so the comparisons in fallito
    // match; with no connection the open itself is reported as SQLITE_CANTOPEN.
    const auto errore = [&] { return fallito(db ? sqlite3_errcode(db) & 0xff : SQLITE_CANTOPEN); };
    // Read-write is asked only by leggiFile's temporary copy of a write-ahead file; a
    // rollback-mode file is opened read-only in place.
    if (sqlite3_open_v2(ExportFile::native(path).constData(), &db,
                        readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK)
        return errore();
    // A value past the cap stops the read before it is in memory.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, Classe::MaxValore);
    // A writer's transaction is short; a longer one is told, not waited for.
    sqlite3_busy_timeout(db, Classe::AttesaScrittoreMs);

    // A file without tabzantoria is not a results file; kind.error() tells a failed query, such as
    // a busy file, apart from a plain absence.
    SqliteStatement kind(db, "SELECT type FROM sqlite_schema WHERE name = 'tabzantoria'");
    if (!kind.next()) {
        if (kind.error())
            return errore();
        out.errore = nonLeggibile(nome);
        return out;
    }
    // A view or index by that name is refused, and the columns must equal fieldNames in number,
    // names and order, since values are later read by position.
    const bool tabella = kind.text(0) == QLatin1String("table");
    QStringList campi;
    SqliteStatement info(db, "PRAGMA table_info(tabzantoria)");
    while (info.next())
        campi << info.text(1);
    if (info.error())
        return errore();
    if (!tabella || campi != ResultsArchive::fieldNames()) {
        out.errore = nonLeggibile(nome);
        return out;
    }

    SqliteStatement conta(db, "SELECT count(*) FROM tabzantoria");
    if (!conta.next())
        return errore();
    const qint64 righe = sqlite3_column_int64(conta.get(), 0);
    // The count comes before any row is read, so a file with 20,001 rows is refused without
    // loading them.
    if (righe > Classe::MaxRighe) {
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        // The "%1" given back as first argument keeps the name's slot for rifiuto, while %2 and %3
        // take the counts in Italian form, such as 20.000.
        out.errore = rifiuto(QStringLiteral("Il file \"%1\" contiene %2 righe: il programma ne "
                                            "mostra al massimo %3 in una tabella della classe.")
                                 .arg(QStringLiteral("%1"), italiano.toString(righe),
                                      italiano.toString(Classe::MaxRighe)),
                             nome);
        return out;
    }
    // The largest row is known from the pages alone: a huge value is refused before the engine
    // reads it whole to find it too long.
    SqliteStatement misura(db, "SELECT mx_payload FROM dbstat('main', 1) WHERE name = "
                               "'tabzantoria'");
    // When dbstat is not in the engine's build, prepared() is false and only the length limit set
    // above stops an oversized value; with it, mx_payload is the largest row tabzantoria stores.
    if (misura.prepared()) {
        if (misura.next() && sqlite3_column_int64(misura.get(), 0) > Classe::MaxValore)
            return fallito(SQLITE_TOOBIG);
        if (misura.error())
            return errore();
    }

    // Quoting lets a field name that is also a keyword still select its column, in fieldNames
    // order.
    QStringList columns;
    for (const QString& f : ResultsArchive::fieldNames())
        columns << '"' + f + '"';
    SqliteStatement all(
        db, QStringLiteral("SELECT %1 FROM tabzantoria ORDER BY rowid").arg(columns.join(", ")));
    out.righe.reserve(righe);
    int accorciati = 0;
    while (all.next()) {
        ArchiveRow row;
        row.values.reserve(ResultsArchive::FieldCount);
        for (int i = 0; i < ResultsArchive::FieldCount; ++i) {
            // Each value keeps its stored type, since the row may come from any program; integers
            // become qlonglong so large values keep all their digits.
            switch (sqlite3_column_type(all.get(), i)) {
            case SQLITE_NULL:
                row.values << QVariant();
                break;
            case SQLITE_INTEGER:
                row.values << QVariant(qlonglong(sqlite3_column_int64(all.get(), i)));
                break;
            case SQLITE_FLOAT:
                row.values << QVariant(sqlite3_column_double(all.get(), i));
                break;
            // Text and blobs both land here and are read as UTF-8 text.
            default: {
                const auto* testo =
                    reinterpret_cast<const char*>(sqlite3_column_text(all.get(), i));
                const int byte = sqlite3_column_bytes(all.get(), i);
                // A character takes at most four bytes: no more than the cap is decoded.
                QString valore = QString::fromUtf8(testo, qMin(byte, 4 * (Classe::MaxTesto + 1)));
                // Decoding 4 * (MaxTesto + 1) = 804 bytes yields at least 201 characters whenever
                // the text has more than 200, so a longer text is always caught; it is cut to 200
                // and ends with an ellipsis.
                if (valore.size() > Classe::MaxTesto) {
                    valore.truncate(Classe::MaxTesto);
                    valore += QChar(0x2026);
                    ++accorciati;
                }
                row.values << QVariant(valore);
            }
            }
        }
        out.righe << std::move(row);
    }
    if (all.error())
        return errore();
    // The answers are read on the same connection after the rows; trouble with them only adds a
    // warning and never refuses the rows.
    qint64 risposte = 0;
    QString avvisoRisposte;
    if (!risposteDelFile(db, out.risposte, risposte)) {
        out.risposte = {};
        avvisoRisposte = QStringLiteral("Le risposte alle singole domande del file \"%1\" non si "
                                        "possono leggere: la scheda Domande resta vuota.")
                             .arg(QFileInfo(nome).fileName());
    } else if (risposte > Classe::MaxRisposte) {
        const QLocale italiano(QLocale::Italian, QLocale::Italy);
        avvisoRisposte = QStringLiteral("Il file \"%1\" contiene %2 risposte alle singole domande: "
                                        "il programma ne analizza al massimo %3, la scheda Domande "
                                        "resta vuota.")
                             .arg(QFileInfo(nome).fileName(), italiano.toString(risposte),
                                  italiano.toString(Classe::MaxRisposte));
    }
    if (accorciati == 1)
        out.avviso = QStringLiteral("Nel file \"%1\" un nome o un valore era più lungo di %2 "
                                    "caratteri: è mostrato accorciato.")
                         .arg(QFileInfo(nome).fileName())
                         .arg(Classe::MaxTesto);
    else if (accorciati > 1)
        out.avviso = QStringLiteral("Nel file \"%1\" %2 nomi o valori erano più lunghi di %3 "
                                    "caratteri: sono mostrati accorciati.")
                         .arg(QFileInfo(nome).fileName())
                         .arg(accorciati)
                         .arg(Classe::MaxTesto);
    // The answers' warning follows any shortening warning, joined by a space, so the teacher sees
    // both.
    if (!avvisoRisposte.isEmpty())
        out.avviso += (out.avviso.isEmpty() ? QString() : QStringLiteral(" ")) + avvisoRisposte;
    return out;
}

} // namespace

// Bands split at 80 and 50: 80 is Buona, 79 and 50 are Media, 49 is Debole; Nessuna is never
// returned here.
Fascia fascia(int percentuale) {
    if (percentuale >= 80)
        return Fascia::Buona;
    if (percentuale >= 50)
        return Fascia::Media;
    return Fascia::Debole;
}

LetturaClasse Classe::leggiFile(const QString& path) {
    const QFileInfo info(path);
    // A link to nowhere does not exist yet is a link, so it falls to the next check and gets the
    // broken-link message; this one names the full path.
    if (!info.exists() && !info.isSymLink())
        return {{}, QStringLiteral("Il file \"%1\" non esiste.").arg(path), {}, {}};
    // isFile follows links, so a link to a regular file is read, while folders, pipes and devices
    // are refused before anything opens them.
    if (!info.isFile())
        return {{},
                rifiuto(QStringLiteral("\"%1\" non è un file normale (è una cartella, una pipe, "
                                       "un dispositivo o un collegamento interrotto)."),
                        path),
                {},
                {}};
    // The names the engine opens beside the file are checked before its header is read.
    const QString accanto = accantoNonNormale(path);
    if (!accanto.isEmpty())
        return {{},
                rifiuto(QStringLiteral("Accanto al file \"%1\" c'è \"%2\", che non è un file "
                                       "normale (per esempio una pipe): il file non viene letto.")
                            .arg(QStringLiteral("%1"), accanto),
                        path),
                {},
                {}};
    // A rollback-mode file is read in place, read-only; a header in neither mode gets the
    // unreadable message.
    switch (giornale(path)) {
    case Giornale::Nessuno:
        return {{}, nonLeggibile(path), {}, {}};
    case Giornale::Rollback:
        return leggiRighe(path, true, path);
    case Giornale::Wal:
        break;
    }
    // Even a read-only open of a file in write-ahead mode makes files beside it, and its latest
    // results may still be in its log: a copy of both is read instead.
    QTemporaryDir copia;
    // The copy and its log sit side by side as classe.sqlite and classe.sqlite-wal, so the engine
    // finds the log and its latest results.
    const QString file = copia.filePath(QStringLiteral("classe.sqlite"));
    const QString wal = path + QStringLiteral("-wal");
    // Every step must succeed: the folder, the copy of the file, the copy of the log when one
    // exists, and owner read-write rights on each copy for the read-write open. The shared-memory
    // file is not copied; the engine may make its own in the folder.
    const bool copiato =
        copia.isValid() && QFile::copy(path, file) &&
        (!QFileInfo::exists(wal) || QFile::copy(wal, file + QStringLiteral("-wal"))) &&
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner) &&
        (!QFileInfo::exists(wal) || QFile::setPermissions(file + QStringLiteral("-wal"),
                                                          QFile::ReadOwner | QFile::WriteOwner));
    if (!copiato)
        return {{},
                QStringLiteral("Non riesco a leggere il file \"%1\". Il file non è stato "
                               "modificato.")
                    .arg(QFileInfo(path).fileName()),
                {},
                {}};
    // Messages still name the original path; the folder and its copies are removed when copia
    // leaves scope after the read.
    return leggiRighe(file, false, path);
}

LetturaClasse Classe::leggiRisposte(const QString& path) {
    LetturaClasse out;
    sqlite3* db = nullptr;
    const auto chiudi = qScopeGuard([&db] { sqlite3_close_v2(db); });
    qint64 contate = 0;
    const bool aperto = sqlite3_open_v2(ExportFile::native(path).constData(), &db,
                                        SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    if (aperto)
        sqlite3_busy_timeout(db, Classe::AttesaScrittoreMs);
    // A file with neither answers table counts as read, with no answers and no message; a count
    // over MaxRisposte also leaves no answers, only the warning below.
    if (!aperto || !risposteDelFile(db, out.risposte, contate)) {
        qCWarning(logArchive) << "the answers could not be read:"
                              << (db ? sqlite3_errmsg(db) : "no connection");
        out.risposte = {};
        out.errore = QStringLiteral("Non riesco a leggere le risposte alle singole domande dal "
                                    "file \"%1\".")
                         .arg(QFileInfo(path).fileName());
    } else if (contate > MaxRisposte) {
        out.avviso = QStringLiteral("Le risposte alle singole domande sono %1: il programma ne "
                                    "analizza al massimo %2.")
                         .arg(QLocale(QLocale::Italian, QLocale::Italy).toString(contate),
                              QLocale(QLocale::Italian, QLocale::Italy).toString(MaxRisposte));
    }
    return out;
}

Classe::Classe(const QList<ArchiveRow>& righe) {
    // Pupils keep the order of their first row; seen maps each name to its index in alunni_, so a
    // repeated name merges into that pupil.
    QHash<QString, int> seen;
    seen.reserve(righe.size());
    alunni_.reserve(righe.size());
    for (const ArchiveRow& row : righe) {
        // Names are compared exactly, so two spellings or letter cases of one pupil give two rows.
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
        // A later cell replaces the kept one when it is done and not older: against a kept day 10,
        // a new day 12 or day 10 wins, a day 9 does not; a cell not done never replaces.
        for (int g = 0; g < colonne(); ++g) {
            const CellaClasse c = cella(row, g);
            const CellaClasse& kept = a.celle.at(g);
            // On the same date the later row wins: it was merged later.
            if (c.fatto && (!kept.fatto || !(c.data < kept.data)))
                a.celle[g] = c;
        }
    }
}

void Classe::segnaTempi(const QHash<QString, SegniTempo>& segni) {
    // Each timed drill e is matched to the column whose group prefix text equals
    // gruppoEsercizio(e); colonna starts at zero.
    std::array<int, EserciziATempo> colonna{};
    for (int e = 0; e < EserciziATempo; ++e)
        for (int c = 0; c < colonne(); ++c)
            if (testo(GruppiEsercizi.at(std::size_t(c)).prefisso) ==
                gruppoEsercizio(EsercizioATempo(e)))
                colonna[std::size_t(e)] = c;
    // Every timed cell is rewritten: a pupil missing from segni, or a cell not done, goes back to
    // Normale, so a second call replaces earlier marks.
    for (AlunnoClasse& a : alunni_) {
        const auto found = segni.constFind(a.nome);
        for (int e = 0; e < EserciziATempo; ++e) {
            CellaClasse& c = a.celle[colonna[std::size_t(e)]];
            c.tempo = found != segni.cend() && c.fatto ? found->at(std::size_t(e))
                                                       : TempoDisteso::Normale;
        }
    }
}

int Classe::colonne() {
    return int(GruppiEsercizi.size());
}

QString Classe::intestazione(int colonna) {
    return testo(GruppiEsercizi.at(std::size_t(colonna)).rigaStampa);
}

QString Classe::intestazioneBreve(int colonna) {
    return testo(GruppiEsercizi.at(std::size_t(colonna)).colonna);
}

bool Classe::questionario(int colonna) {
    return GruppiEsercizi.at(std::size_t(colonna)).questionario;
}

// For a questionnaire giusti and sbagli hold the right knowledge and right comprehension
// statements, each out of AffermazioniPerTipo; the total shown is both kinds together.
QString Classe::dettaglio(int colonna, const CellaClasse& cella) {
    if (questionario(colonna))
        return QStringLiteral("Conoscenze %1, Comprensione %2 su %3")
            .arg(cella.giusti)
            .arg(cella.sbagli)
            .arg(2 * AffermazioniPerTipo);
    return QStringLiteral("Giusti: %1   Errori: %2").arg(cella.giusti).arg(cella.sbagli);
}

QList<int> Classe::filtra(const QString& filtro) const {
    // The filter is trimmed, and an empty one keeps every pupil, since every name contains the
    // empty text.
    const QString wanted = filtro.trimmed();
    QList<int> rows;
    for (int i = 0; i < alunni_.size(); ++i)
        if (alunni_.at(i).nome.contains(wanted, Qt::CaseInsensitive))
            rows << i;
    return rows;
}

void Classe::ordina(QList<int>& righe, int colonna, Qt::SortOrder ordine) const {
    const bool up = ordine == Qt::AscendingOrder;
    // Any negative column sorts by name with an Italian, case-insensitive collator.
    if (colonna < 0) {
        QCollator collator(QLocale(QLocale::Italian, QLocale::Italy));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(righe.begin(), righe.end(), [&](int a, int b) {
            const int c = collator.compare(alunni_.at(a).nome, alunni_.at(b).nome);
            return up ? c < 0 : c > 0;
        });
        return;
    }
    std::stable_sort(righe.begin(), righe.end(), [&](int a, int b) {
        const CellaClasse& x = alunni_.at(a).celle.at(colonna);
        const CellaClasse& y = alunni_.at(b).celle.at(colonna);
        // Done cells come first in either order, and two not done compare equal, so stable_sort
        // leaves them at the end in their previous order.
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
    // Half-up rounding in integers: sum 157 over 2 pupils gives (314 + 2) / 4 = 79 for 78.5.
    if (r.alunni > 0)
        r.media = int((sum * 2 + r.alunni) / (2 * r.alunni));
    return r;
}

Distribuzione Classe::distribuzione(int colonna, const QList<int>& righe) const {
    Distribuzione d{};
    for (int i : righe) {
        const CellaClasse& c = alunni_.at(i).celle.at(colonna);
        // 100 / 10 = 10 is clamped into the last slot, 90-100; a value below 0 or over 100 also
        // stays within the ten slots.
        if (c.fatto)
            ++d[std::size_t(std::clamp(c.percentuale / 10, 0, int(d.size()) - 1))];
    }
    return d;
}

// Each questionnaire column gets an entry even when no listed pupil did it, with zero pupils and
// zero percentages.
QList<ConoscenzeComprensione> Classe::conoscenzeComprensione(const QList<int>& righe) const {
    QList<ConoscenzeComprensione> out;
    for (int colonna = 0; colonna < colonne(); ++colonna) {
        if (!questionario(colonna))
            continue;
        ConoscenzeComprensione q;
        q.colonna = colonna;
        qint64 con = 0, comp = 0;
        for (int i : righe) {
            const CellaClasse& c = alunni_.at(i).celle.at(colonna);
            if (!c.fatto)
                continue;
            ++q.alunni;
            // A questionnaire keeps its right knowledge and comprehension statements.
            con += c.giusti;
            comp += c.sbagli;
        }
        if (q.alunni > 0) {
            // su is the statements of one kind across all counted pupils; (x * 200 + su) / (2 *
            // su) rounds x * 100 / su half up, so 20 right with su = 30 gives 4030 / 60 = 67.
            const qint64 su = qint64(q.alunni) * AffermazioniPerTipo;
            q.conoscenze = int((con * 200 + su) / (2 * su));
            q.comprensione = int((comp * 200 + su) / (2 * su));
        }
        out << q;
    }
    return out;
}

ChartData Classe::graficoDistribuzione(int colonna, const QList<int>& righe) const {
    ChartData chart;
    // Alone as the title, so that a small chart of the report still has room for the name.
    chart.title = intestazione(colonna);
    chart.wholeNumbers = true;
    QList<double> alunni;
    const Distribuzione d = distribuzione(colonna, righe);
    for (std::size_t i = 0; i < d.size(); ++i) {
        const int from = int(i) * 10;
        // Labels run 0-9 up to 80-89, and the last reads 90-100 so that a full score has a bar;
        // bar heights are pupil counts.
        chart.labels << QStringLiteral("%1-%2").arg(from).arg(i + 1 == d.size() ? 100 : from + 9);
        alunni << d[i];
    }
    chart.series << alunni;
    return chart;
}

ChartData Classe::graficoConoscenzeComprensione(const QList<int>& righe) const {
    ChartData chart;
    chart.title = QStringLiteral("Conoscenze e comprensione (%)");
    // The axis reaches at least 100 so low percentages are drawn on a full scale; each
    // questionnaire adds one label and one value to both series.
    chart.axisAtLeast = 100;
    chart.seriesNames = {QStringLiteral("Conoscenze"), QStringLiteral("Comprensione")};
    chart.series.resize(2);
    for (const ConoscenzeComprensione& q : conoscenzeComprensione(righe)) {
        chart.labels << intestazioneBreve(q.colonna);
        chart.series[0] << q.conoscenze;
        chart.series[1] << q.comprensione;
    }
    return chart;
}

QByteArray Classe::csv(const QList<int>& righe) const {
    // The byte order mark lets a spreadsheet read the text as UTF-8; cells are split by ';' and
    // rows end with CRLF.
    QByteArray out("\xEF\xBB\xBF");
    out += "Alunno";
    for (int c = 0; c < colonne(); ++c) {
        out += ';';
        // Each group takes two columns, its percentage then its date, and every pupil row below
        // follows the same pairs.
        CsvCell::appendText(out, (intestazione(c) + QStringLiteral(" %")).toUtf8());
        out += ';';
        CsvCell::appendText(out, (intestazione(c) + QStringLiteral(" data")).toUtf8());
    }
    out += "\r\n";
    for (int i : righe) {
        const AlunnoClasse& a = alunni_.at(i);
        CsvCell::appendText(out, a.nome.toUtf8());
        // A cell not done leaves its percentage empty rather than 0; the date cell is written for
        // every cell.
        for (const CellaClasse& c : a.celle) {
            out += ';';
            if (c.fatto)
                CsvCell::appendNumber(out, c.percentuale);
            out += ';';
            CsvCell::appendDate(out, c.data);
        }
        out += "\r\n";
    }
    // The summaries use the same rows as the table, so a filtered export sums only the pupils it
    // lists.
    QList<RiepilogoColonna> riepiloghi;
    for (int c = 0; c < colonne(); ++c)
        riepiloghi << riepilogo(c, righe);
    // An empty row keeps the summaries out of a spreadsheet's sort of the pupils' block.
    out += "\r\nAlunni che l'hanno svolto";
    // Each count sits under its group's percentage column and leaves the date column empty,
    // keeping the summary aligned with the header.
    for (const RiepilogoColonna& r : riepiloghi) {
        out += ';';
        CsvCell::appendNumber(out, r.alunni);
        out += ';';
    }
    out += "\r\nMedia della classe (%)";
    for (const RiepilogoColonna& r : riepiloghi) {
        out += ';';
        // A group no listed pupil did gets an empty average, not the 0 riepilogo returns.
        if (r.alunni > 0)
            CsvCell::appendNumber(out, r.media);
        out += ';';
    }
    out += "\r\n";
    return out;
}
