// A pupil's progress: the levels per topic, which rise with right answers and fall again with
// later misses, and the series of attempts of each exercise in time order.
#include "archive/SqliteArchive.h"
#include "fakes/FixedToday.h"
#include "rules/progressi/Progressi.h"
#include "rules/ripasso/Voci.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr qint64 Ora = 60 * 60 * 1000;
constexpr qint64 T = 1'780'000'000'000;

// A questionnaire attempt at T + dopo: the first `giuste` statements of "Zantoria e lavoro"
// right, the rest wrong.
QList<Risposta> questionario(int giuste, qint64 dopo) {
    QList<Risposta> out;
    for (int n = 1; n <= 10; ++n)
        out << Risposta{QStringLiteral("q.Azantoria.%1").arg(n), {}, n <= giuste, {}, {}, T + dopo};
    return out;
}

QList<Risposta> attempts(const QList<int>& giuste) {
    QList<Risposta> out;
    for (int i = 0; i < giuste.size(); ++i)
        out << questionario(giuste[i], i * Ora);
    return out;
}

TentativoRegistrato tentativo(qint64 id, const char* esercizio, int giusti, qint64 dopo) {
    return {id, QString::fromLatin1(esercizio), giusti, 10, T + dopo};
}
} // namespace

class TestProgressi : public QObject {
    Q_OBJECT
private slots:
    // One questionnaire's level after attempts in turn, each given as how many of its ten
    // statements were right (always the first ones).
    void levelRisesAndFalls_data() {
        QTest::addColumn<QList<int>>("giusteAdOgniTentativo");
        QTest::addColumn<Livello>("atteso");
        QTest::newRow("half right: quasi") << QList<int>{5} << Livello::Quasi;
        QTest::newRow("four right: iniziato") << QList<int>{4} << Livello::Iniziato;
        QTest::newRow("none right: still started") << QList<int>{0} << Livello::Iniziato;
        QTest::newRow("eight right: sicuro") << QList<int>{8} << Livello::Sicuro;
        QTest::newRow("all right once: sicuro, not yet mastered")
            << QList<int>{10} << Livello::Sicuro;
        QTest::newRow("all right twice: padroneggiato")
            << QList<int>{10, 10} << Livello::Padroneggiato;
        QTest::newRow("nine right twice: padroneggiato")
            << QList<int>{9, 9} << Livello::Padroneggiato;
        QTest::newRow("mastered, then two missed: down to sicuro")
            << QList<int>{10, 10, 8} << Livello::Sicuro;
        QTest::newRow("mastered, then five missed: down to quasi")
            << QList<int>{10, 10, 5} << Livello::Quasi;
        QTest::newRow("mastered, then all missed: down to iniziato")
            << QList<int>{10, 10, 0} << Livello::Iniziato;
        QTest::newRow("the misses put right once: sicuro again")
            << QList<int>{10, 10, 0, 10} << Livello::Sicuro;
        QTest::newRow("... and twice: padroneggiato again")
            << QList<int>{10, 10, 0, 10, 10} << Livello::Padroneggiato;
        QTest::newRow("only the latest answers count, not the best")
            << QList<int>{10, 3} << Livello::Iniziato;
    }
    void levelRisesAndFalls() {
        QFETCH(QList<int>, giusteAdOgniTentativo);
        QFETCH(Livello, atteso);
        const QList<LivelloArgomento> livelli = Progressi::livelli(attempts(giusteAdOgniTentativo));
        QCOMPARE(livelli.size(), 1);
        QCOMPARE(livelli.first().argomento, QStringLiteral("Zantoria e lavoro"));
        QCOMPARE(nomeLivello(livelli.first().livello), nomeLivello(atteso));
    }

    // Each answer counts for its own topic: a trade for its sector, a statement for its
    // protagonist, a question for its table; topics never answered are left out.
    void answersGoToTheirTopic() {
        QList<Risposta> storia;
        // Trades 3 and 4 are primary, 1 and 2 tertiary; statement 19 is the entrepreneur's.
        for (const char* voce : {"c.3", "c.4", "c.1", "p.19", "s.usosuolo.2"})
            storia << Risposta{QString::fromLatin1(voce), {}, true, {}, {}, T};
        storia << Risposta{QStringLiteral("c.2"), {}, false, {}, {}, T};
        const QList<LivelloArgomento> livelli = Progressi::livelli(storia);
        QStringList nomi;
        for (const LivelloArgomento& l : livelli)
            nomi << QStringLiteral("%1 %2/%3").arg(l.argomento).arg(l.giuste).arg(l.voci);
        QCOMPARE(nomi, (QStringList{"Tabella 4: uso del suolo 1/9", "Settore primario 2/17",
                                    "Settore terziario 1/37", "Imprenditore 1/7"}));
    }

    // The answers are taken in time order, whatever order they come in: a miss recorded after a
    // later right answer (a review's, say) does not hide it.
    void latestByTimeNotByOrder() {
        QList<Risposta> storia = questionario(10, 2 * Ora) + questionario(10, Ora);
        storia << questionario(0, 0);
        QCOMPARE(Progressi::livelli(storia).first().livello, Livello::Padroneggiato);
        QCOMPARE(Progressi::livelli(questionario(0, 3 * Ora) + storia).first().livello,
                 Livello::Iniziato);
    }

    // Every item belongs to exactly one topic, so no answer is left out of the levels.
    void everyItemHasOneTopic() {
        QStringList nelleVoci;
        for (const Argomento& a : Progressi::argomenti()) {
            QVERIFY2(!a.voci.isEmpty(), qPrintable(a.nome));
            nelleVoci << a.voci;
        }
        QStringList tutte = voci::tutte();
        nelleVoci.sort();
        tutte.sort();
        QCOMPARE(nelleVoci, tutte);
    }

    void series_data() {
        QTest::addColumn<QList<TentativoRegistrato>>("tentativi");
        QTest::addColumn<QStringList>("attese");
        QTest::newRow("oldest first, whatever the order read")
            << QList<TentativoRegistrato>{tentativo(2, "lavoro", 7, Ora),
                                          tentativo(1, "lavoro", 4, 0)}
            << QStringList{"Zantoria e lavoro: 4 7"};
        QTest::newRow("several a day, each its own point")
            << QList<TentativoRegistrato>{tentativo(1, "classi", 3, 0),
                                          tentativo(2, "classi", 5, 60'000),
                                          tentativo(3, "classi", 6, 2 * Ora)}
            << QStringList{"Classificazione delle attività: 3 5 6"};
        QTest::newRow("the same instant: in the order made")
            << QList<TentativoRegistrato>{tentativo(8, "sistema", 2, 0),
                                          tentativo(5, "sistema", 9, 0)}
            << QStringList{"Individuazione del ruolo dei protagonisti: 9 2"};
        // A drill's attempt is brought up to date with each answer, so its time is its last
        // answer's, after an attempt started later but ended sooner.
        QTest::newRow("a drill's run ends when its last answer is given")
            << QList<TentativoRegistrato>{tentativo(1, "sistema", 8, 3 * Ora),
                                          tentativo(2, "sistema", 1, Ora)}
            << QStringList{"Individuazione del ruolo dei protagonisti: 1 8"};
        QTest::newRow("exercises in the results' order, an unknown one last")
            << QList<TentativoRegistrato>{tentativo(1, "futuro", 1, 0),
                                          tentativo(2, "sistema", 2, 0),
                                          tentativo(3, "statistiche", 3, 0),
                                          tentativo(4, "indicatori", 4, 0),
                                          tentativo(5, "lavoro", 5, 0)}
            << QStringList{"Zantoria e lavoro: 5", "Indicatori del benessere: 4",
                           "Tabelle statistiche: 3", "Individuazione del ruolo dei protagonisti: 2",
                           "futuro: 1"};
    }
    void series() {
        QFETCH(QList<TentativoRegistrato>, tentativi);
        QFETCH(QStringList, attese);
        QStringList lette;
        for (const SerieTentativi& s : Progressi::serie(tentativi)) {
            QStringList punti;
            for (const Punto& p : s.punti)
                punti << QString::number(p.giusti);
            lette << s.nome + QStringLiteral(": ") + punti.join(' ');
        }
        QCOMPARE(lette, attese);
    }

    // What the file keeps comes back as the pupil's own progress, no one else's.
    void readsOnePupilFromTheFile() {
        QTemporaryDir dir;
        FixedToday today;
        SqliteArchive archive(today);
        QCOMPARE(archive.open(dir.filePath("progressi.sqlite")), SqliteArchive::OpenError::None);
        auto registra = [&](const QString& nome, int giuste) {
            Tentativo t{"lavoro", giuste, 10, {}, {}};
            for (const Risposta& r : questionario(giuste, 0))
                t.risposte << Risposta{r.voce, "V", r.giusta, {}, {}, {}};
            QVERIFY(archive.recordAttempt(nome, {{"lavorocon", giuste}}, {"lavorodata"}, t));
            today.advance(Ora);
        };
        registra("ROSSI MARIO", 10);
        registra("BIANCHI ANNA", 2);
        registra("ROSSI MARIO", 10);
        registra("ROSSI MARIO", 6);

        const auto letto = Progressi(archive).leggi("ROSSI MARIO");
        QVERIFY(letto.ok());
        QCOMPARE(letto.value.serie.size(), 1);
        const QList<Punto>& punti = letto.value.serie.first().punti;
        QCOMPARE(punti.size(), 3);
        QCOMPARE(punti.at(0).percento(), 100);
        QCOMPARE(punti.at(2).percento(), 60);
        QCOMPARE(punti.at(2).quando - punti.at(0).quando, 3 * Ora);
        QCOMPARE(letto.value.livelli,
                 (QList<LivelloArgomento>{{"Zantoria e lavoro", Livello::Quasi, 6, 6, 10}}));
        QVERIFY(Progressi(archive).leggi("VERDI LUCA").value.serie.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestProgressi)
#include "tst_progressi.moc"
