/*
 * Tests Export, which merges a computer's archive into one export database on a removable disk and
 * writes a spreadsheet copy beside it. Computer gives each simulated computer its own archive and
 * a clock the test moves. The helpers read the disk over separate SQLite connections, take
 * snapshots of folders entry by entry, and run raw statements to prepare a disk. The checks cover
 * merging several computers' rows by name, indice and time, carrying answers and attempts once
 * each, and the order of commit and spreadsheet replacement. They also cover refusing prepared
 * disks while leaving them and the local archive as they were, cancelling until the commit,
 * clearing leftovers, and the spreadsheet's format.
 */
#include "archive/Export.h"
#include "archive/Risposte.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "fakes/ManyPupils.h"
#include "rules/classe/Classe.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// One computer of the class: its own archive in its own folder.
struct Computer {
    // Opens the archive in the computer's own temporary folder. qFatal stops the whole run, since
    // no test can go on without it.
    explicit Computer(QDate day = QDate(2026, 12, 12))
        : today(day)
        , archive(today) {
        if (archive.open(dir.filePath("dbzantoria.sqlite")) != SqliteArchive::OpenError::None)
            qFatal("the test archive cannot be opened");
    }
    // A result of the given field recorded `minutes` after 10:00 UTC of the computer's first day
    // (a day later every 1440).
    void result(const QString& nome, QVariant indice, const QString& field, int value,
                int minutes) {
        // The day is the first day plus whole days of minutes. The time within the day moves by
        // the difference from the last offset, because advance is relative. For example, minutes
        // 1500 set the next day, at becomes 60 × 60000 = 3600000 ms, and advance moves by that
        // minus elapsed.
        today.set(QDate(2026, 12, 12).addDays(minutes / 1440));
        const qint64 at = qint64(minutes % 1440) * 60000;
        today.advance(at - elapsed);
        elapsed = at;
        // With a null indice no row is created first, and record is the only call.
        if (!indice.isNull() && !archive.createRow(nome, indice.toInt()))
            qFatal("the test archive refused a row");
        // classigiu gives classidata and lavorocon gives lavorodata: the last three letters are
        // dropped and data is added.
        const QString date = field.left(field.size() - 3) + "data"; // classigiu, lavorocon
        if (!archive.record(nome, {{field, value}}, {date}))
            qFatal("the test archive refused a result");
    }
    // Like result, but it always records classigiu, at whatever time the clock already shows.
    void pupil(const QString& nome, QVariant indice, int classigiu) {
        if (!indice.isNull() && !archive.createRow(nome, indice.toInt()))
            qFatal("the test archive refused a row");
        if (!archive.record(nome, {{"classigiu", classigiu}}, {"classidata"}))
            qFatal("the test archive refused a result");
    }
    // Declared before archive so that the folder exists when the constructor opens the file in it.
    // Members are built in the order they are declared.
    QTemporaryDir dir;
    FixedToday today;
    SqliteArchive archive;
    // Milliseconds past the day's start already applied to today, so result moves the clock only
    // by the difference.
    qint64 elapsed = 0;
};

// indice is a QVariant, so a null indice compares unequal to any number.
struct ExportRow {
    QString nome;
    // Null for a row created without a number.
    QVariant indice;
    int classigiu;
    bool operator==(const ExportRow&) const = default;
};

// The export database of a folder, sorted by name and then indice. A file that cannot be opened
// gives an empty list.
QList<ExportRow> exportRows(const QString& folder) {
    QList<ExportRow> rows;
    const QString name = "read-export";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(QDir(folder).filePath(Export::databaseName()));
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q("SELECT nome, indice, classigiu FROM tabzantoria ORDER BY nome, indice",
                        db);
            while (q.next())
                rows.append({q.value(0).toString(), q.value(1), q.value(2).toInt()});
        }
        // Closed inside the block, so no query or handle is left when the connection is removed
        // below.
        db.close();
    }
    // Removed only after the block has destroyed db, so Qt does not warn about a connection still
    // in use.
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// The first value of a query on a database file, read through a connection of the test's own.
QString valueIn(const QString& path, const QString& sql) {
    QString value;
    const QString name = "read-value";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(sql, db);
            // With no row, the result is the error text after "error: ", so a failed comparison
            // shows why.
            value = q.next() ? q.value(0).toString() : "error: " + q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// Every row of an export file as "nome|indice|classigiu|lavorocon", an empty field as nothing.
QStringList mergedRows(const QString& folder) {
    // COALESCE turns empty fields into empty text: a row with no indice, classigiu 2 and lavorocon
    // 5 reads "Anonimo||2|5". Rows are sorted, joined with '/' and split back.
    return valueIn(QDir(folder).filePath(Export::databaseName()),
                   "SELECT group_concat(r, '/') FROM (SELECT nome || '|' || COALESCE(indice, '') "
                   "|| '|' || COALESCE(classigiu, '') || '|' || COALESCE(lavorocon, '') AS r FROM "
                   "tabzantoria ORDER BY r)")
        .split('/');
}

// The mark at the end of a spreadsheet copy's heading.
QString csvMark(const QString& path) {
    // The last ';' cell of the first line, or an empty string when the file cannot be opened.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readLine()).trimmed().split(';').last();
}

// Every entry of a folder as it is on the disk: a file's digest, a link's target, the kind of
// anything else; nothing is opened through a link or a FIFO.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QFile f(path);
        // The link test comes first because QFileInfo follows links for isFile. A link is recorded
        // by its target and never opened, a FIFO is recorded as other without opening it (reading
        // one would block), and a file that cannot be opened is left out.
        if (info.isSymLink())
            files.insert(path, "link to " + info.symLinkTarget().toUtf8());
        else if (!info.isFile())
            files.insert(path, info.isDir() ? "folder" : "other");
        else if (f.open(QIODevice::ReadOnly))
            files.insert(path, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

// Empty when the file does not exist, so a -wal file that is absent both times digests the same.
QByteArray fileDigest(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// Runs statements on a database file through a connection of the test's own.
void sqlOn(const QString& path, const QStringList& statements) {
    const QString name = "hostile";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements)
            QVERIFY2(q.exec(s), qPrintable(s + ": " + q.lastError().text()));
        // The statement and the connection are released before removal, so the export that follows
        // does not find the file held by the test.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The 62 fields as a table definition, with a constraint of the test's choice.
QString resultsTable(const QString& constraint = QString()) {
    // The first statement of the archive's own creation SQL, so the table has the archive's own
    // fields. The constraint goes in before the last closing parenthesis.
    QString sql = ResultsArchive::createTableSql("tabzantoria", false).split(';').first();
    if (!constraint.isEmpty())
        sql.insert(sql.lastIndexOf(')'), ", " + constraint);
    return sql;
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private slots:
    void firstExportThenAgainKeepsEachPupilOnce() {
        Computer pc;
        pc.pupil("ROSSI MARIO", 11, 3);
        pc.pupil("VERDI ANNA", 22, 4);
        QTemporaryDir disk;
        Export exp(pc.archive.path());
        auto out = exp.run(disk.path());
        QCOMPARE(out.result, Export::Result::Done);
        // pupils counts the rows this computer carried, here its two pupils.
        QCOMPARE(out.pupils, 2);
        QVERIFY(Export::message(out, disk.path()).contains("2 alunni"));
        QCOMPARE(exportRows(disk.path()),
                 QList<ExportRow>({{"ROSSI MARIO", 11, 3}, {"VERDI ANNA", 22, 4}}));

        // A new value for a pupil already on the disk replaces that row and adds no second one.
        pc.pupil("ROSSI MARIO", 11, 9);
        QCOMPARE(exp.run(disk.path()).result, Export::Result::Done);
        QCOMPARE(exportRows(disk.path()),
                 QList<ExportRow>({{"ROSSI MARIO", 11, 9}, {"VERDI ANNA", 22, 4}}));
    }

    // Every answer and attempt reaches the disk once however often a computer exports; a
    // drill's attempt keeps its latest score; the class view reads them back.
    void answersTravelOnceEach() {
        // Builds an answer with the given voce and correctness, with "2" in the second field and
        // the last three empty.
        const auto risposta = [](const char* voce, bool giusta) {
            return Risposta{QString::fromLatin1(voce), QStringLiteral("2"), giusta, {}, {}, {}};
        };
        Computer a;
        // The attempt carries giro-1 as its last field. The later attempt with the same giro-1
        // replaces it, so the disk ends with one attempt at 2/3, not two.
        QVERIFY(a.archive.recordAttempt(
            "ROSSI MARIO", {{"classigiu", 1}}, {"classidata"},
            {"classi", 1, 2, {risposta("c.1", true), risposta("c.2", false)}, "giro-1"}));
        Computer b;
        QVERIFY(b.archive.recordAttempt("NERI ELSA", {{"lavorocon", 0}}, {"lavorodata"},
                                        {"lavoro", 0, 1, {risposta("q.Azantoria.1", false)}, {}}));
        QTemporaryDir disk;
        QCOMPARE(Export(a.archive.path()).run(disk.path()).result, Export::Result::Done);
        QCOMPARE(Export(b.archive.path()).run(disk.path()).result, Export::Result::Done);
        // The drill goes on with one more answer, and the first computer exports again.
        a.today.advance(60'000);
        // Recorded a minute after the first attempt, so the new answer is later than the first
        // two.
        QVERIFY(a.archive.recordAttempt("ROSSI MARIO", {{"classigiu", 2}}, {"classidata"},
                                        {"classi", 2, 3, {risposta("c.3", true)}, "giro-1"}));
        QCOMPARE(Export(a.archive.path()).run(disk.path()).result, Export::Result::Done);
        QCOMPARE(Export(b.archive.path()).run(disk.path()).result, Export::Result::Done);

        const QString file = disk.filePath(Export::databaseName());
        // Four answers in rowid order: a's first two, then b's, then the new one. The repeated
        // exports added none twice.
        QCOMPARE(valueIn(file, "SELECT group_concat(nome || ' ' || voce || ' ' || giusta, ', ') "
                               "FROM (SELECT * FROM rispostesportate ORDER BY rowid)"),
                 "ROSSI MARIO c.1 1, ROSSI MARIO c.2 0, NERI ELSA q.Azantoria.1 0, "
                 "ROSSI MARIO c.3 1");
        // Two attempts only: a's, with the later score of 2/3, and b's.
        QCOMPARE(valueIn(file, "SELECT group_concat(nome || ' ' || giusti || '/' || su, ', ') "
                               "FROM (SELECT * FROM tentativiesportati ORDER BY rowid)"),
                 "ROSSI MARIO 2/3, NERI ELSA 0/1");

        const LetturaClasse letta = Classe::leggiFile(file);
        QVERIFY2(letta.ok(), qPrintable(letta.errore));
        QCOMPARE(letta.risposte.risposte.size(), 4);
        QCOMPARE(letta.risposte.alunni, (QStringList{"ROSSI MARIO", "NERI ELSA"}));
        // A computer's own archive opened as the class file has them too.
        QCOMPARE(Classe::leggiFile(a.archive.path()).risposte.risposte.size(), 3);
    }

    // A file written before the answers were carried opens without them and gains them.
    void olderExportFileGainsTheAnswers() {
        Computer a;
        QVERIFY(a.archive.recordAttempt(
            "ROSSI MARIO", {{"classigiu", 1}}, {"classidata"},
            {"classi", 1, 1, {Risposta{"c.1", "3", true, {}, {}, {}}}, {}}));
        QTemporaryDir disk;
        QCOMPARE(Export(a.archive.path()).run(disk.path()).result, Export::Result::Done);
        const QString file = disk.filePath(Export::databaseName());
        // With both tables dropped the file still reads, with its row, no answers and no warning.
        sqlOn(file, {"DROP TABLE rispostesportate", "DROP TABLE tentativiesportati"});
        const LetturaClasse vecchio = Classe::leggiFile(file);
        QVERIFY2(vecchio.ok(), qPrintable(vecchio.errore));
        QCOMPARE(vecchio.righe.size(), 1);
        QVERIFY(vecchio.risposte.risposte.isEmpty());
        QVERIFY(vecchio.avviso.isEmpty());
        // The next export recreates the tables and carries the answer again, since the disk no
        // longer has it.
        QCOMPARE(Export(a.archive.path()).run(disk.path()).result, Export::Result::Done);
        QCOMPARE(Classe::leggiFile(file).risposte.risposte.size(), 1);
    }

    void twoComputersKeepBothClasses() {
        Computer a;
        a.pupil("ROSSI MARIO", 11, 1);
        a.pupil("BIANCHI LUCA", 12, 2);
        Computer b;
        b.pupil("ROSSI MARIO", 77, 5); // same name, another pupil
        b.pupil("NERI ELSA", 78, 6);
        QTemporaryDir disk;
        QCOMPARE(Export(a.archive.path()).run(disk.path()).result, Export::Result::Done);
        QCOMPARE(Export(b.archive.path()).run(disk.path()).result, Export::Result::Done);
        // Only the row with indice 11 changes. The same name with indice 77 stays as the other
        // computer left it.
        a.pupil("ROSSI MARIO", 11, 3);
        QCOMPARE(Export(a.archive.path()).run(disk.path()).result, Export::Result::Done);
        QCOMPARE(exportRows(disk.path()), QList<ExportRow>({{"BIANCHI LUCA", 12, 2},
                                                            {"NERI ELSA", 78, 6},
                                                            {"ROSSI MARIO", 11, 3},
                                                            {"ROSSI MARIO", 77, 5}}));
    }

    void rowWithoutIndiceIsCopiedWithout() {
        Computer pc;
        pc.pupil("Anonimo", QVariant(), 2); // a row the program added without a number
        QTemporaryDir disk;
        Export exp(pc.archive.path());
        QCOMPARE(exp.run(disk.path()).result, Export::Result::Done);
        pc.pupil("Anonimo", QVariant(), 7);
        QCOMPARE(exp.run(disk.path()).result, Export::Result::Done);
        const auto rows = exportRows(disk.path());
        QCOMPARE(rows.size(), 1);
        // One row in all: the second export replaced the first value with 7 and left indice null.
        QVERIFY(rows.first().indice.isNull());
        QCOMPARE(rows.first().classigiu, 7);
    }

    // Two computers' results gathered on one disk: a row replaces another only when it is the
    // same pupil's (same name, same indice, none matching only none) and newer, group by group,
    // whichever computer exports last. Each result is "nome|indice|field|value|minutes".
    void mergeKeepsEveryComputersRows_data() {
        QTest::addColumn<QStringList>("first"); // the computer that exports first
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<bool>("dayOnly"); // the first export was made before the instants
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("instants"); // kept in the export file
        // Two rows without indice merge into one row, each field group taken from the computer
        // that set it, and both instants are kept.
        QTest::newRow("anonymous rows of two computers")
            << QStringList{"Anonimo||classigiu|2|0"} << QStringList{"Anonimo||lavorocon|5|10"}
            << false << QStringList{"Anonimo||2|5"} << 2;
        // The newer result wins by time, not by export order, and only its instant is kept.
        QTest::newRow("the newer anonymous result stays when the older is exported last")
            << QStringList{"Anonimo||classigiu|7|10"} << QStringList{"Anonimo||classigiu|2|5"}
            << false << QStringList{"Anonimo||7|"} << 1;
        // A row without indice and a row with indice 1 stay two rows, even with the same name.
        QTest::newRow("no indice is not indice 1")
            << QStringList{"ROSSI MARIO|1|classigiu|8|5"}
            << QStringList{"ROSSI MARIO||classigiu|3|0"} << false
            << QStringList{"ROSSI MARIO|1|8|", "ROSSI MARIO||3|"} << 2;
        QTest::newRow("same name and indice: each group's newer result")
            << QStringList{"ROSSI MARIO|5|classigiu|7|30"}
            << QStringList{"ROSSI MARIO|5|classigiu|3|0", "ROSSI MARIO|5|lavorocon|4|0"} << false
            << QStringList{"ROSSI MARIO|5|7|4"} << 2;
        // dayOnly drops tempiesportati after the first export, so the first row keeps only its
        // day. The second computer's timed result from minute 0 of that day replaces it, although
        // it was recorded earlier in the day.
        QTest::newRow("a day-only result loses to a timed one of its day")
            << QStringList{"VERDI ANNA|2|classigiu|1|600"}
            << QStringList{"VERDI ANNA|2|classigiu|9|0"} << true << QStringList{"VERDI ANNA|2|9|"}
            << 1;
        // The first result falls on the next day (1440 minutes). Its day alone beats the timed
        // result of the day before, and no instant remains.
        QTest::newRow("a day-only result of a later day wins")
            << QStringList{"VERDI ANNA|2|classigiu|1|1440"}
            << QStringList{"VERDI ANNA|2|classigiu|9|600"} << true << QStringList{"VERDI ANNA|2|1|"}
            << 0;
    }
    void mergeKeepsEveryComputersRows() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(bool, dayOnly);
        QFETCH(QStringList, expected);
        QFETCH(int, instants);
        QTemporaryDir disk;
        const QString database = disk.filePath(Export::databaseName());
        // The two computers export in turn to one disk, and each Computer is destroyed at the end
        // of its pass.
        for (const QStringList* results : {&first, &second}) {
            Computer pc;
            for (const QString& r : *results) {
                const QStringList f = r.split('|');
                pc.result(f.at(0), f.at(1).isEmpty() ? QVariant() : QVariant(f.at(1).toInt()),
                          f.at(2), f.at(3).toInt(), f.at(4).toInt());
            }
            QCOMPARE(Export(pc.archive.path()).run(disk.path()).result, Export::Result::Done);
            // Only after the first computer's export, so that its rows lose their instants before
            // the second merges.
            if (dayOnly && results == &first)
                sqlOn(database, {"DROP TABLE tempiesportati"});
        }
        QCOMPARE(mergedRows(disk.path()), expected);
        QCOMPARE(valueIn(database, "SELECT count(*) FROM tempiesportati").toInt(), instants);
    }

    // The spreadsheet copy is put in place after the export file's commit: its heading names
    // the export it belongs to, so one left behind by an export stopped in between shows it.
    void spreadsheetNamesItsExport() {
        Computer pc;
        pc.pupil("ROSSI MARIO", 11, 3);
        QTemporaryDir disk, stopped;
        Export exp(pc.archive.path());
        QCOMPARE(exp.run(disk.path()).result, Export::Result::Done);
        const QString csv = disk.filePath(Export::csvName());
        const QString database = disk.filePath(Export::databaseName());
        // After the first export the heading carries the mark of export 1.
        QCOMPARE(csvMark(csv), Export::generationMark(1));
        pc.pupil("ROSSI MARIO", 11, 8);
        // What the disk holds when the program is killed right after the commit.
        exp.setStageHook([&](Export::Stage stage) {
            // Acts only at Committed, copying the disk as it stands before the spreadsheet is put
            // in place.
            if (stage != Export::Stage::Committed)
                return;
            for (const QString& f : QDir(disk.path()).entryList(QDir::Files))
                QVERIFY(QFile::copy(disk.filePath(f), stopped.filePath(f)));
        });
        QCOMPARE(exp.run(disk.path()).result, Export::Result::Done);
        const QString stoppedDatabase = stopped.filePath(Export::databaseName());
        // At that moment the database already holds export 2 and the new value, while the
        // spreadsheet still carries mark 1 and its temporary file mark 2.
        QCOMPARE(valueIn(stoppedDatabase, "SELECT max(numero) FROM esportazioni"), "2");
        QCOMPARE(valueIn(stoppedDatabase, "SELECT classigiu FROM tabzantoria"), "8");
        QCOMPARE(csvMark(stopped.filePath(Export::csvName())), Export::generationMark(1));
        QCOMPARE(csvMark(stopped.filePath(Export::csvTempName())), Export::generationMark(2));
        // The finished export: both files of the same export.
        QCOMPARE(valueIn(database, "SELECT max(numero) FROM esportazioni"), "2");
        QCOMPARE(csvMark(csv), Export::generationMark(2));
    }

    // Each row prepares the removable disk as a failing or hostile one would be; the export must
    // refuse or undo, and leave the disk, what its links point to and the local archive as
    // they were.
    void hostileDiskIsLeftAsItWas_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<Export::Result>("result");
        QTest::addColumn<Export::Cause>("cause");
        QTest::addColumn<QString>("told"); // what the message says of the cause
        // Every refusal before writing reports CannotRead, with the cause column telling why.
        const auto refused = Export::Result::CannotRead;
        using C = Export::Cause;
        QTest::newRow("missing folder") << "missing" << refused << C::NoFolder << "non esiste";
        QTest::newRow("damaged header")
            << "damaged-header" << refused << C::Damaged << "è danneggiato";
        QTest::newRow("damaged page inside")
            << "damaged-page" << refused << C::Damaged << "è danneggiato";
        QTest::newRow("spreadsheet is a link out")
            << "csv-link" << refused << C::Link << "csv\" è un collegamento";
        QTest::newRow("spreadsheet is a dangling link")
            << "csv-dangling" << refused << C::Link << "csv\" è un collegamento";
        QTest::newRow("spreadsheet is a folder")
            << "csv-folder" << refused << C::NotAFile << "csv\" non è un file normale";
        QTest::newRow("database is a link out")
            << "db-link" << refused << C::Link << "sqlite\" è un collegamento";
        QTest::newRow("database is a dangling link")
            << "db-dangling" << refused << C::Link << "sqlite\" è un collegamento";
        QTest::newRow("journal is a link out")
            << "journal-link" << refused << C::Link << "journal\" è un collegamento";
        QTest::newRow("journal naming a file to delete")
            << "super-journal" << refused << C::SuperJournal << "cancellare un altro file";
        QTest::newRow("database is a FIFO") << "db-fifo" << refused << C::Fifo << "(FIFO)";
        QTest::newRow("database is a folder")
            << "db-folder" << refused << C::NotAFile << "è una cartella";
        QTest::newRow("database in write-ahead mode")
            << "wal" << refused << C::WriteAheadLog << "registro WAL";
        QTest::newRow("database locked by another program")
            << "locked" << refused << C::Locked << "usato da un altro programma";
        QTest::newRow("another program's database")
            << "foreign" << refused << C::NotResults << "tabelle diverse";
        QTest::newRow("trigger deleting what is copied")
            << "trigger" << refused << C::Trigger << "(trigger)";
        QTest::newRow("view with instead-of triggers")
            << "view-trigger" << refused << C::Trigger << "(trigger)";
        QTest::newRow("view alone") << "view" << refused << C::NotResults << "tabelle diverse";
        QTest::newRow("table with a field missing")
            << "61-fields" << refused << C::NotResults << "tabelle diverse";
        QTest::newRow("times table of another shape")
            << "times-table" << refused << C::NotResults << "tabelle diverse";
        // Conflict clauses that silently drop or overwrite rows are reported as NotKept with no
        // cause, not as a refusal.
        QTest::newRow("conflict clause ignores copies")
            << "ignore" << Export::Result::NotKept << C::None << "non ha conservato";
        QTest::newRow("conflict clause replaces others' rows")
            << "replace" << Export::Result::NotKept << C::None << "non ha conservato";
        // A constraint that refuses a copied row is reported as CannotWrite with cause Constraint.
        QTest::newRow("check constraint refusing a copied row")
            << "check" << Export::Result::CannotWrite << C::Constraint << "(vincolo)";
        QTest::newRow("unique constraint refusing a copied row")
            << "unique" << Export::Result::CannotWrite << C::Constraint << "(vincolo)";
        QTest::newRow("not-null field a copied row leaves empty")
            << "not-null" << Export::Result::CannotWrite << C::Constraint << "(vincolo)";
        QTest::newRow("write refused in the middle of the copy")
            << "middle" << Export::Result::CannotWrite << C::Constraint << "(vincolo)";
        QTest::newRow("more work than the bound")
            << "work" << refused << C::TooMuchWork << "troppo lavoro";
        QTest::newRow("spreadsheet copy cannot be started")
            << "csv-temp" << Export::Result::CannotWrite << C::Other << "Non è stato possibile";
    }
    void hostileDiskIsLeftAsItWas() {
        QFETCH(QString, fault);
        QFETCH(Export::Result, result);
        QFETCH(Export::Cause, cause);
        QFETCH(QString, told);
        // The other computer puts 202 rows on the disk: its two pupils plus the 200 from
        // addPupils.
        Computer other;
        other.pupil("NERI ELSA", 78, 6);
        other.pupil("ALUNNO 1", 999, 1);              // another pupil of the same name
        addPupils(other.archive, "ALTRO", 200, 2000); // enough rows for several pages
        Computer pc;
        for (int i = 0; i < 5; ++i)
            pc.pupil(QStringLiteral("ALUNNO %1").arg(i), 100 + i, i);
        QTemporaryDir disk, outside;
        QString folder = disk.path();
        const QString database = disk.filePath(Export::databaseName());
        const QString csv = disk.filePath(Export::csvName());
        const QString secret = outside.filePath("profilo");
        {
            QFile f(secret);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("segreto\n");
        }
        // For faults that need an existing export file, the disk first gets a real one from both
        // computers, and pc then changes a result so the run has work. The listed faults build
        // their own database file instead.
        const bool prior =
            !QStringList{"db-link", "db-dangling",  "db-fifo", "db-folder", "wal",    "foreign",
                         "trigger", "view-trigger", "view",    "61-fields", "ignore", "replace",
                         "check",   "times-table",  "unique",  "not-null"}
                 .contains(fault);
        if (prior) {
            QCOMPARE(Export(other.archive.path()).run(folder).result, Export::Result::Done);
            QCOMPARE(Export(pc.archive.path()).run(folder).result, Export::Result::Done);
            // Gives this run one changed row to merge.
            pc.pupil("ALUNNO 1", 101, 50);
        }
        Export exp(pc.archive.path());
        QString madeDuring; // what the fault puts on the disk while the export runs
        // A folder that does not exist under the disk.
        if (fault == "missing")
            folder = disk.filePath("nessuna");
        if (fault.startsWith("damaged")) {
            QFile f(database);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The header, or the start of the last page, where a page says what it is.
            f.seek(fault == "damaged-header" ? 100 : f.size() - 4096);
            // 2000 bytes from offset 100, or 16 bytes at the file's size minus 4096.
            f.write(QByteArray(fault == "damaged-header" ? 2000 : 16, 'x'));
        }
        if (fault == "csv-link" || fault == "csv-dangling") {
            QVERIFY(QFile::remove(csv));
            QVERIFY(QFile::link(fault == "csv-link" ? secret : outside.filePath("nuovo"), csv));
        }
        if (fault == "csv-folder") {
            QVERIFY(QFile::remove(csv));
            QVERIFY(QDir(disk.path()).mkdir(Export::csvName()));
        }
        if (fault == "db-link" || fault == "db-dangling") {
            const QString elsewhere = outside.filePath(Export::databaseName());
            // For db-link the target is a real export database outside the disk, so any write
            // through the link would show in its snapshot.
            if (fault == "db-link")
                QCOMPARE(Export(other.archive.path()).run(outside.path()).result,
                         Export::Result::Done);
            QVERIFY(QFile::link(elsewhere, database));
        }
        // The journal name points at the file outside the disk.
        if (fault == "journal-link")
            QVERIFY(QFile::link(secret, database + "-journal"));
        if (fault == "super-journal") {
            // A hot journal whose closing record names the file outside as the super-journal
            // of a transaction: rolling it back deletes that file.
            QFile f(database + "-journal");
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file starts and ends with the same eight bytes. Between them come zero, the file
            // name, its length and the sum of its bytes, each number as four big-endian bytes.
            const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
            f.write(magic + QByteArray(504, '\0'));
            const QByteArray name = QFile::encodeName(secret);
            // The sum of the name's bytes, taken as unsigned and wrapping at 32 bits.
            quint32 sum = 0;
            for (const char c : name)
                sum += quint32(static_cast<unsigned char>(c));
            const auto bigEndian = [](quint32 v) {
                const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
                return QByteArray(bytes, 4);
            };
            f.write(bigEndian(0) + name + bigEndian(quint32(name.size())) + bigEndian(sum) + magic);
        }
        // A FIFO in place of the database file.
        if (fault == "db-fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(database).constData(), 0644), 0);
        if (fault == "db-folder")
            QVERIFY(QDir(disk.path()).mkdir(Export::databaseName()));
        // The table is created after the switch to WAL, so the file is a results table in that
        // mode.
        if (fault == "wal")
            sqlOn(database, {"PRAGMA journal_mode = WAL", resultsTable()});
        if (fault == "foreign")
            sqlOn(database, {"CREATE TABLE voti (nome TEXT, voto INTEGER)"});
        // A trigger that empties the table after every insert.
        if (fault == "trigger")
            sqlOn(database, {resultsTable(), "CREATE TRIGGER via AFTER INSERT ON tabzantoria "
                                             "BEGIN DELETE FROM tabzantoria; END"});
        // tabzantoria is a view over another table, optionally with an INSTEAD OF trigger that
        // swallows inserts.
        if (fault.startsWith("view")) {
            QStringList statements{"CREATE TABLE righe (nome TEXT)",
                                   "CREATE VIEW tabzantoria AS SELECT nome FROM righe"};
            if (fault == "view-trigger")
                statements << "CREATE TRIGGER finta INSTEAD OF INSERT ON tabzantoria BEGIN "
                              "SELECT RAISE(IGNORE); END";
            sqlOn(database, statements);
        }
        // Dropping one column leaves 61 fields.
        if (fault == "61-fields")
            sqlOn(database, {resultsTable(), "ALTER TABLE tabzantoria DROP COLUMN sistemadata"});
        if (fault == "times-table")
            sqlOn(database, {resultsTable(), "CREATE TABLE tempiesportati (nome TEXT, x TEXT)"});
        // Refuses the row of one of pc's five pupils.
        if (fault == "check")
            sqlOn(database, {resultsTable("CHECK (nome NOT LIKE 'ALUNNO 3')")});
        // The existing ALUNNO 1 with indice 999 makes UNIQUE (nome) refuse pc's ALUNNO 1 with
        // indice 101, which the merge keeps as a separate row.
        if (fault == "unique")
            sqlOn(database, {resultsTable("UNIQUE (nome)"),
                             "INSERT INTO tabzantoria (nome, indice) VALUES ('ALUNNO 1', 999)"});
        // lavorocon made required, while pc's rows never set it.
        if (fault == "not-null")
            sqlOn(database, {resultsTable().replace("\"lavorocon\" INTEGER",
                                                    "\"lavorocon\" INTEGER NOT NULL")});
        // The same existing row as in the unique case, with the conflict clause IGNORE or REPLACE.
        if (fault == "ignore" || fault == "replace") {
            sqlOn(database, {resultsTable("UNIQUE (nome) ON CONFLICT " + fault.toUpper()),
                             "INSERT INTO tabzantoria (nome, indice) VALUES ('ALUNNO 1', 999)"});
        }
        if (fault == "work")
            exp.setWorkLimit(15); // past the check of the file, short of the merge
        if (fault == "middle") {
            // Rows of pupils the disk does not have yet, so that the copy adds rows.
            addPupils(pc.archive, "NUOVO", 6, 500);
            // The disk already holds 202 + 5 = 207 rows, and the limit lets three of the six new
            // ones in: 210.
            exp.setRowLimit(202 + 5 + 3); // the rows already there and three of the new ones
        }
        // Holds an exclusive transaction on the export file for the whole run.
        std::optional<QSqlDatabase> holder; // another program writing the export file
        if (fault == "locked") {
            holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
            holder->setDatabaseName(database);
            QVERIFY(holder->open());
            QVERIFY(QSqlQuery(*holder).exec("BEGIN EXCLUSIVE"));
        }
        // At the Merged stage a folder takes the temporary spreadsheet name, so the spreadsheet
        // copy cannot start. It is removed after the run so the snapshots can match.
        if (fault == "csv-temp") {
            madeDuring = disk.filePath(Export::csvTempName());
            exp.setStageHook([&](Export::Stage stage) {
                if (stage == Export::Stage::Merged)
                    QDir().mkdir(madeDuring);
            });
        }
        // Both the disk and the folder outside it, so a write through any link shows.
        const auto both = [&] {
            auto files = snapshot(disk.path());
            files.insert(snapshot(outside.path()));
            return files;
        };
        const auto before = both();
        // The local archive and its -wal file must stay unchanged, byte for byte.
        const QByteArray local =
            fileDigest(pc.archive.path()) + fileDigest(pc.archive.path() + "-wal");

        const auto out = exp.run(folder);
        // The lock is released and the connection removed before any check, so a failing check
        // cannot leave them behind.
        if (holder) {
            QVERIFY(QSqlQuery(*holder).exec("ROLLBACK"));
            holder->close();
            holder.reset();
            QSqlDatabase::removeDatabase("holder");
        }
        QCOMPARE(out.result, result);
        QCOMPARE(out.cause, cause);
        const QString message = Export::message(out, folder);
        QVERIFY2(message.contains(told), qPrintable(message));
        // The message names the cause and must not contain either of these two wordings.
        QVERIFY2(!message.contains("Floppy") && !message.contains("C'è un problema"),
                 qPrintable(message));
        if (!madeDuring.isEmpty())
            QVERIFY(QDir().rmdir(madeDuring));
        // Nothing changed on the disk or outside it: every file, link and folder is as it was.
        QCOMPARE(both(), before);
        QCOMPARE(fileDigest(pc.archive.path()) + fileDigest(pc.archive.path() + "-wal"), local);
    }

    // The results reached the disk; the message must not say that nothing was copied.
    void spreadsheetNotPutInPlace() {
        Computer pc;
        pc.pupil("ROSSI MARIO", 11, 3);
        QTemporaryDir disk;
        Export exp(pc.archive.path());
        QCOMPARE(exp.run(disk.path()).result, Export::Result::Done);
        pc.pupil("ROSSI MARIO", 11, 8);
        const QString csv = disk.filePath(Export::csvName());
        exp.setStageHook([&](Export::Stage stage) {
            // Right after the commit the spreadsheet is replaced by a folder with its name, so the
            // new copy cannot be put in place.
            if (stage == Export::Stage::Committed) {
                QFile::remove(csv);
                QDir().mkdir(csv);
            }
        });
        const auto out = exp.run(disk.path());
        // The results are on the disk, as the rows show, and only the spreadsheet is reported as
        // not written.
        QCOMPARE(out.result, Export::Result::CsvNotWritten);
        QCOMPARE(exportRows(disk.path()), QList<ExportRow>({{"ROSSI MARIO", 11, 8}}));
        QCOMPARE(Export::message(out, disk.path()),
                 QString("I risultati sono stati copiati nel file \"%1\", ma il foglio di "
                         "calcolo \"%2\" non è stato scritto. Ripeti l'esportazione per "
                         "scriverlo.")
                     .arg(disk.filePath(Export::databaseName()), csv));
        // The temporary spreadsheet is not left behind.
        QVERIFY(!QFile::exists(disk.filePath(Export::csvTempName())));
    }

    void cancelUntilTheCommitStarts_data() {
        QTest::addColumn<int>("stage"); // -1: before the export begins
        QTest::addColumn<Export::Result>("result");
        QTest::newRow("before it begins") << -1 << Export::Result::Cancelled;
        QTest::newRow("after the merge") << int(Export::Stage::Merged) << Export::Result::Cancelled;
        QTest::newRow("spreadsheet written")
            << int(Export::Stage::CsvWritten) << Export::Result::Cancelled;
        // A cancel asked at Committed comes after the commit has begun, so the run still ends
        // Done.
        QTest::newRow("committed") << int(Export::Stage::Committed) << Export::Result::Done;
    }
    void cancelUntilTheCommitStarts() {
        QFETCH(int, stage);
        QFETCH(Export::Result, result);
        Computer other;
        other.pupil("NERI ELSA", 78, 6);
        Computer pc;
        pc.pupil("ROSSI MARIO", 11, 3);
        // Each stage is tried on a new disk and on one that already holds the other computer's
        // export.
        for (const bool newDisk : {true, false}) {
            QTemporaryDir disk;
            if (!newDisk)
                QCOMPARE(Export(other.archive.path()).run(disk.path()).result,
                         Export::Result::Done);
            const auto before = snapshot(disk.path());
            Export exp(pc.archive.path());
            QList<bool> cancellable;
            // Records, for every progress report, whether it offered to cancel.
            exp.setProgress([&](int, bool c) { cancellable << c; });
            exp.setStageHook([&](Export::Stage s) {
                if (int(s) == stage)
                    exp.cancel();
            });
            // A cancel before run must stop the export before it touches the disk.
            if (stage < 0)
                exp.cancel();
            const auto out = exp.run(disk.path());
            QCOMPARE(out.result, result);
            // A cancelled run leaves the disk exactly as the snapshot before it.
            if (result == Export::Result::Cancelled) {
                QCOMPARE(Export::message(out, disk.path()),
                         QString("Esportazione annullata: il disco è rimasto com'era."));
                QCOMPARE(snapshot(disk.path()), before);
            } else {
                // One row on a new disk, two with the other computer's row.
                QCOMPARE(exportRows(disk.path()).size(), newDisk ? 1 : 2);
                // Once the commit starts the display offers no way to stop it.
                QVERIFY(cancellable.contains(true));
                QVERIFY(!cancellable.last());
            }
        }
    }

    // What an export killed by an earlier program or by this one left on the disk.
    void leftoversOfAnInterruptedExport_data() {
        QTest::addColumn<QString>("leftover");
        QTest::newRow("empty export file") << "empty";
        QTest::newRow("export file without tables") << "tableless";
        QTest::newRow("journal without its export file") << "journal";
        QTest::newRow("temporary files") << "temporary";
        QTest::newRow("temporary name is a link") << "temporary-link";
    }
    void leftoversOfAnInterruptedExport() {
        QFETCH(QString, leftover);
        Computer pc;
        pc.pupil("ROSSI MARIO", 11, 3);
        QTemporaryDir disk, outside;
        const QString database = disk.filePath(Export::databaseName());
        // Writes a file with the given bytes, creating or emptying it.
        const auto touch = [](const QString& path, const QByteArray& bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (leftover == "empty")
            touch(database, {});
        // Setting user_version alone leaves a database file with no tables.
        if (leftover == "tableless")
            sqlOn(database, {"PRAGMA user_version = 3"});
        // A copy of a real export database left under the journal's name, with no database beside
        // it.
        if (leftover == "journal") {
            Computer other;
            other.pupil("NERI ELSA", 78, 6);
            QCOMPARE(Export(other.archive.path()).run(disk.path()).result, Export::Result::Done);
            QVERIFY(QFile::copy(database, database + "-journal"));
            QVERIFY(QFile::remove(database));
        }
        // Temporary database, journal and spreadsheet files left by a run that stopped.
        if (leftover == "temporary") {
            touch(disk.filePath(Export::databaseTempName()), {});
            touch(disk.filePath(Export::databaseTempName()) + "-journal", "rotto");
            touch(disk.filePath(Export::csvTempName()), "nome;");
        }
        const QString secret = outside.filePath("profilo");
        touch(secret, "segreto");
        // The temporary spreadsheet name is a link to the file outside the disk.
        if (leftover == "temporary-link")
            QVERIFY(QFile::link(secret, disk.filePath(Export::csvTempName())));
        const auto elsewhere = snapshot(outside.path());

        QCOMPARE(Export(pc.archive.path()).run(disk.path()).result, Export::Result::Done);
        QCOMPARE(exportRows(disk.path()), QList<ExportRow>({{"ROSSI MARIO", 11, 3}}));
        // Only the two final files remain. Every temporary file and stray journal is gone.
        QCOMPARE(
            QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList({Export::csvName(), Export::databaseName()}));
        // The file the link pointed to is unchanged.
        QCOMPARE(snapshot(outside.path()), elsewhere);
    }

    void readOnlyFolder() {
        // Root writes into any folder: as root the check runs again as a user without rights.
        if (geteuid() == 0) {
            // The build folder may be closed to other users: the copy runs from an open one.
            QTemporaryDir open;
            // The owner has full rights and everyone else may read and execute, so nobody can run
            // the copy.
            const auto readAndRun = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther;
            QVERIFY(QFile::setPermissions(open.path(), readAndRun));
            const QString copy = open.filePath(QStringLiteral("tst_export"));
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
            QVERIFY(QFile::setPermissions(copy, readAndRun));
            QProcess asNobody;
            asNobody.setProcessChannelMode(QProcess::MergedChannels);
            asNobody.setWorkingDirectory(open.path());
            // Runs just this test function again, as nobody with no groups.
            asNobody.start("setpriv", {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                                       copy, "readOnlyFolder"});
            QVERIFY(asNobody.waitForFinished(60000));
            const QByteArray log = asNobody.readAll();
            QVERIFY2(asNobody.exitStatus() == QProcess::NormalExit && asNobody.exitCode() == 0,
                     log.constData());
            // The log must show this very test passing under that user.
            QVERIFY2(log.contains("PASS   : TestExport::readOnlyFolder()"), log.constData());
            return;
        }
        Computer pc;
        pc.pupil("ROSSI MARIO", 11, 3);
        QTemporaryDir disk;
        // The owner may read and enter but not write. Rights are restored before the checks, so
        // the temporary folder can still be removed when one fails.
        QFile::setPermissions(disk.path(), QFile::ReadOwner | QFile::ExeOwner);
        const auto out = Export(pc.archive.path()).run(disk.path());
        QFile::setPermissions(disk.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(out.result, Export::Result::CannotWrite);
        QVERIFY(QDir(disk.path()).isEmpty());
    }

    // An archive with no pupils is refused as CannotRead, and nothing reaches the disk.
    void emptyArchiveExportsNothing() {
        Computer pc;
        QTemporaryDir disk;
        QCOMPARE(Export(pc.archive.path()).run(disk.path()).result, Export::Result::CannotRead);
        QVERIFY(QDir(disk.path()).isEmpty());
    }

    void csvHoldsTheSameRows() {
        Computer other;
        // A name holding ';' and quotes, to check how cells are quoted.
        other.pupil("NERI; \"ELSA\"", 78, 6);
        // Another day, so the date cell can be checked in its written form.
        Computer pc(QDate(2026, 3, 7));
        pc.pupil("ROSSI MARIO", 11, 3);
        QTemporaryDir disk;
        QCOMPARE(Export(other.archive.path()).run(disk.path()).result, Export::Result::Done);
        QCOMPARE(Export(pc.archive.path()).run(disk.path()).result, Export::Result::Done);
        QFile f(disk.filePath(Export::csvName()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file starts with the UTF-8 byte order mark, which is skipped before the lines are
        // split on CRLF.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        // The heading is the field names plus the mark of the second export.
        QCOMPARE(lines.at(0),
                 ResultsArchive::fieldNames().join(';') + ';' + Export::generationMark(2));
        // A cell holding ';' or quotes is wrapped in quotes, with inner quotes doubled.
        QVERIFY(lines.at(1).startsWith("\"NERI; \"\"ELSA\"\"\";78;"));
        const QStringList rossi = lines.at(2).split(';');
        // One cell for each of the 62 fields, including the empty ones.
        QCOMPARE(rossi.size(), 62);
        QCOMPARE(rossi.at(0), "ROSSI MARIO");
        QCOMPARE(rossi.at(ResultsArchive::fieldPosition("classigiu")), "3");
        // Dates are written as day/month/year.
        QCOMPARE(rossi.at(ResultsArchive::fieldPosition("classidata")), "07/03/2026");
        QCOMPARE(rossi.at(ResultsArchive::fieldPosition("lavorocon")), "");
        // No .tmp file is left beside the spreadsheet.
        QVERIFY(!QFile::exists(disk.filePath(Export::csvName() + ".tmp")));
    }

    // A name a spreadsheet would run as a formula is shown as the text it is.
    void csvKeepsFormulasAsText_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cell");
        // A leading =, +, -, @ or tab gets an apostrophe in front. The = case also holds quotes,
        // so its cell is quoted as well, with the inner quotes doubled.
        QTest::newRow("equals") << "=HYPERLINK(\"http://x\")"
                                << "\"'=HYPERLINK(\"\"http://x\"\")\"";
        QTest::newRow("plus") << "+39 ROSSI"
                              << "'+39 ROSSI";
        QTest::newRow("minus") << "-2+3"
                               << "'-2+3";
        QTest::newRow("at") << "@SOMMA"
                            << "'@SOMMA";
        QTest::newRow("tab") << "\tROSSI"
                             << "'\tROSSI";
        QTest::newRow("plain name") << "ROSSI MARIO"
                                    << "ROSSI MARIO";
        // A sign inside the name is left as it is.
        QTest::newRow("sign inside") << "ROSSI-BIANCHI"
                                     << "ROSSI-BIANCHI";
    }
    void csvKeepsFormulasAsText() {
        QFETCH(QString, nome);
        QFETCH(QString, cell);
        Computer pc;
        pc.pupil(nome, 11, 3);
        QTemporaryDir disk;
        QCOMPARE(Export(pc.archive.path()).run(disk.path()).result, Export::Result::Done);
        QFile f(disk.filePath(Export::csvName()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll().mid(3)).split("\r\n");
        // The name cell is everything before ";11;", where 11 is the indice.
        QCOMPARE(lines.at(1).left(lines.at(1).indexOf(";11;")), cell);
        const QStringList cells = lines.at(1).split(';'); // numbers stay numbers
        QCOMPARE(cells.at(ResultsArchive::fieldPosition("classigiu")), "3");
    }

    void chooserStartsOnRemovableMedia() {
        // With no media under the given name, or an empty name, the chooser starts in the given
        // home folder.
        QCOMPARE(Export::startFolder("/home/prof", "nessuno-con-questo-nome"), "/home/prof");
        QCOMPARE(Export::startFolder("/home/prof", ""), "/home/prof");
    }
};

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
