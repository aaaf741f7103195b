/*
 * Tests the class view built from results files. Classe::leggiFile reads a file into rows without
 * changing it, and refuses files that are not results archives or that could block or flood the
 * read. Classe joins those rows into one AlunnoClasse per pupil, with a CellaClasse for each
 * exercise column. filtra picks row indices by name and ordina sorts them; riepilogo,
 * distribuzione, conoscenzeComprensione, the chart builders and csv then work only on the indices
 * they are given. The helpers write the SQLite files directly through Qt SQL, each on its own
 * connection name, so a test file can hold rows that the program itself would never write.
 */
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "rules/classe/Classe.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The columns of a few exercise groups.
constexpr int Lavoro = 0, Totali = 10, Classificazione = 13;

// One row to insert: prefisso joined to giusti, sbagli, '%' and 'data' gives the four column names
// of one exercise group, and g, s, percento and data fill them.
struct Risultato {
    QString nome;
    int indice;
    QString prefisso; // the group's fields, e.g. "classi" + "giu"
    QString giusti, sbagli;
    int g, s, percento;
    QString data;
};

// An export-like file: the results table without the unique index, rows in the given order.
void scriviFile(const QString& path, const QList<Risultato>& rows, const QString& table = {}) {
    // A new UUID for each call keeps connection names from clashing. The inner block destroys db
    // and the query before removeDatabase, which Qt needs in order to drop the connection cleanly.
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        const QString sql =
            table.isEmpty() ? ResultsArchive::createTableSql("tabzantoria", false) : table;
        for (const QString& s : sql.split(';', Qt::SkipEmptyParts))
            if (!s.trimmed().isEmpty())
                QVERIFY2(q.exec(s), qPrintable(q.lastError().text()));
        for (const Risultato& r : rows) {
            // The names are quoted because they contain '%': prefix classi with giu and sb gives
            // classigiu, classisb, classi% and classidata, the same fields the archive writes.
            q.prepare(QStringLiteral("INSERT INTO tabzantoria (nome, indice, \"%1%2\", \"%1%3\", "
                                     "\"%1%\", \"%1data\") VALUES (?, ?, ?, ?, ?, ?)")
                          .arg(r.prefisso, r.giusti, r.sbagli));
            for (const QVariant& v : QVariantList{r.nome, r.indice, r.g, r.s, r.percento, r.data})
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

Risultato classi(const QString& nome, int indice, int g, int s, const QString& data) {
    // The percentage is the whole-number share of right answers, and 0 when both counts are zero:
    // 3 right and 1 wrong gives 300 / 4 = 75.
    return {nome, indice, "classi", "giu", "sb", g, s, g + s ? 100 * g / (g + s) : 0, data};
}

// The file is a results archive in the given journal mode: "delete" or "wal".
void scriviArchivio(const QString& path, const QString& modo, const QStringList& sql = {}) {
    // The file starts with one ordinary row; then the journal mode is set on it and the caller's
    // statements run on top.
    scriviFile(path, {classi("ROSSI MARIO", 1, 3, 1, "2026-01-01")});
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("PRAGMA journal_mode = " + modo));
        for (const QString& s : sql)
            QVERIFY2(q.exec(s), qPrintable(q.lastError().text()));
        // The query is released before close, so that close and removeDatabase leave no connection
        // in use.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Reads on another thread, so that a read that blocks on a pipe fails the test instead of
// stopping it: the pipes are then opened for writing and closed, which ends the read.
LetturaClasse leggiSenzaBloccarsi(const QString& path, bool* bloccato) {
    // The read runs on its own thread, so a call that blocks cannot stall the test thread.
    auto lettura = std::async(std::launch::async, [path] { return Classe::leggiFile(path); });
    *bloccato = lettura.wait_for(std::chrono::seconds(20)) != std::future_status::ready;
    // A reader stuck opening a FIFO waits for a writer. Opening each possible side file for
    // writing with O_NONBLOCK and closing it gives that reader a writer and then end of file, so
    // the thread ends and get can return. For a missing or ordinary file the open just fails or
    // closes at once.
    while (lettura.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        for (const char* suffisso : {"-wal", "-shm", "-journal"}) {
            const int fd =
                ::open(QFile::encodeName(path + suffisso).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    return lettura.get();
}

QMap<QString, QByteArray> contenuto(const QString& folder) {
    QMap<QString, QByteArray> files;
    // System is included so that FIFOs and broken links appear in the snapshot. Whatever is not a
    // regular file is recorded as "not a file" and never opened, so taking the snapshot cannot
    // block on a FIFO.
    for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::System)) {
        QFile file(QDir(folder).filePath(f));
        files.insert(f, QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly)
                            ? file.readAll()
                            : QByteArray("not a file"));
    }
    return files;
}

} // namespace

class TestClasse : public QObject {
    Q_OBJECT

private slots:
    // The rows sit on either side of each band edge: 49 and 50, then 79 and 80.
    void bands_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<Fascia>("band");
        QTest::newRow("zero") << 0 << Fascia::Debole;
        QTest::newRow("49") << 49 << Fascia::Debole;
        QTest::newRow("50") << 50 << Fascia::Media;
        QTest::newRow("79") << 79 << Fascia::Media;
        QTest::newRow("80") << 80 << Fascia::Buona;
        QTest::newRow("100") << 100 << Fascia::Buona;
    }
    void bands() {
        QFETCH(int, percent);
        QFETCH(Fascia, band);
        QCOMPARE(fascia(percent), band);
    }

    // A questionnaire keeps its right knowledge and comprehension statements where another
    // exercise keeps its right and wrong answers.
    void detailInTheExercisesWords_data() {
        QTest::addColumn<int>("colonna");
        QTest::addColumn<QString>("detto");
        QTest::newRow("questionnaire") << Lavoro << "Conoscenze 4, Comprensione 2 su 10";
        QTest::newRow("drill") << Classificazione << "Giusti: 4   Errori: 2";
        QTest::newRow("totals") << Totali << "Giusti: 4   Errori: 2";
    }
    // The same cell, 4 right, 2 wrong and 60 per cent, must read in the questionnaire's words in
    // the work column and as right and wrong elsewhere, the totals column included.
    void detailInTheExercisesWords() {
        QFETCH(int, colonna);
        QFETCH(QString, detto);
        CellaClasse cella;
        cella.fatto = true;
        cella.giusti = 4;
        cella.sbagli = 2;
        cella.percentuale = 60;
        QCOMPARE(Classe::dettaglio(colonna, cella), detto);
    }

    // The local archive through its interface: pupils without results stay, with empty cells.
    void readsTheArchiveWithEveryPupil() {
        QTemporaryDir dir;
        // The fixed day is the day record writes into the date fields named in its second
        // argument, and the cell's date must come back as that day.
        FixedToday today(QDate(2026, 3, 4));
        SqliteArchive archive(today);
        QCOMPARE(archive.open(dir.filePath("a.sqlite")), SqliteArchive::OpenError::None);
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 3}, {"classisb", 1}, {"classi%", 75}},
                               {"classidata"}));
        // A row with no results must still give a pupil, and every one of that pupil's cells stays
        // not done.
        QVERIFY(archive.createRow("BIANCHI ANNA", 7));
        QVERIFY(archive.record("VERDI LUCA", {{"lavorocon", 4}, {"lavorocomp", 2}, {"lavoro%", 60}},
                               {"lavorodata"}));

        const Classe classe(archive.rows().value);
        QCOMPARE(classe.alunni().size(), 3);
        const AlunnoClasse& rossi = classe.alunni().at(0);
        QCOMPARE(rossi.nome, "ROSSI MARIO");
        QCOMPARE(rossi.celle.size(), Classe::colonne());
        const CellaClasse& c = rossi.celle.at(Classificazione);
        QVERIFY(c.fatto);
        QCOMPARE(c.percentuale, 75);
        QCOMPARE(c.giusti, 3);
        QCOMPARE(c.sbagli, 1);
        QCOMPARE(c.data, QDate(2026, 3, 4));
        QVERIFY(!rossi.celle.at(Lavoro).fatto);
        for (const CellaClasse& empty : classe.alunni().at(1).celle)
            QVERIFY(!empty.fatto);

        // An empty filter keeps every row. riepilogo counts only the cells that were done: one
        // pupil did the classification, the work column's mean is that single 60, and the totals
        // column, which nobody wrote, gives zero pupils and a mean of zero.
        const QList<int> all = classe.filtra({});
        QCOMPARE(classe.riepilogo(Classificazione, all).alunni, 1);
        QCOMPARE(classe.riepilogo(Lavoro, all).media, 60);
        QCOMPARE(classe.riepilogo(Totali, all).alunni, 0);
        QCOMPARE(classe.riepilogo(Totali, all).media, 0);
    }

    // A class gathered from two computers names a pupil twice: one row, each exercise the newer.
    void samePupilFromTwoComputersKeepsTheNewerResult() {
        QTemporaryDir dir;
        const QString path = dir.filePath("exportzantoria.sqlite");
        // Five rows but two pupils. For each exercise the row with the later date wins: the
        // classification keeps 9 right and 1 wrong (90 per cent), not 1 right and 3 wrong, and the
        // work column keeps 90 per cent, not 40.
        scriviFile(path, {classi("ROSSI MARIO", 1, 9, 1, "2026-03-10"),
                          {"ROSSI MARIO", 1, "lavoro", "con", "comp", 2, 3, 40, "2026-01-01"},
                          classi("ROSSI MARIO", 2, 1, 3, "2026-02-01"),
                          {"ROSSI MARIO", 2, "lavoro", "con", "comp", 5, 5, 90, "2026-02-02"},
                          classi("NERI ADA", 3, 2, 2, "2026-01-05")});
        const LetturaClasse read = Classe::leggiFile(path);
        QVERIFY2(read.ok(), qPrintable(read.errore));
        QCOMPARE(read.righe.size(), 5);
        const Classe classe(read.righe);
        QCOMPARE(classe.alunni().size(), 2);
        const AlunnoClasse& rossi = classe.alunni().at(0);
        QCOMPARE(rossi.celle.at(Classificazione).percentuale, 90);
        QCOMPARE(rossi.celle.at(Classificazione).data, QDate(2026, 3, 10));
        QCOMPARE(rossi.celle.at(Lavoro).percentuale, 90);
        QCOMPARE(rossi.celle.at(Lavoro).giusti, 5);
        // (90 + 50) / 2
        QCOMPARE(classe.riepilogo(Classificazione, classe.filtra({})).media, 70);
    }

    void refusesWhatIsNotAResultsFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("table");
        QTest::newRow("text") << QByteArray("nome;indice\nROSSI;1\n") << QString();
        QTest::newRow("empty") << QByteArray("") << QString();
        QTest::newRow("other table")
            << QByteArray() << QStringLiteral("CREATE TABLE tabzantoria (nome TEXT, voto INTEGER)");
        // A view can make every read as slow as its author likes.
        QTest::newRow("view with the fields") << QByteArray()
                                              << ResultsArchive::createTableSql("t", false) +
                                                     "; CREATE VIEW tabzantoria AS SELECT * FROM t";
        QTest::newRow("damaged") << QByteArray("damage") << QString();
    }
    // A null content builds a real SQLite file, with one row only when the default table is used;
    // otherwise the given bytes replace the file.
    void refusesWhatIsNotAResultsFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, table);
        QTemporaryDir dir;
        const QString path = dir.filePath("exportzantoria.sqlite");
        if (content.isNull() || content == "damage") {
            QList<Risultato> rows;
            if (table.isEmpty())
                rows << classi("ROSSI MARIO", 1, 1, 1, "2026-01-01");
            scriviFile(path, rows, table);
        }
        if (content == "damage") {
            // Keep the header, spoil the pages.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 size = f.size();
            f.seek(100);
            f.write(QByteArray(int(size - 100), '\xff'));
        } else if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // The bytes are taken before the read, to prove that a refused file is left exactly as it
        // was.
        const QByteArray before = [&] {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        const LetturaClasse read = Classe::leggiFile(path);
        // Every refusal gives no rows and a message that names the file and says it is not an
        // archive.
        QVERIFY(!read.ok());
        QVERIFY(read.righe.isEmpty());
        QVERIFY2(read.errore.contains("exportzantoria.sqlite") &&
                     read.errore.contains("non è un archivio"),
                 qPrintable(read.errore));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // The program keeps its archive in write-ahead mode and may be running: the class is read
    // with the results still in the log, and nothing beside the file is made or changed.
    void readsAnArchiveInUseWithoutTouchingIt() {
        QTemporaryDir dir;
        const QString path = dir.filePath("dbzantoria.sqlite");
        FixedToday today(QDate(2026, 3, 4));
        SqliteArchive archive(today);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
        QVERIFY(archive.record("ROSSI MARIO", {{"classigiu", 3}, {"classisb", 1}, {"classi%", 75}},
                               {"classidata"}));
        const auto contenuto = [&] {
            QMap<QString, QByteArray> files;
            for (const QString& f : QDir(dir.path()).entryList(QDir::Files)) {
                QFile file(dir.filePath(f));
                file.open(QIODevice::ReadOnly);
                files.insert(f, file.readAll());
            }
            return files;
        };
        QFile header(path);
        QVERIFY(header.open(QIODevice::ReadOnly));
        // Byte 18 of an SQLite header holds the write version, which is 2 in write-ahead mode; on
        // a file system where that mode is not taken, the log case cannot be tested.
        if (header.read(20).at(18) != 2)
            QSKIP("the archive is not in write-ahead mode on this file system");
        // Only regular files are listed here. The read must find the row while it is still in the
        // open archive's log, and must add or change no file beside it.
        const auto before = contenuto();
        LetturaClasse read = Classe::leggiFile(path);
        QVERIFY2(read.ok(), qPrintable(read.errore));
        QCOMPARE(read.righe.size(), 1);
        QCOMPARE(Classe(read.righe).alunni().at(0).celle.at(Classificazione).percentuale, 75);
        QCOMPARE(contenuto(), before);

        // After the writer closes, a second read must still work and still leave the folder as it
        // found it.
        archive.close();
        const auto closed = contenuto();
        read = Classe::leggiFile(path);
        QVERIFY2(read.ok(), qPrintable(read.errore));
        QCOMPARE(read.righe.size(), 1);
        QCOMPARE(contenuto(), closed);
    }

    // Files anyone could hand over: each refused at once with the cause, and left as it was.
    void refusesWhatCannotBeReadSafely_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("log is a pipe") << "wal"
                                       << "-wal pipe"
                                       << "dbzantoria.sqlite-wal\"";
        QTest::newRow("shared memory is a pipe") << "wal"
                                                 << "-shm pipe"
                                                 << "non è un file normale";
        QTest::newRow("journal is a pipe") << "delete"
                                           << "-journal pipe"
                                           << "-journal\"";
        QTest::newRow("log links to nothing") << "wal"
                                              << "-wal dangling"
                                              << "non è un file normale";
        QTest::newRow("the file is a pipe") << "delete"
                                            << "pipe"
                                            << "non è un file normale";
        QTest::newRow("locked by a writer") << "delete"
                                            << "locked"
                                            << "in uso da un altro programma";
        QTest::newRow("value of 2 MB") << "wal"
                                       << "huge"
                                       << "valore troppo lungo";
        QTest::newRow("more rows than a class")
            << "delete"
            << "rows" << QStringLiteral("contiene 20.001 righe");
    }
    void refusesWhatCannotBeReadSafely() {
        QFETCH(QString, modo);
        QFETCH(QString, caso);
        QFETCH(QString, messaggio);
        QTemporaryDir dir;
        const QString path = dir.filePath("dbzantoria.sqlite");
        QStringList sql;
        // SQLite's printf with a precision repeats the character, so the one name becomes two
        // million characters long.
        if (caso == "huge")
            sql << "UPDATE tabzantoria SET nome = printf('%.*c', 2000000, 'A')";
        else if (caso == "rows")
            sql << QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < %1) INSERT INTO tabzantoria (nome) SELECT 'A' || i "
                                  "FROM n")
                       .arg(Classe::MaxRighe);
        scriviArchivio(path, modo, sql);
        // The word before " pipe" is the side-file suffix, and a FIFO is made under that name next
        // to the archive.
        if (caso.endsWith(" pipe")) {
            const QString pipe = path + caso.section(' ', 0, 0);
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        } else if (caso == "pipe") {
            QVERIFY(QFile::remove(path));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (caso == "-wal dangling") {
            QVERIFY(QFile::link(dir.filePath("nessuno"), path + "-wal"));
        }
        const QString connection = QUuid::createUuid().toString();
        QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", connection);
        // The guard closes the writer even when a check returns early, and clears the handle
        // before removeDatabase so the connection is no longer in use.
        const auto chiudi = qScopeGuard([&] {
            writer.close();
            writer = {};
            QSqlDatabase::removeDatabase(connection);
        });
        // A second connection holds an exclusive transaction with an uncommitted change, and keeps
        // it open for the whole read.
        if (caso == "locked") {
            writer.setDatabaseName(path);
            QVERIFY(writer.open());
            QSqlQuery q(writer);
            QVERIFY(q.exec("BEGIN EXCLUSIVE"));
            QVERIFY(q.exec("UPDATE tabzantoria SET indice = 2"));
        }
        // The snapshot is taken after every setup step, so it already holds the FIFOs, the link
        // and any journal left by the locked writer.
        const auto before = contenuto(dir.path());

        bool bloccato = false;
        const LetturaClasse read = leggiSenzaBloccarsi(path, &bloccato);
        QVERIFY2(!bloccato, "the read waited on a pipe");
        QVERIFY2(!read.ok(), "the file was read");
        QVERIFY(read.righe.isEmpty());
        QVERIFY2(read.errore.contains(messaggio), qPrintable(read.errore));
        QVERIFY2(read.errore.contains("dbzantoria.sqlite"), qPrintable(read.errore));
        // A file that cannot be read for these reasons must not be reported as damaged.
        QVERIFY(!read.errore.contains("danneggiato"));
        QCOMPARE(contenuto(dir.path()), before);
    }

    // Names and texts past the cap are cut and the teacher is told; the rest reads as ever.
    void cutsLongNamesAndSaysSo() {
        QTemporaryDir dir;
        const QString path = dir.filePath("exportzantoria.sqlite");
        // U+00E8 takes two bytes in UTF-8, and the cut name still keeps MaxTesto of them: the cap
        // counts characters, and the cut is marked by U+2026.
        const QString lungo = QString(Classe::MaxTesto + 1, QChar(0x00E8));
        const QString giusto = QString(Classe::MaxTesto, 'B');
        scriviFile(path,
                   {classi(lungo, 1, 3, 1, "2026-01-01"), classi(giusto, 2, 1, 1, "2026-01-02"),
                    classi(QString(500'000, 'C'), 3, 1, 3, "2026-01-03")});
        const LetturaClasse read = Classe::leggiFile(path);
        QVERIFY2(read.ok(), qPrintable(read.errore));
        const Classe classe(read.righe);
        QCOMPARE(classe.alunni().size(), 3);
        QCOMPARE(classe.alunni().at(0).nome, lungo.left(Classe::MaxTesto) + QChar(0x2026));
        QCOMPARE(classe.alunni().at(1).nome, giusto);
        QCOMPARE(classe.alunni().at(2).nome.size(), Classe::MaxTesto + 1);
        QCOMPARE(classe.alunni().at(2).celle.at(Classificazione).percentuale, 25);
        // Two names were cut, and the warning says so and names the file.
        QVERIFY2(read.avviso.contains("2 nomi") && read.avviso.contains("exportzantoria.sqlite"),
                 qPrintable(read.avviso));
    }

    void missingFileIsTold() {
        const LetturaClasse read = Classe::leggiFile("/nessuna/cartella/export.sqlite");
        QVERIFY(!read.ok());
        QVERIFY(read.errore.contains("non esiste"));
    }

    void filtersAndSorts_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QStringList>("names");
        const QStringList all{"ROSSI MARIO", "bianchi anna", "ÈLIA SARA", "VERDI LUCA", "NERI ADA"};
        // A column of -2 skips ordina and keeps the stored order; -1 sorts by name.
        QTest::newRow("stored order") << "" << -2 << Qt::AscendingOrder << all;
        // Case and accents are ignored when names are compared, so the lower-case name comes first
        // and the name with the accented capital sorts among the E names.
        QTest::newRow("name up, case and accents as a reader expects")
            << "" << -1 << Qt::AscendingOrder
            << QStringList{"bianchi anna", "ÈLIA SARA", "NERI ADA", "ROSSI MARIO", "VERDI LUCA"};
        // Classification scores are 90, 50 and 0, and two pupils did not do it. Those two come
        // after the others in both directions, in their stored order.
        QTest::newRow("score up, not done last")
            << "" << Classificazione << Qt::AscendingOrder
            << QStringList{"VERDI LUCA", "bianchi anna", "ROSSI MARIO", "ÈLIA SARA", "NERI ADA"};
        QTest::newRow("score down, not done still last")
            << "" << Classificazione << Qt::DescendingOrder
            << QStringList{"ROSSI MARIO", "bianchi anna", "VERDI LUCA", "ÈLIA SARA", "NERI ADA"};
        // The filter drops the spaces around it and ignores case.
        QTest::newRow("filter any case")
            << " ross " << -2 << Qt::AscendingOrder << QStringList{"ROSSI MARIO"};
        // Two names contain "ar": the one scoring 90 comes first and the one without a result
        // comes last.
        QTest::newRow("filter then sort") << "ar" << Classificazione << Qt::DescendingOrder
                                          << QStringList{"ROSSI MARIO", "ÈLIA SARA"};
        QTest::newRow("filter matching none") << "zz" << -1 << Qt::AscendingOrder << QStringList{};
    }
    void filtersAndSorts() {
        QFETCH(QString, filter);
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QStringList, names);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.sqlite");
        scriviFile(path, {classi("ROSSI MARIO", 1, 9, 1, "2026-03-10"),
                          classi("bianchi anna", 2, 1, 1, "2026-03-10"),
                          {"ÈLIA SARA", 3, "lavoro", "con", "comp", 2, 3, 40, "2026-01-01"},
                          classi("VERDI LUCA", 4, 0, 4, "2026-03-10"),
                          {"NERI ADA", 5, "lavoro", "con", "comp", 2, 3, 40, "2026-01-01"}});
        const LetturaClasse read = Classe::leggiFile(path);
        QVERIFY(read.ok());
        const Classe classe(read.righe);
        QList<int> rows = classe.filtra(filter);
        if (column > -2)
            classe.ordina(rows, column, order);
        QStringList got;
        for (int i : rows)
            got << classe.alunni().at(i).nome;
        QCOMPARE(got, names);
    }

    void chartsOfTheClass() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.sqlite");
        QList<Risultato> rows;
        // Ten-point bands: 0 and 9 fall in the first, 10 in the second, 55 in the sixth, and both
        // 99 and 100 in the last, which is labelled 90-100.
        const QList<int> scores{0, 9, 10, 55, 99, 100};
        for (int i = 0; i < scores.size(); ++i)
            rows << Risultato{QString("ALUNNO %1").arg(i),
                              i,
                              "classi",
                              "giu",
                              "sb",
                              1,
                              1,
                              scores[i],
                              "2026-03-10"};
        // Knowledge 9 of 10, comprehension 3 of 10: the class remembers but does not understand.
        rows << Risultato{"ALUNNO 0", 0, "lavoro", "con", "comp", 5, 1, 60, "2026-03-10"}
             << Risultato{"ALUNNO 1", 1, "lavoro", "con", "comp", 4, 2, 60, "2026-03-10"};
        scriviFile(path, rows);
        const LetturaClasse read = Classe::leggiFile(path);
        QVERIFY(read.ok());
        const Classe classe(read.righe);
        const QList<int> all = classe.filtra({});
        QCOMPARE(classe.distribuzione(Classificazione, all),
                 (Distribuzione{2, 1, 0, 0, 0, 1, 0, 0, 0, 2}));
        QCOMPARE(classe.distribuzione(Lavoro, all), (Distribuzione{0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
        // A filter narrows the charts as it narrows the table.
        QCOMPARE(classe.distribuzione(Classificazione, classe.filtra("ALUNNO 5")),
                 (Distribuzione{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));

        // There is one entry per column that carries knowledge and comprehension, ten here, the
        // work column first; a column nobody did reports zero pupils and zero per cent.
        const QList<ConoscenzeComprensione> qc = classe.conoscenzeComprensione(all);
        QCOMPARE(qc.size(), 10);
        QCOMPARE(qc.at(0).colonna, Lavoro);
        QCOMPARE(qc.at(0).alunni, 2);
        QCOMPARE(qc.at(0).conoscenze, 90);
        QCOMPARE(qc.at(0).comprensione, 30);
        QCOMPARE(qc.at(1).alunni, 0);
        QCOMPARE(qc.at(1).conoscenze, 0);

        const ChartData d = classe.graficoDistribuzione(Classificazione, all);
        QCOMPARE(d.labels.size(), 10);
        QCOMPARE(d.labels.first(), "0-9");
        QCOMPARE(d.labels.last(), "90-100");
        QCOMPARE(d.series.value(0), (QList<double>{2, 1, 0, 0, 0, 1, 0, 0, 0, 2}));
        QVERIFY(d.title.contains(Classe::intestazione(Classificazione)));
        const ChartData k = classe.graficoConoscenzeComprensione(all);
        QCOMPARE(k.seriesNames, (QStringList{"Conoscenze", "Comprensione"}));
        QCOMPARE(k.labels.size(), 10);
        QCOMPARE(k.series.value(0).value(0), 90);
        QCOMPARE(k.series.value(1).value(0), 30);
        // Percentages: the axis reaches 100 whatever the class scored.
        QCOMPARE(k.axisAtLeast, 100);
    }

    void csvOfTheTable() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.sqlite");
        scriviFile(path, {classi("ROSSI MARIO", 1, 9, 1, "2026-03-10"),
                          classi("=SOMMA(A1)", 2, 1, 1, "2026-01-05"),
                          {"NERI; ADA", 3, "lavoro", "con", "comp", 2, 3, 40, "2026-01-01"}});
        const LetturaClasse read = Classe::leggiFile(path);
        QVERIFY(read.ok());
        const Classe classe(read.righe);
        QList<int> rows = classe.filtra({});
        classe.ordina(rows, Classificazione, Qt::DescendingOrder);
        // The rows are sorted by classification, highest first, so the CSV must follow the order
        // shown and not the stored one.
        const QByteArray csv = classe.csv(rows);
        // The UTF-8 byte order mark lets a spreadsheet read the accented text; the lines end in
        // CRLF.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split("\r\n");
        // Header, pupils, an empty row, summaries, final line end: a spreadsheet sorting the
        // pupils' block leaves the summaries where they are.
        QCOMPARE(lines.size(), 1 + 3 + 1 + 2 + 1);
        QCOMPARE(lines.at(4), QString());
        const QStringList header = lines.at(0).split(';');
        // One name column, then a percentage column and a date column for each exercise column.
        QCOMPARE(header.size(), 1 + 2 * Classe::colonne());
        QCOMPARE(header.at(1 + 2 * Classificazione), "Classificazione %");
        QCOMPARE(header.at(2 + 2 * Classificazione), "Classificazione data");
        // In the order shown; a name that looks like a formula is text; dates dd/MM/yyyy.
        QStringList rossi = lines.at(1).split(';');
        QCOMPARE(rossi.at(0), "ROSSI MARIO");
        QCOMPARE(rossi.at(1 + 2 * Classificazione), "90");
        QCOMPARE(rossi.at(2 + 2 * Classificazione), "10/03/2026");
        QCOMPARE(rossi.at(1 + 2 * Lavoro), QString());
        // A name starting with '=' gets a leading apostrophe, so the spreadsheet keeps it as text;
        // a name with a ';' in it is quoted.
        QCOMPARE(lines.at(2).section(';', 0, 0), "'=SOMMA(A1)");
        QVERIFY(lines.at(3).startsWith("\"NERI; ADA\";40;01/01/2026;"));
        // The two summary lines hold the count of pupils who did each column, 2 for the
        // classification, and the mean, (90 + 50) / 2 = 70. The totals column, which nobody did,
        // is left empty.
        QVERIFY(lines.at(5).startsWith("Alunni che l'hanno svolto;"));
        QCOMPARE(lines.at(5).split(';').at(1 + 2 * Classificazione), "2");
        QCOMPARE(lines.at(6).split(';').at(1 + 2 * Classificazione), "70");
        QCOMPARE(lines.at(6).split(';').at(1 + 2 * Totali), QString());
    }
};

QTEST_GUILESS_MAIN(TestClasse)
#include "tst_classe.moc"
