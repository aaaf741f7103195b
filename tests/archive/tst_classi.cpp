/*
 * Tests the class helpers: the school year of a day, checking a typed class name, where each class
 * keeps its archive and its export folder, the teacher's saved list of classes with the pupil's
 * pick, and moving an archive kept before classes into a class. Archives are written through
 * SqliteArchive by registra and read back by righe over a separate read-only SQLite connection, so
 * each check sees the rows the file itself holds. The export checks run one Export per class
 * against one disk folder, so that each class is shown to land in its own subfolder.
 */
#include "archive/Classi.h"
#include "archive/Export.h"
#include "archive/PreferenzeAlunno.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The one name given to pupils of different classes in the tests below.
const QString Rossi = QStringLiteral("ROSSI MARCO");

// Each pupil's name and classigiu in an archive or export file, read as any SQLite reader would.
QList<std::pair<QString, int>> righe(const QString& path) {
    // Stays empty when the file cannot be opened, and the comparison that uses it then fails.
    QList<std::pair<QString, int>> trovate;
    {
        // A named connection keeps clear of the default one, and read-only mode keeps the reading
        // from changing the file under test.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "lettura");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            // Ordered by nome so that comparisons do not depend on the order in which rows were
            // inserted.
            q.exec("SELECT nome, classigiu FROM tabzantoria ORDER BY nome");
            while (q.next())
                trovate.append({q.value(0).toString(), q.value(1).toInt()});
        }
    }
    // Runs only after the block has ended and db and q are destroyed, because Qt warns when a
    // connection that is still in use is removed.
    QSqlDatabase::removeDatabase("lettura");
    return trovate;
}

// Creates or reopens the archive at path and stores one classigiu result for each pupil. Every row
// gets indice 3, so rows in one file differ only by name.
void registra(const QString& path, const QList<std::pair<QString, int>>& alunni) {
    FixedToday today;
    SqliteArchive archive(today);
    // The path from archivioClasse points into year and class folders that do not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A QCOMPARE or QVERIFY that fails in a helper returns only from the helper. The failure is
    // still recorded against the calling test.
    QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
    for (const auto& [nome, voto] : alunni) {
        QVERIFY(archive.createRow(nome, 3));
        // The second list names the date field that is stamped along with classigiu.
        QVERIFY(archive.record(nome, {{"classigiu", voto}}, {"classidata"}));
    }
}

} // namespace

class TstClassi : public QObject {
    Q_OBJECT
private slots:
    // The rows pin the boundary between the last day of August and the first of September, a
    // January day, and the century turn.
    void annoScolastico_data() {
        QTest::addColumn<QDate>("giorno");
        QTest::addColumn<QString>("anno");
        QTest::newRow("first of September starts the year") << QDate(2026, 9, 1) << "2026-27";
        QTest::newRow("last of August ends the one before") << QDate(2026, 8, 31) << "2025-26";
        QTest::newRow("January belongs to the autumn's year") << QDate(2027, 1, 15) << "2026-27";
        // The second part is the last two digits of the following year, so the year after 99 shows
        // as 00.
        QTest::newRow("turn of the century") << QDate(2099, 12, 1) << "2099-00";
    }
    void annoScolastico() {
        QFETCH(QDate, giorno);
        QFETCH(QString, anno);
        QCOMPARE(classi::annoScolastico(giorno), anno);
    }

    // An accepted name comes back with blanks removed and in upper case, at most six characters
    // long. A refused one gives an empty nome and an error that holds the fragment in the third
    // column.
    void validaClasse_data() {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("errore");
        QTest::newRow("lower case made upper") << "2a"
                                               << "2A"
                                               << "";
        QTest::newRow("blanks dropped") << " 3 b "
                                        << "3B"
                                        << "";
        QTest::newRow("roman numerals") << "IIIB"
                                        << "IIIB"
                                        << "";
        QTest::newRow("six characters") << "3BLING"
                                        << "3BLING"
                                        << "";
        QTest::newRow("empty") << "  "
                               << ""
                               << "Scrivi il nome della classe";
        // Seven characters, one more than the six-character row that is accepted.
        QTest::newRow("seven characters") << "1234567"
                                          << ""
                                          << "troppo lungo";
        QTest::newRow("accented letter") << "3È"
                                         << ""
                                         << "solo lettere senza accento e cifre";
        QTest::newRow("degree sign") << "2°A"
                                     << ""
                                     << "solo lettere senza accento e cifre";
        QTest::newRow("path separator") << "2/A"
                                        << ""
                                        << "solo lettere senza accento e cifre";
        // Dots and quotes are refused like any other character that is not a letter. Only the
        // shorter fragment of the message is matched here.
        QTest::newRow("climbing out of the folder") << ".."
                                                    << ""
                                                    << "solo lettere";
        QTest::newRow("quote for the server") << "2A'--"
                                              << ""
                                              << "solo lettere";
    }
    void validaClasse() {
        QFETCH(QString, scritto);
        QFETCH(QString, nome);
        QFETCH(QString, errore);
        const classi::NomeClasse c = classi::validaClasse(scritto);
        QCOMPARE(c.nome, nome);
        // An empty errore means the name must be accepted. Otherwise the error must contain the
        // fragment, and the real error text is printed when the check fails.
        QVERIFY2(errore.isEmpty() ? c.ok() : c.errore.contains(errore), qPrintable(c.errore));
    }

    void whereEachClassKeepsItsResults() {
        // The schema name puts the class in lower case and the year's dash as an underscore:
        // 2026-27 with 2A gives zantoria_2026_27_2a.
        QCOMPARE(classi::schemaServer("2026-27", "2A"), QStringLiteral("zantoria_2026_27_2a"));
        QCOMPARE(classi::archivioClasse("/dati", "2026-27", "3B"),
                 QStringLiteral("/dati/2026-27/3B/dbzantoria.sqlite"));
        // With an empty class, the archive sits directly in the data folder, with no year or class
        // folders.
        QCOMPARE(classi::archivioClasse("/dati", "2026-27", ""),
                 QStringLiteral("/dati/dbzantoria.sqlite"));
        // The disk folder gets the class as a subfolder, or the disk root itself when the class is
        // empty.
        QCOMPARE(classi::cartellaSuDisco("/media/usb", "2A"), QStringLiteral("/media/usb/2A"));
        QCOMPARE(classi::cartellaSuDisco("/media/usb", ""), QStringLiteral("/media/usb"));
    }

    void theTeachersListAndThePupilsChoice() {
        QTemporaryDir dir;
        // The list is kept in classi.txt in the first folder, as the file appended later shows.
        classi::Elenco elenco = classi::Elenco::in(dir.filePath("archivi"), dir.filePath("pc"));
        QVERIFY(elenco.vuoto());
        // Each entry is normalized as validaClasse does, empty entries are dropped and the given
        // order is kept. An empty return means the list was saved.
        QCOMPARE(elenco.salva({"3b", "", " 2A", "1C"}), QString());
        QCOMPARE(elenco.classi(), QStringList({"3B", "2A", "1C"}));
        // ricorda returns an empty string on success, and scelta then reports the stored pick.
        QCOMPARE(elenco.ricorda("2A"), QString());
        QCOMPARE(elenco.scelta(), QStringLiteral("2A"));

        // A refused list changes nothing.
        QVERIFY(elenco.salva({"2A", "2a"}).contains("due volte"));
        QVERIFY(elenco.salva({"2A", "2-B"}).contains("solo lettere"));
        QCOMPARE(elenco.classi(), QStringList({"3B", "2A", "1C"}));

        // The class picked here is forgotten once the teacher removes it.
        QCOMPARE(elenco.salva({"3B"}), QString());
        QCOMPARE(elenco.scelta(), QString());

        // A line written by hand that is no class is left out.
        QFile file(dir.filePath("archivi/classi.txt"));
        QVERIFY(file.open(QIODevice::Append));
        file.write("../altro\n4D\n");
        file.close();
        QCOMPARE(elenco.classi(), QStringList({"3B", "4D"}));
    }

    // Names are unique within a class, not across: two ROSSI MARCO stay two rows, and each
    // class's export goes to its own folder of the disk.
    void twoClassesKeepTwoPupilsOfOneName() {
        QTemporaryDir dir;
        // Both archives sit under year and class folders of the same data folder.
        const QString a = classi::archivioClasse(dir.path(), "2026-27", "2A");
        const QString b = classi::archivioClasse(dir.path(), "2026-27", "3B");
        registra(a, {{Rossi, 4}, {"BIANCHI LUCA", 7}});
        registra(b, {{Rossi, 9}});
        // righe sorts by name, so the pupil of 2A whose name sorts first comes back first, and the
        // shared name keeps its own value in each class.
        QCOMPARE(righe(a), (QList<std::pair<QString, int>>{{"BIANCHI LUCA", 7}, {Rossi, 4}}));
        QCOMPARE(righe(b), (QList<std::pair<QString, int>>{{Rossi, 9}}));

        const QString disco = dir.filePath("usb");
        QVERIFY(QDir().mkpath(disco));
        // setClasse makes each run write into a subfolder of the disk named after the class.
        for (const auto& [classe, file] : {std::pair{"2A", a}, std::pair{"3B", b}}) {
            Export esportazione(file);
            esportazione.setClasse(classe);
            const Export::Outcome esito = esportazione.run(disco);
            QCOMPARE(esito.result, Export::Result::Done);
        }
        QCOMPARE(righe(disco + "/2A/" + Export::databaseName()),
                 (QList<std::pair<QString, int>>{{"BIANCHI LUCA", 7}, {Rossi, 4}}));
        QCOMPARE(righe(disco + "/3B/" + Export::databaseName()),
                 (QList<std::pair<QString, int>>{{Rossi, 9}}));
        // With a class set, nothing is written at the disk root.
        QVERIFY(!QFileInfo::exists(disco + '/' + Export::databaseName()));
    }

    // A class's folder on the disk that is a link could send the export anywhere.
    void aClassFolderThatIsALinkIsRefused() {
        QTemporaryDir dir;
        const QString archivio = dir.filePath("pc/dbzantoria.sqlite");
        registra(archivio, {{Rossi, 4}});
        QVERIFY(QDir().mkpath(dir.filePath("altrove")));
        QVERIFY(QDir().mkpath(dir.filePath("usb")));
        // usb/2A is made a symbolic link to another folder before the export runs.
        QVERIFY(QFile::link(dir.filePath("altrove"), dir.filePath("usb/2A")));
        Export esportazione(archivio);
        esportazione.setClasse("2A");
        const Export::Outcome esito = esportazione.run(dir.filePath("usb"));
        // The link is reported as CannotRead with cause Link, and the folder it points to stays
        // empty.
        QCOMPARE(esito.result, Export::Result::CannotRead);
        QCOMPARE(esito.cause, Export::Cause::Link);
        QVERIFY(QDir(dir.filePath("altrove")).isEmpty());
    }

    // The archive kept before classes becomes the class the teacher names, every row of every
    // table with it; the original is kept aside, and a class that has its own file already is
    // never overwritten.
    void anOldFileNamedAsAClassKeepsEveryRow() {
        QTemporaryDir dir;
        // The archive is created at the place used when there are no classes, with three pupils.
        const QString vecchio = classi::archivioSenzaClassi(dir.path());
        registra(vecchio, {{Rossi, 4}, {"BIANCHI LUCA", 7}, {"VERDI ANNA", 10}});
        {
            // This archive lives only inside the block, so it is gone before portaNellaClasse
            // touches the file.
            FixedToday today;
            SqliteArchive archive(today);
            QCOMPARE(archive.open(vecchio), SqliteArchive::OpenError::None);
            PreferenzeAlunni preferenze(archive);
            PreferenzeAlunno scelte;
            scelte.testoGrande = true;
            // The preference row shows that the move carries tables other than tabzantoria.
            QVERIFY(preferenze.scrivi(Rossi, scelte));
        }
        // alunniNelFile counts the three pupils of a file that holds results.
        QCOMPARE(classi::alunniNelFile(vecchio), 3);
        const QString nuovo = classi::archivioClasse(dir.path(), "2026-27", "2A");
        const QString accanto = classi::archivioPrimaDelleClassi(dir.path());

        // An empty message means the move succeeded. The old path is then gone, and the new file
        // and the one kept aside hold the same rows.
        QCOMPARE(classi::portaNellaClasse(vecchio, nuovo, accanto), QString());
        QVERIFY(!QFileInfo::exists(vecchio));
        QCOMPARE(righe(nuovo), righe(accanto));
        QCOMPARE(righe(nuovo).size(), 3);
        FixedToday today;
        SqliteArchive archive(today);
        QCOMPARE(archive.open(nuovo), SqliteArchive::OpenError::None);
        QVERIFY(PreferenzeAlunni(archive).leggi(Rossi).testoGrande);
        // Closed so that the later moves do not find the new file held open by this test.
        archive.close();

        // Into a class that already keeps results: refused, both files as they were.
        registra(vecchio, {{"NERI PIA", 5}});
        // registra has just made a one-pupil file at the old path. The move into 2A, which already
        // holds results, is refused with a message containing "ha già".
        QVERIFY(classi::portaNellaClasse(vecchio, nuovo, accanto).contains("ha già"));
        QCOMPARE(righe(vecchio).size(), 1);
        QCOMPARE(righe(nuovo).size(), 3);
        // Into another class: the first original kept aside stays too.
        const QString altra = classi::archivioClasse(dir.path(), "2026-27", "3B");
        // A move into 3B succeeds even though the kept-aside file already exists. That file keeps
        // its three rows and is not replaced by the one-row file.
        QCOMPARE(classi::portaNellaClasse(vecchio, altra, accanto), QString());
        QCOMPARE(righe(altra).size(), 1);
        QCOMPARE(righe(accanto).size(), 3);
    }

    void aFileThatIsNoArchiveIsNotMoved() {
        QTemporaryDir dir;
        const QString vecchio = classi::archivioSenzaClassi(dir.path());
        QFile f(vecchio);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A text line with a header is no SQLite archive, and alunniNelFile gives -1 for it.
        f.write("nome;voto\n");
        f.close();
        QCOMPARE(classi::alunniNelFile(vecchio), -1);
        const QString nuovo = classi::archivioClasse(dir.path(), "2026-27", "2A");
        // A non-empty message is the refusal: the old file stays and no class file is created.
        QVERIFY(
            !classi::portaNellaClasse(vecchio, nuovo, classi::archivioPrimaDelleClassi(dir.path()))
                 .isEmpty());
        QVERIFY(QFileInfo::exists(vecchio));
        QVERIFY(!QFileInfo::exists(nuovo));
    }
};

QTEST_GUILESS_MAIN(TstClassi)
#include "tst_classi.moc"
