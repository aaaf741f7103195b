// Each pupil's preferences and the extra-time marks of the timed drills: kept by name in the
// archive file beside tabzantoria, read back after the file is opened again.
#include "archive/PreferenzeAlunno.h"
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestPreferenzeAlunno : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    FixedToday today_;
    std::unique_ptr<SqliteArchive> archive_;
    QString path_;

    void riapri() {
        archive_ = std::make_unique<SqliteArchive>(today_);
        QCOMPARE(archive_->open(path_), SqliteArchive::OpenError::None);
    }

private slots:
    void init() {
        path_ = dir_.filePath(QTest::currentTestFunction() + QString(QTest::currentDataTag()) +
                              ".sqlite");
        riapri();
    }
    void cleanup() { archive_.reset(); }

    void preferencesAreKeptByName_data() {
        QTest::addColumn<PreferenzeAlunno>("scelte");
        QTest::newRow("nothing chosen") << PreferenzeAlunno{};
        QTest::newRow("double time, silent")
            << PreferenzeAlunno{false, TempoDisteso::Doppio, false, false};
        QTest::newRow("no limit, readable, large")
            << PreferenzeAlunno{true, TempoDisteso::SenzaLimite, true, true};
        QTest::newRow("1,5×, large only")
            << PreferenzeAlunno{true, TempoDisteso::UnoEMezzo, false, true};
    }
    void preferencesAreKeptByName() {
        QFETCH(PreferenzeAlunno, scelte);
        {
            PreferenzeAlunni p(*archive_);
            QVERIFY(
                p.scrivi("ROSSI MARIO", PreferenzeAlunno{true, TempoDisteso::Doppio, true, true}));
            QVERIFY(p.scrivi("ROSSI MARIO", scelte)); // the second choice replaces the first
            QVERIFY(p.scrivi("BIANCHI ANNA",
                             PreferenzeAlunno{false, TempoDisteso::UnoEMezzo, true, false}));
        }
        riapri();
        PreferenzeAlunni p(*archive_);
        QCOMPARE(p.leggi("ROSSI MARIO"), scelte);
        QCOMPARE(p.leggi("BIANCHI ANNA").tempo, TempoDisteso::UnoEMezzo);
        // Names are kept as the archive keeps them: exact, with no row of their own there.
        QCOMPARE(p.leggi("Rossi Mario"), PreferenzeAlunno{});
        QCOMPARE(p.leggi("VERDI LUCA"), PreferenzeAlunno{});
        QVERIFY(archive_->names().value.isEmpty());
    }

    // A mark is set by a result with extra time, replaced by the next, cleared by a normal one,
    // and read for the whole class at once.
    void marksFollowTheLastResult() {
        PreferenzeAlunni p(*archive_);
        QVERIFY(p.segnaRisultato("ROSSI MARIO", EsercizioATempo::Classificazione,
                                 TempoDisteso::UnoEMezzo));
        QVERIFY(p.segnaRisultato("ROSSI MARIO", EsercizioATempo::Classificazione,
                                 TempoDisteso::SenzaLimite));
        QVERIFY(
            p.segnaRisultato("BIANCHI ANNA", EsercizioATempo::Protagonisti, TempoDisteso::Doppio));
        QVERIFY(
            p.segnaRisultato("VERDI LUCA", EsercizioATempo::Protagonisti, TempoDisteso::Normale));
        riapri();
        PreferenzeAlunni q(*archive_);
        QCOMPARE(q.tempoDelRisultato("ROSSI MARIO", EsercizioATempo::Classificazione),
                 TempoDisteso::SenzaLimite);
        QVERIFY(!q.conTempoDisteso("ROSSI MARIO", EsercizioATempo::Protagonisti));
        QVERIFY(q.conTempoDisteso("BIANCHI ANNA", EsercizioATempo::Protagonisti));

        const QHash<QString, SegniTempo> tutti = q.segni();
        QCOMPARE(tutti.size(), 2);
        QCOMPARE(tutti["ROSSI MARIO"],
                 (SegniTempo{TempoDisteso::SenzaLimite, TempoDisteso::Normale}));
        QCOMPARE(tutti["BIANCHI ANNA"], (SegniTempo{TempoDisteso::Normale, TempoDisteso::Doppio}));
        // A drill is stored by its group of fields: files already written rely on the words.
        QSqlQuery stored(archive_->database());
        QVERIFY(stored.exec("SELECT esercizio FROM tempo_risultati ORDER BY esercizio"));
        QStringList words;
        while (stored.next())
            words << stored.value(0).toString();
        QCOMPARE(words, QStringList({"classi", "sistema"}));

        QVERIFY(q.segnaRisultato("ROSSI MARIO", EsercizioATempo::Classificazione,
                                 TempoDisteso::Normale));
        QVERIFY(!q.conTempoDisteso("ROSSI MARIO", EsercizioATempo::Classificazione));
        QCOMPARE(q.segni().keys(), QStringList{"BIANCHI ANNA"});
    }

    // A refused write comes back as the archive's failure, for the screen to tell.
    void aClosedFileRefuses() {
        PreferenzeAlunni p(*archive_);
        archive_->close();
        QVERIFY(!p.scrivi("ROSSI MARIO", PreferenzeAlunno{}));
        QVERIFY(
            !p.segnaRisultato("ROSSI MARIO", EsercizioATempo::Protagonisti, TempoDisteso::Doppio));
        QCOMPARE(p.leggi("ROSSI MARIO"), PreferenzeAlunno{});
    }
};

QTEST_GUILESS_MAIN(TestPreferenzeAlunno)
#include "tst_preferenzealunno.moc"
