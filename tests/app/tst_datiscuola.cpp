/*
 * Tests closing a school year and the summary of kept data, using two classes of one year: 2A is
 * open in the session with one pupil, and 2B was written by a separate archive, as another
 * computer of the lab would write it. Closing asks once, then copies both archives under a chosen
 * folder as zantoria-<year>/<class>/dbzantoria.sqlite. It then deletes 2B's file and leaves 2A
 * open at its path with no pupils. If the teacher sign-in, the confirmation, the folder choice or
 * the folder's writability refuses, no file is touched. The summary dialog is driven from inside
 * its own modal loop.
 */
#include "app/DatiScuola.h"
#include "app/SceltaClasse.h"
#include "fakes/NomiNelFile.h"
#include "fakes/TestWorld.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

namespace {

const QString Rossi = QStringLiteral("ROSSI MARCO");
const QString Anno = QStringLiteral("2026-27");

// The classes 2A, open here with a pupil in it, and 2B, written on another computer of the lab.
struct AnnoWorld : TestWorld {
    AnnoWorld() {
        session.cartellaArchivi = dir.filePath("archivi");
        session.cartellaImpostazioni = dir.filePath("questo-pc");
        // salva returns a list that is empty on success, so a non-empty one aborts the set-up; the
        // pupil also gets a recorded field, so the class holds data to copy.
        if (!elencoClassi(session).salva({"2A", "2B"}).isEmpty() || !apriClasse(session, "2A") ||
            !session.archive.createRow(Rossi, 1) ||
            !session.archive.record(Rossi, {{"classigiu", 9}}, {"classidata"}))
            qFatal("cannot prepare the classes");
        // A second archive, with its own fixed day, writes 2B's file directly and not through the
        // session, so the session has never opened 2B.
        FixedToday altroGiorno;
        SqliteArchive altro(altroGiorno);
        QDir().mkpath(QFileInfo(file("2B")).absolutePath());
        if (altro.open(file("2B")) != SqliteArchive::OpenError::None ||
            !altro.createRow("BIANCHI ANNA", 1))
            qFatal("cannot prepare 2B");
        scuola = dir.filePath("chiavetta");
        QDir().mkpath(scuola);
    }
    // The archive file of a class for the year Anno, under the session's archive folder.
    QString file(const QString& classe) const {
        return classi::archivioClasse(session.cartellaArchivi, Anno, classe);
    }
    // Where closing is expected to copy a class:
    // scuola/zantoria-2026-27/<class>/dbzantoria.sqlite.
    QString copia(const QString& classe) const {
        return QDir(scuola).filePath("zantoria-" + Anno + '/' + classe + "/dbzantoria.sqlite");
    }
    QString scuola;
};

} // namespace

class TstDatiScuola : public QObject {
    Q_OBJECT
private slots:
    // The class open is copied with the others, cleared, and open again, empty, for what follows.
    void chiudeLAnnoConLaClasseAperta() {
        AnnoWorld w;
        // With a class server set, the closing message also lists one database name per class,
        // built from the year and the lower-cased class, as checked below.
        w.session.classServer = "host=10.0.0.5 dbname=zantoria";
        w.dialogs.answer = true;
        w.dialogs.folderAnswers = {w.scuola};
        QVERIFY(chiudiAnnoScolastico(w.session, nullptr, Anno));

        // One confirmation only, naming both classes and the pupils over all of them: one in 2A
        // and one in 2B.
        QCOMPARE(w.dialogs.questions.size(), 1);
        QVERIFY(w.dialogs.questions.first().contains("classi 2A e 2B (2 alunni)"));
        QCOMPARE(nomiNelFile(w.copia("2A")), QStringList{Rossi});
        QCOMPARE(nomiNelFile(w.copia("2B")), QStringList{"BIANCHI ANNA"});
        // 2B's own file is gone, while 2A stays open at the same path and empty, so the session
        // goes on in a class with no pupils.
        QVERIFY(!QFileInfo::exists(w.file("2B")));
        QVERIFY(w.session.local.isOpen());
        QCOMPARE(w.session.local.path(), w.file("2A"));
        QCOMPARE(w.session.archive.names().value, QStringList());
        QCOMPARE(w.dialogs.messages.size(), 1);
        const QString detto = w.dialogs.messages.first().text;
        QVERIFY2(detto.contains("L'anno scolastico 2026-27 è chiuso"), qPrintable(detto));
        QVERIFY(detto.contains("zantoria_2026_27_2a, zantoria_2026_27_2b"));
    }

    void nullaCancellatoSenzaCopia_data() {
        QTest::addColumn<bool>("riservato");
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<bool>("cartella");
        QTest::addColumn<bool>("scrivibile");
        // Each row refuses in one way. In the first row, only the sign-in is cancelled, while
        // every later step would agree.
        QTest::newRow("teacher not signed in") << true << true << true << true;
        QTest::newRow("teacher says no") << false << false << true << true;
        QTest::newRow("no folder chosen") << false << true << false << true;
        QTest::newRow("folder cannot be written") << false << true << true << false;
    }
    void nullaCancellatoSenzaCopia() {
        QFETCH(bool, riservato);
        QFETCH(bool, conferma);
        QFETCH(bool, cartella);
        QFETCH(bool, scrivibile);
        AnnoWorld w;
        if (riservato) {
            w.session.insegnante.configura(
                [](const QString&, const QString&) { return AccessoInsegnante::Esito{}; }, false);
            // Cancelling the credentials prompt is modelled as an empty optional.
            w.session.chiediCredenziali = [](QWidget*, bool) {
                return std::optional<CredenzialiInsegnante>();
            };
        }
        w.dialogs.answer = conferma;
        if (!scrivibile) {
            // A file where the folder would go: refused even to root.
            QFile(w.dir.filePath("occupato")).open(QIODevice::WriteOnly);
            w.dialogs.folderAnswers = {w.dir.filePath("occupato")};
        } else if (cartella) {
            w.dialogs.folderAnswers = {w.scuola};
        }
        // After a refusal, 2A still lists its pupil and stays open at its path, 2B's file keeps
        // its pupil, and no copy is written.
        QVERIFY(!chiudiAnnoScolastico(w.session, nullptr, Anno));

        QCOMPARE(w.session.archive.names().value, QStringList{Rossi});
        QCOMPARE(w.session.local.path(), w.file("2A"));
        QCOMPARE(nomiNelFile(w.file("2B")), QStringList{"BIANCHI ANNA"});
        QVERIFY(!QFileInfo::exists(w.copia("2A")));
        // Only the unwritable folder must end with a warning; the other refusals are checked by
        // their effects alone.
        if (!scrivibile)
            QCOMPARE(w.dialogs.messages.last().icon, Dialogs::Icon::Warning);
    }

    // The summary names each class's counts; its button closes the year chosen.
    void riepilogoEChiusura() {
        AnnoWorld w;
        w.dialogs.answer = true;
        w.dialogs.folderAnswers = {w.scuola};
        QString primaDellaChiusura;
        QString dopo;
        // Queued with zero delay, the lambda runs once mostraDatiConservati has opened its modal
        // dialog and entered its loop. It reads the summary before and after pressing the button,
        // then accepts so that the call returns.
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            auto* testo = dialogo->findChild<QPlainTextEdit*>("riepilogo");
            primaDellaChiusura = testo->toPlainText();
            QCOMPARE(dialogo->findChild<QComboBox*>("anno")->currentText(), Anno);
            dialogo->findChild<QPushButton*>("chiudiAnno")->click();
            dopo = testo->toPlainText();
            dialogo->accept();
        });
        QVERIFY(mostraDatiConservati(w.session, nullptr));
        // Before closing, 2B is listed with its one pupil and no exercise results, and no class
        // server is set.
        QVERIFY2(primaDellaChiusura.contains("  Classe 2B: 1 alunno, 0 risultati di esercizi"),
                 qPrintable(primaDellaChiusura));
        QVERIFY(primaDellaChiusura.contains("Server della classe: nessuno"));
        // After closing, the summary no longer names 2B, and 2A shows no pupils.
        QVERIFY(!dopo.contains("Classe 2B"));
        QVERIFY2(dopo.contains("  Classe 2A: 0 alunni"), qPrintable(dopo));
    }
};

QTEST_MAIN(TstDatiScuola)
#include "tst_datiscuola.moc"
