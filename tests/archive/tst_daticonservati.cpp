/*
 * Tests dati_conservati: counting the rows of every table in an archive, listing the archives a
 * data folder holds with a readable summary, and closing a school year by copying its class
 * folders to a school folder and then deleting them. scriviClasse fills each kept table, first
 * through SqliteArchive and then with raw SQL over a ConnessioneFile. tabelle snapshots per-table
 * counts, so that a copy, or a close that failed, can be compared with the original. A close must
 * either copy every class of the year and then remove the year, or fail and leave every file in
 * place.
 */
#include "archive/ConnessioneFile.h"
#include "archive/DatiConservati.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "rules/classe/Classe.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace dati_conservati;

namespace {

using Tabelle = QList<std::pair<QString, qint64>>;

// A class's archive with rows in every table the program keeps beside a pupil: results with
// their times, attempts and answers, the server's queue and set-aside lists, preferences.
void scriviClasse(const QString& path, const QStringList& alunni) {
    // Class paths point into year and class folders that do not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        FixedToday today;
        SqliteArchive archive(today);
        QCOMPARE(archive.open(path), SqliteArchive::OpenError::None);
        for (const QString& nome : alunni) {
            QVERIFY(archive.createRow(nome, 3));
            QVERIFY(archive.record(nome, {{"classigiu", 7}}, {"classidata"}));
        }
        // A second field for the first pupil only, so two pupils give three results: two classigiu
        // and one sistemagiu.
        QVERIFY(archive.record(alunni.first(), {{"sistemagiu", 4}}, {"sistemadata"}));
    }
    // Opened with false here, where statements write, and with true in tabelle, which only reads.
    const ConnessioneFile c(path, false);
    QVERIFY(c.aperta());
    QSqlQuery q(c.db());
    const QString primo = alunni.first();
    // Only the two queue tables are created here. preferenze_alunni, tempo_risultati, tentativi
    // and risposte must already exist in the archive, since only inserts are run on them.
    for (const QString& sql :
         {QStringLiteral("CREATE TABLE zantoria_da_inviare (nome TEXT PRIMARY KEY)"),
          QStringLiteral("CREATE TABLE zantoria_messi_da_parte (nome TEXT PRIMARY KEY, motivo TEXT "
                         "NOT NULL, quando INTEGER NOT NULL)"),
          QStringLiteral("INSERT INTO zantoria_da_inviare VALUES ('%1')").arg(primo),
          QStringLiteral("INSERT INTO zantoria_messi_da_parte VALUES ('%1', 'x', 1)").arg(primo),
          QStringLiteral("INSERT INTO preferenze_alunni VALUES ('%1', 1, 0, 0, 1)").arg(primo),
          QStringLiteral("INSERT INTO tempo_risultati VALUES ('%1', 'statistiche', 1)").arg(primo),
          QStringLiteral("INSERT INTO tentativi (nome, esercizio, giusti, su, quando) VALUES "
                         "('%1', 'lavoro', 4, 5, 1)")
              .arg(primo),
          QStringLiteral("INSERT INTO risposte (nome, esercizio, tentativo, voce, giusta, quando) "
                         "VALUES ('%1', 'lavoro', 1, 'a', 1, 1), ('%1', 'lavoro', 1, 'b', 0, 1)")
              .arg(primo)})
        QVERIFY2(q.exec(sql), qPrintable(sql));
}

// Per-table counts of a file, or an empty list when the file cannot be counted.
Tabelle tabelle(const QString& path) {
    const ConnessioneFile c(path, true);
    return c.conteggi().value_or(Tabelle());
}

// A class archive path laid out as year/class/dbzantoria.sqlite under cartella.
QString classe(const QString& cartella, const QString& anno, const QString& nome) {
    return QDir(cartella).filePath(anno + '/' + nome + "/dbzantoria.sqlite");
}

} // namespace

class TstDatiConservati : public QObject {
    Q_OBJECT
private slots:
    void contaOgniTabella() {
        QTemporaryDir dir;
        const QString file = classe(dir.path(), "2025-26", "2A");
        scriviClasse(file, {"ROSSI MARCO", "BIANCHI ANNA"});
        // For the two-pupil file: three results as set up by scriviClasse, and two answers from
        // the one insert of two value lists.
        Conteggi atteso;
        atteso.alunni = 2;
        atteso.risultati = 3;
        atteso.risposte = 2;
        atteso.tentativi = 1;
        atteso.daInviare = 1;
        atteso.messiDaParte = 1;
        atteso.preferenze = 2;
        const std::optional<Conteggi> letto = contaFile(file);
        QVERIFY(letto);
        QCOMPARE(*letto, atteso);

        QFile rotto(dir.filePath("rotto.sqlite"));
        QVERIFY(rotto.open(QIODevice::WriteOnly));
        rotto.write("non un archivio");
        rotto.close();
        // A plain text file gives no counts at all, not zeros.
        QVERIFY(!contaFile(rotto.fileName()));
    }

    // Every kind of file the folder keeps is listed, in order; what is not an archive is not.
    void elencaGliArchivi() {
        QTemporaryDir dir;
        const QString c = dir.path();
        scriviClasse(QDir(c).filePath("dbzantoria.sqlite"), {"VERDI LUCA"});
        scriviClasse(QDir(c).filePath("dbzantoria-prima-delle-classi.sqlite"), {"NERI ADA"});
        scriviClasse(classe(c, "2026-27", "3B"), {"ROSSI MARCO"});
        scriviClasse(classe(c, "2025-26", "2A"), {"ROSSI MARCO", "BIANCHI ANNA"});
        // An empty class folder (2C) and an archive outside the year and class layout (foto/2A)
        // must not be listed.
        QVERIFY(QDir(c).mkpath("2025-26/2C"));
        QVERIFY(QDir(c).mkpath("foto/2A"));
        QFile(classe(c, "2025-26", "2A")).copy(QDir(c).filePath("foto/2A/dbzantoria.sqlite"));

        // Only year folders count as years, sorted.
        QCOMPARE(anni(c), QStringList({"2025-26", "2026-27"}));
        const QList<Archivio> trovati = archivi(c);
        QStringList visti;
        // Each archive is written as "tipo anno classe". The two files at the folder root have
        // neither year nor class.
        for (const Archivio& a : trovati)
            visti << QStringLiteral("%1 %2 %3").arg(int(a.tipo)).arg(a.anno, a.classe);
        // The two root files come first as types 0 and 1, then the class archives as type 2,
        // sorted by year.
        QCOMPARE(visti, QStringList({"0  ", "1  ", "2 2025-26 2A", "2 2026-27 3B"}));
        QCOMPARE(trovati.at(2).conteggi->alunni, 2);

        // Takes the folder, a settings path and a server connection string. With an empty
        // connection string the summary says there is no server.
        const QString senzaServer = riepilogo(c, "/impostazioni", {});
        // Counts of one take the singular ("1 tentativo"), and the others the plural.
        QVERIFY2(senzaServer.contains("  Classe 2A: 2 alunni, 3 risultati di esercizi, 2 "
                                      "risposte, 1 tentativo, 1 alunno in coda per il server, 1 "
                                      "alunno messo da parte dal server, 2 righe di preferenze."),
                 qPrintable(senzaServer));
        QVERIFY(senzaServer.contains("Server della classe: nessuno"));
        // The connection string is summed up as database name and host, and its password never
        // appears in the text.
        const QString conServer =
            riepilogo(c, {}, "host=10.0.0.5 dbname=zantoria password=segreta");
        QVERIFY(conServer.contains("zantoria su 10.0.0.5"));
        QVERIFY(!conServer.contains("segreta"));
    }

    void chiudeLAnnoDopoLaCopia() {
        QTemporaryDir dir;
        const QString c = dir.filePath("archivi");
        const QString scuola = dir.filePath("scuola");
        scriviClasse(classe(c, "2025-26", "2A"), {"ROSSI MARCO", "BIANCHI ANNA"});
        scriviClasse(classe(c, "2025-26", "2B"), {"ROSSI MARCO"});
        scriviClasse(classe(c, "2026-27", "3A"), {"ROSSI MARCO"});
        const Tabelle prima2A = tabelle(classe(c, "2025-26", "2A"));
        const Tabelle prima2B = tabelle(classe(c, "2025-26", "2B"));
        const Tabelle prima3A = tabelle(classe(c, "2026-27", "3A"));
        // At least eight tables, so the copy check covers more than tabzantoria.
        QVERIFY(prima2A.size() >= 8);

        // Closes 2025-26 only. The 2026-27 class must come through untouched.
        const Chiusura esito = chiudiAnno(c, "2025-26", scuola);
        QVERIFY2(esito.ok(), qPrintable(esito.errore));
        QCOMPARE(esito.classi, QStringList({"2A", "2B"}));
        // Pupils are summed over the year's classes: two in 2A plus one in 2B gives 3.
        QCOMPARE(esito.alunni, 3);
        // The copy is a folder named zantoria- plus the year, under the school folder.
        QCOMPARE(esito.copia, QDir(scuola).filePath("zantoria-2025-26"));
        const QString copia2A = QDir(esito.copia).filePath("2A/dbzantoria.sqlite");
        QCOMPARE(tabelle(copia2A), prima2A);
        QCOMPARE(tabelle(QDir(esito.copia).filePath("2B/dbzantoria.sqlite")), prima2B);
        // The school's copy opens where the class view opens a file.
        const LetturaClasse letta = Classe::leggiFile(copia2A);
        QVERIFY2(letta.ok(), qPrintable(letta.errore));
        QCOMPARE(letta.righe.size(), 2);

        // The year folder is deleted once it has been copied, and the other year's counts are
        // unchanged.
        QVERIFY(!QFileInfo::exists(QDir(c).filePath("2025-26")));
        QCOMPARE(anni(c), QStringList({"2026-27"}));
        QCOMPARE(tabelle(classe(c, "2026-27", "3A")), prima3A);

        // A second close of the same year finds nothing; a copy of another keeps the first.
        QVERIFY(!chiudiAnno(c, "2025-26", scuola).ok());
        // A new class of the same year is closed into a copy named with a -2 suffix, and the first
        // copy keeps its counts.
        scriviClasse(classe(c, "2025-26", "2A"), {"VERDI LUCA"});
        QCOMPARE(chiudiAnno(c, "2025-26", scuola).copia,
                 QDir(scuola).filePath("zantoria-2025-26-2"));
        QCOMPARE(tabelle(copia2A), prima2A);
    }

    // Three ways for the close to fail: the target is a file, one class file is not an archive
    // after another was copied, or the target lies inside the year being closed.
    void copiaFallitaNonCancellaNulla_data() {
        QTest::addColumn<bool>("destinazioneUnFile");
        QTest::addColumn<bool>("secondaClasseRotta");
        QTest::addColumn<bool>("nellArchivio");
        QTest::newRow("target cannot be written") << true << false << false;
        QTest::newRow("a class's file fails after another was copied") << false << true << false;
        QTest::newRow("target inside the archive folder") << false << false << true;
    }
    void copiaFallitaNonCancellaNulla() {
        QFETCH(bool, destinazioneUnFile);
        QFETCH(bool, secondaClasseRotta);
        QFETCH(bool, nellArchivio);
        QTemporaryDir dir;
        const QString c = dir.filePath("archivi");
        QString scuola = dir.filePath("scuola");
        scriviClasse(classe(c, "2025-26", "2A"), {"ROSSI MARCO", "BIANCHI ANNA"});
        if (secondaClasseRotta) {
            QDir().mkpath(QFileInfo(classe(c, "2025-26", "2B")).absolutePath());
            QFile rotto(classe(c, "2025-26", "2B"));
            QVERIFY(rotto.open(QIODevice::WriteOnly));
            rotto.write(QByteArray(4096, 'x'));
        } else {
            scriviClasse(classe(c, "2025-26", "2B"), {"ROSSI MARCO"});
        }
        QDir().mkpath(scuola);
        // A plain file where the copy folder must be created makes the copy fail, even for root.
        if (destinazioneUnFile) {
            // Root writes any folder: a file where the folder should be refuses everyone.
            QFile file(QDir(scuola).filePath("chiavetta"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The target becomes the file itself, so the copy folder would have to be created
            // inside a file.
            scuola = file.fileName();
        }
        // The target is the very year folder that the close would delete.
        if (nellArchivio)
            scuola = QDir(c).filePath("2025-26");
        const Tabelle prima = tabelle(classe(c, "2025-26", "2A"));

        const Chiusura esito = chiudiAnno(c, "2025-26", scuola);
        QVERIFY(!esito.ok());
        // The error must say that nothing was deleted, and both class files must still be there as
        // they were.
        QVERIFY2(esito.errore.contains("nessun dato è stato cancellato", Qt::CaseInsensitive),
                 qPrintable(esito.errore));
        QCOMPARE(tabelle(classe(c, "2025-26", "2A")), prima);
        QVERIFY(QFileInfo::exists(classe(c, "2025-26", "2B")));
        // No zantoria-* copy is left in the school folder or in the target given.
        for (const QString& dove : {dir.filePath("scuola"), scuola})
            QCOMPARE(QDir(dove).entryList({"zantoria-*"}, QDir::AllEntries), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstDatiConservati)
#include "tst_daticonservati.moc"
