#include "archive/Export.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace {

// One computer of the class: its own archive in its own folder.
struct Computer {
    explicit Computer(QDate day = QDate(2026, 12, 12))
        : today(day)
        , archive(today) {
        archive.open(dir.filePath("dbzantoria.sqlite"));
    }
    void pupil(const QString& nome, QVariant indice, int classigiu) {
        if (indice.isNull())
            archive.record(nome, {{"classigiu", classigiu}}, {"classidata"});
        else {
            archive.createRow(nome, indice.toInt());
            archive.record(nome, {{"classigiu", classigiu}}, {"classidata"});
        }
    }
    QTemporaryDir dir;
    FixedToday today;
    SqliteArchive archive;
};

struct ExportRow {
    QString nome;
    QVariant indice;
    int classigiu;
    bool operator==(const ExportRow&) const = default;
};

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
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Every file of a folder with its contents' digest.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files.insert(path, f.open(QIODevice::ReadOnly)
                               ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                               : QByteArray("dir"));
    }
    return files;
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
        Export exp(pc.archive);
        auto out = exp.esporta(disk.path());
        QCOMPARE(out.result, Export::Result::Done);
        QCOMPARE(out.pupils, 2);
        QVERIFY(Export::messaggio(out, disk.path()).contains("2 alunni"));
        QCOMPARE(exportRows(disk.path()),
                 QList<ExportRow>({{"ROSSI MARIO", 11, 3}, {"VERDI ANNA", 22, 4}}));

        pc.pupil("ROSSI MARIO", 11, 9);
        QCOMPARE(exp.esporta(disk.path()).result, Export::Result::Done);
        QCOMPARE(exportRows(disk.path()),
                 QList<ExportRow>({{"ROSSI MARIO", 11, 9}, {"VERDI ANNA", 22, 4}}));
    }

    void twoComputersKeepBothClasses() {
        Computer a;
        a.pupil("ROSSI MARIO", 11, 1);
        a.pupil("BIANCHI LUCA", 12, 2);
        Computer b;
        b.pupil("ROSSI MARIO", 77, 5); // same name, another pupil
        b.pupil("NERI ELSA", 78, 6);
        QTemporaryDir disk;
        QCOMPARE(Export(a.archive).esporta(disk.path()).result, Export::Result::Done);
        QCOMPARE(Export(b.archive).esporta(disk.path()).result, Export::Result::Done);
        a.pupil("ROSSI MARIO", 11, 3);
        QCOMPARE(Export(a.archive).esporta(disk.path()).result, Export::Result::Done);
        QCOMPARE(exportRows(disk.path()), QList<ExportRow>({{"BIANCHI LUCA", 12, 2},
                                                            {"NERI ELSA", 78, 6},
                                                            {"ROSSI MARIO", 11, 3},
                                                            {"ROSSI MARIO", 77, 5}}));
    }

    void rowWithoutIndiceIsMatchedAsOneAndCopiedWithout() {
        Computer pc;
        pc.pupil("Anonimo", QVariant(), 2); // a row the program added without a number
        QTemporaryDir disk;
        Export exp(pc.archive);
        QCOMPARE(exp.esporta(disk.path()).result, Export::Result::Done);
        pc.pupil("Anonimo", QVariant(), 7);
        QCOMPARE(exp.esporta(disk.path()).result, Export::Result::Done);
        const auto rows = exportRows(disk.path());
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().indice.isNull());
        QCOMPARE(rows.first().classigiu, 7);
    }

    void failuresLeaveTheDiskUnchanged_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("result");
        QTest::newRow("missing folder") << "missing" << int(Export::Result::CannotRead);
        QTest::newRow("damaged export file") << "damaged" << int(Export::Result::CannotRead);
        QTest::newRow("spreadsheet copy refused") << "csv" << int(Export::Result::CannotWrite);
        QTest::newRow("write refused, no export yet")
            << "journal-new" << int(Export::Result::CannotWrite);
        QTest::newRow("failure in the middle of the copy")
            << "middle" << int(Export::Result::CannotWrite);
    }
    void failuresLeaveTheDiskUnchanged() {
        QFETCH(QString, fault);
        QFETCH(int, result);
        Computer other;
        other.pupil("NERI ELSA", 78, 6);
        Computer pc;
        for (int i = 0; i < 5; ++i)
            pc.pupil(QStringLiteral("ALUNNO %1").arg(i), 100 + i, i);
        QTemporaryDir disk;
        QString folder = disk.path();
        if (fault != "journal-new") {
            QCOMPARE(Export(other.archive).esporta(folder).result, Export::Result::Done);
            QCOMPARE(Export(pc.archive).esporta(folder).result, Export::Result::Done);
            pc.pupil("ALUNNO 1", 101, 50);
        }
        Export exp(pc.archive);
        if (fault == "missing")
            folder = disk.filePath("nessuna");
        if (fault == "damaged") {
            QFile f(disk.filePath(Export::databaseName()));
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(100);
            f.write(QByteArray(2000, 'x'));
        }
        // A folder in the way of the journal makes every write fail, even for root.
        if (fault.startsWith("journal"))
            QVERIFY(QDir(disk.path()).mkdir(Export::databaseName() + "-journal"));
        // The database is changed first; the failing spreadsheet copy must undo it all.
        if (fault == "csv") {
            QVERIFY(QFile::remove(disk.filePath(Export::csvName())));
            QVERIFY(QDir(disk.path()).mkdir(Export::csvName()));
        }
        if (fault == "middle")
            exp.setRowLimit(1 + 3); // the other computer's pupil and three of the five
        const auto before = snapshot(disk.path());
        const auto out = exp.esporta(folder);
        QCOMPARE(int(out.result), result);
        QCOMPARE(snapshot(disk.path()), before);
        QCOMPARE(Export::messaggio(out, folder),
                 result == int(Export::Result::CannotRead)
                     ? QString("C'è un problema...")
                     : QString("Probabilmente non hai inserito un Floppy nuovo. Inseriscilo e "
                               "riprova."));
    }

    void readOnlyFolder() {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        Computer pc;
        pc.pupil("ROSSI MARIO", 11, 3);
        QTemporaryDir disk;
        QFile::setPermissions(disk.path(), QFile::ReadOwner | QFile::ExeOwner);
        const auto out = Export(pc.archive).esporta(disk.path());
        QFile::setPermissions(disk.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(out.result, Export::Result::CannotWrite);
        QVERIFY(QDir(disk.path()).isEmpty());
    }

    void emptyArchiveExportsNothing() {
        Computer pc;
        QTemporaryDir disk;
        QCOMPARE(Export(pc.archive).esporta(disk.path()).result, Export::Result::CannotRead);
        QVERIFY(QDir(disk.path()).isEmpty());
    }

    void csvHoldsTheSameRows() {
        Computer other;
        other.pupil("NERI; \"ELSA\"", 78, 6);
        Computer pc(QDate(2026, 3, 7));
        pc.pupil("ROSSI MARIO", 11, 3);
        QTemporaryDir disk;
        Export(other.archive).esporta(disk.path());
        QCOMPARE(Export(pc.archive).esporta(disk.path()).result, Export::Result::Done);
        QFile f(disk.filePath(Export::csvName()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), ResultsArchive::fieldNames().join(';'));
        QVERIFY(lines.at(1).startsWith("\"NERI; \"\"ELSA\"\"\";78;"));
        const QStringList rossi = lines.at(2).split(';');
        QCOMPARE(rossi.size(), 62);
        QCOMPARE(rossi.at(0), "ROSSI MARIO");
        QCOMPARE(rossi.at(ResultsArchive::fieldPosition("classigiu")), "3");
        QCOMPARE(rossi.at(ResultsArchive::fieldPosition("classidata")), "07/03/2026");
        QCOMPARE(rossi.at(ResultsArchive::fieldPosition("lavorocon")), "");
        QVERIFY(!QFile::exists(disk.filePath(Export::csvName() + ".tmp")));
    }

    void chooserStartsOnRemovableMedia() {
        QCOMPARE(Export::cartellaIniziale("/home/prof", "nessuno-con-questo-nome"), "/home/prof");
        QCOMPARE(Export::cartellaIniziale("/home/prof", ""), "/home/prof");
    }
};

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
