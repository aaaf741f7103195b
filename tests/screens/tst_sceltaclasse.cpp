#include "app/Controls.h"
#include "app/Insegnante.h"
#include "app/SceltaClasse.h"
#include "fakes/NomiNelFile.h"
#include "fakes/TestWorld.h"
#include "screens/classe/ClasseScreen.h"
#include "screens/classe/ModelloClasse.h"
#include "screens/classe/ReportClasse.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>

namespace {

const QString Rossi = QStringLiteral("ROSSI MARCO");

// A program whose archives live in the test's folder, so that the teacher can define classes.
struct ClassiWorld : TestWorld {
    ClassiWorld() {
        session.cartellaArchivi = dir.path();
        session.cartellaImpostazioni = dir.filePath("questo-pc");
        session.chiediClasseArchivio = [this](QWidget*, const QStringList&, int alunni) {
            alunniChiesti << alunni;
            return classeDelVecchioArchivio;
        };
    }
    void definisci(const QStringList& classi) {
        session.chiediClassi = [classi](QWidget*, const QStringList&, const QString&) {
            return std::optional<QStringList>(classi);
        };
        gestisciClassi(session, nullptr);
    }
    QString file(const QString& classe) const {
        return classi::archivioClasse(dir.path(), "2026-27", classe);
    }
    QComboBox* classeRegistrazione() { return find<QComboBox>(ScreenId::Registrazione, "classe"); }
    void scegli(QComboBox* combo, const QString& classe) {
        const int i = combo->findText(classe);
        QVERIFY(i >= 0);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    void registra(const QString& cognome, const QString& nome) {
        find<QLineEdit>(ScreenId::Registrazione, "cognome")->setText(cognome);
        find<QLineEdit>(ScreenId::Registrazione, "nome")->setText(nome);
        QTest::mouseClick(find<CommandButton>(ScreenId::Registrazione, "registraNome"),
                          Qt::LeftButton);
    }
    QStringList nomiMostrati() {
        QStringList out;
        auto* m = navigator.screen<ClasseScreen>(ScreenId::Classe)->modello();
        for (int r = 0; r < m->alunniMostrati(); ++r)
            out << m->nome(r);
        out.sort();
        return out;
    }

    QString classeDelVecchioArchivio;
    QList<int> alunniChiesti;
};

} // namespace

class TestSceltaClasse : public QObject {
    Q_OBJECT
private slots:
    // Two pupils of one name in two classes are two rows, each in its class's file; the class
    // picked on this computer is offered to the next pupil.
    void aPupilPicksTheirClass() {
        ClassiWorld w;
        w.random.script({0.25, 0.5, 0.75});
        w.show(ScreenId::Registrazione);
        QVERIFY(!w.classeRegistrazione()->isVisible());
        w.definisci({"2a", "3B"});
        QCOMPARE(w.session.classe, QStringLiteral("2A"));
        QCOMPARE(w.session.local.path(), w.file("2A"));
        tornaARegistrazione(w.navigator, w.session);
        w.navigator.unload(ScreenId::Registrazione);
        w.show(ScreenId::Registrazione);
        QComboBox* classe = w.classeRegistrazione();
        QVERIFY(classe->isVisible());
        QCOMPARE(classe->currentIndex(), 0);

        // No class picked: nobody is registered.
        w.registra("Rossi", "Marco");
        QCOMPARE(w.displayed(), ScreenId::Registrazione);
        QVERIFY(w.dialogs.messages.last().text.contains("scegli la tua classe"));
        QVERIFY(nomiNelFile(w.file("2A")).isEmpty());

        w.scegli(classe, "3B");
        w.registra("Rossi", "Marco");
        QCOMPARE(w.displayed(), ScreenId::Menu);
        tornaARegistrazione(w.navigator, w.session);
        w.navigator.unload(ScreenId::Registrazione);
        w.show(ScreenId::Registrazione);
        QCOMPARE(w.classeRegistrazione()->currentText(), QStringLiteral("3B"));
        QCOMPARE(w.find<QListWidget>(ScreenId::Registrazione, "nomiArchivio")->count(), 1);

        w.scegli(w.classeRegistrazione(), "2A");
        QCOMPARE(w.find<QListWidget>(ScreenId::Registrazione, "nomiArchivio")->count(), 0);
        w.registra("Rossi", "Marco");
        QCOMPARE(w.displayed(), ScreenId::Menu);
        QCOMPARE(nomiNelFile(w.file("2A")), QStringList{Rossi});
        QCOMPARE(nomiNelFile(w.file("3B")), QStringList{Rossi});
        QCOMPARE(elencoClassi(w.session).scelta(), QStringLiteral("2A"));
    }

    // The teacher picks the class in the class view; its report is headed with it and holds
    // only its pupils.
    void eachClassShowsOnlyItsPupils() {
        ClassiWorld w;
        w.definisci({"2A", "3B"});
        QVERIFY(w.archive.createRow(Rossi, 1));
        QVERIFY(w.archive.createRow("BIANCHI LUCA", 2));
        QVERIFY(apriClasse(w.session, "3B"));
        QVERIFY(w.archive.createRow(Rossi, 3));
        QVERIFY(w.archive.createRow("VERDI ANNA", 4));
        QVERIFY(apriClasse(w.session, "2A"));

        auto* vista = w.show<ClasseScreen>(ScreenId::Classe);
        QCOMPARE(w.nomiMostrati(), QStringList({"BIANCHI LUCA", Rossi}));
        QCOMPARE(vista->report().nome(), QStringLiteral("Classe 2A 12-12-2026"));

        w.scegli(w.find<QComboBox>(ScreenId::Classe, "classe"), "3B");
        QTRY_VERIFY(!vista->staLeggendo());
        QCOMPARE(w.nomiMostrati(), QStringList({Rossi, "VERDI ANNA"}));
        QVERIFY(vista->report().nome().startsWith("Classe 3B "));
        // Looking at another class leaves this computer recording for its own.
        QCOMPARE(w.session.classe, QStringLiteral("2A"));

        w.scegli(w.find<QComboBox>(ScreenId::Classe, "classe"), "2A");
        QCOMPARE(w.nomiMostrati(), QStringList({"BIANCHI LUCA", Rossi}));
    }

    // The archive kept before classes is named once as one of them, every pupil with it; when
    // the teacher does not say, it stays where it is and she is asked again next time.
    void anOldArchiveBecomesOneClass_data() {
        QTest::addColumn<QString>("risposta");
        QTest::addColumn<QString>("aperta");
        QTest::newRow("named 3B") << "3B"
                                  << "3B";
        QTest::newRow("not named") << ""
                                   << "2A";
    }
    void anOldArchiveBecomesOneClass() {
        QFETCH(QString, risposta);
        QFETCH(QString, aperta);
        ClassiWorld w;
        QCOMPARE(w.archivePath, classi::archivioSenzaClassi(w.dir.path()));
        QVERIFY(w.archive.createRow(Rossi, 1));
        QVERIFY(w.archive.createRow("BIANCHI LUCA", 2));
        w.classeDelVecchioArchivio = risposta;

        w.definisci({"2A", "3B"});
        QCOMPARE(w.alunniChiesti, QList<int>{2});
        QCOMPARE(w.session.classe, aperta);
        QCOMPARE(w.session.local.path(), w.file(aperta));
        const QStringList tutti{"BIANCHI LUCA", Rossi};
        if (risposta.isEmpty()) {
            QCOMPARE(nomiNelFile(w.archivePath), tutti);
            QVERIFY(w.archive.names().value.isEmpty());
        } else {
            QStringList nomi = w.archive.names().value;
            nomi.sort();
            QCOMPARE(nomi, tutti);
            QVERIFY(!QFileInfo::exists(w.archivePath));
            QCOMPARE(nomiNelFile(classi::archivioPrimaDelleClassi(w.dir.path())), tutti);
        }

        w.definisci({"2A", "3B"});
        QCOMPARE(w.alunniChiesti.size(), risposta.isEmpty() ? 2 : 1);
    }

    // Classes written on another computer of a shared folder: this computer's old file is
    // named when the teacher opens the class view, and shown as that class.
    void anOldArchiveIsNamedWhenTheTeacherLooks() {
        ClassiWorld w;
        QVERIFY(w.archive.createRow(Rossi, 1));
        QCOMPARE(elencoClassi(w.session).salva({"2A", "3B"}), QString());
        w.classeDelVecchioArchivio = "3B";
        auto* vista = w.show<ClasseScreen>(ScreenId::Classe);
        QCOMPARE(w.alunniChiesti, QList<int>{1});
        QCOMPARE(w.session.classe, QStringLiteral("3B"));
        QCOMPARE(w.nomiMostrati(), QStringList{Rossi});
        QVERIFY(vista->report().nome().startsWith("Classe 3B "));
        QCOMPARE(nomiNelFile(w.file("3B")), QStringList{Rossi});
    }
};

QTEST_MAIN(TestSceltaClasse)
#include "tst_sceltaclasse.moc"
