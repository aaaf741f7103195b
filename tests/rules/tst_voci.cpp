#include "data/BancaDomande.h"
#include "data/Mestieri.h"
#include "data/Protagonisti.h"
#include "data/TabelleStatistiche.h"
#include "rules/ripasso/Voci.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

class TestVoci : public QObject {
    Q_OBJECT
private slots:
    // Every item of every exercise has one id of its own, and no id stands for two items.
    void everyItemHasItsOwnId() {
        const QStringList ids = voci::tutte();
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        const auto count = [&ids](const char* prefix) {
            return int(std::count_if(ids.begin(), ids.end(), [prefix](const QString& id) {
                return id.startsWith(QLatin1String(prefix));
            }));
        };
        QCOMPARE(count("q."), 100);
        QCOMPARE(count("s."), 87);
        QCOMPARE(count("c."), 80);
        QCOMPARE(count("p."), 47);
        QCOMPARE(ids.size(), 100 + 87 + 80 + 47);
        // Plain words, so an id is safe in a file name, a CSV cell and a log line.
        const QRegularExpression plain(QStringLiteral("^[a-z]\\.([A-Za-z0-9]+\\.)?[1-9][0-9]*$"));
        for (const QString& id : ids)
            QVERIFY2(plain.match(id).hasMatch(), qPrintable(id));
    }

    // Ids come from the data's numbering, so they read the same in every file that keeps them.
    void idsAreTheDataNumbering_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("statement") << voci::questionario("Azantoria", 7) << "q.Azantoria.7";
        QTest::newRow("table question") << voci::statistica("suppoppil", 3) << "s.suppoppil.3";
        QTest::newRow("trade") << voci::classificazione(80) << "c.80";
        QTest::newRow("protagonist") << voci::protagonisti(21) << "p.21";
    }
    void idsAreTheDataNumbering() {
        QFETCH(QString, id);
        QFETCH(QString, atteso);
        QCOMPARE(id, atteso);
    }
};

QTEST_GUILESS_MAIN(TestVoci)
#include "tst_voci.moc"
