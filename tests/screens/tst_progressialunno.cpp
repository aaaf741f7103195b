// The pupil's progress on the results screen: the chart of attempts and the levels per topic
// show the data of the pupil whose results are shown, and of no one else unless the teacher
// asks.
#include "app/Controls.h"
#include "app/Insegnante.h"
#include "app/TextGrid.h"
#include "fakes/TestWorld.h"
#include "screens/Handover.h"
#include "screens/risultati/ProgressiAlunno.h"
#include "screens/risultati/RisultatiScreen.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>

namespace {
// These two pupils share one archive, so each check can tell whose data a view shows.
const QString Rossi = QStringLiteral("ROSSI MARIO");
const QString Bianchi = QStringLiteral("BIANCHI ANNA");
// One hour in milliseconds (60 × 60 × 1000). Each recorded attempt moves the fake clock on by this
// much, so attempts get distinct times in the order they were made.
constexpr qint64 Ora = 60 * 60 * 1000;

// A lab's class server as the screens see it: this computer's file, read as the server.
struct Server final : ResultsArchive {
    // Every read and write goes to local; only location and source differ. The screens therefore
    // treat this archive as the class server while reading this computer's file. local must be set
    // before the first call.
    SqliteArchive* local = nullptr;
    Outcome createRow(const QString& nome, int indice) override {
        return local->createRow(nome, indice);
    }
    Outcome record(const QString& nome, const QList<FieldValue>& values,
                   const QStringList& dateFields) override {
        return local->record(nome, values, dateFields);
    }
    Read<QStringList> names() const override { return local->names(); }
    Read<std::optional<ArchiveRow>> row(const QString& nome) const override {
        return local->row(nome);
    }
    QString location() const override { return QStringLiteral("host=scuola"); }
    Source source() const override { return Source::Server; }
};

struct World : TestWorld {
    // The world loads the content folder of the sources, optionally uses the given archive, and
    // makes the given pupil the session's pupil.
    explicit World(const QString& alunno = Rossi, ResultsArchive* store = nullptr)
        : TestWorld(QStringLiteral(ZANTORIA_SOURCE_DIR "/perzantoria"), store) {
        session.nomeAlunno = alunno;
    }
    // A questionnaire on "Zantoria e lavoro" with its first `giuste` statements right.
    void questionario(const QString& nome, int giuste) {
        // Ten answers are recorded, the first giuste marked right. For example, giuste 4 gives
        // answers 1–4 right and 5–10 wrong. The count also goes into the "lavorocon" field, and
        // "lavorodata" is stamped with the date.
        Tentativo t{"lavoro", giuste, 10, {}, {}};
        for (int n = 1; n <= 10; ++n)
            t.risposte << Risposta{
                QStringLiteral("q.Azantoria.%1").arg(n), "V", n <= giuste, {}, {}, {}};
        QVERIFY(archive.recordAttempt(nome, {{"lavorocon", giuste}}, {"lavorodata"}, t));
        today.advance(Ora);
    }
    void classificazione(const QString& nome, int giuste, int su) {
        // No answers are listed, only a count of right out of su. For example, 20 of 40 later
        // shows as the single point 50.
        Tentativo t{"classi", giuste, su, {}, {}};
        QVERIFY(archive.recordAttempt(nome, {{"classigiu", giuste}}, {"classidata"}, t));
        today.advance(Ora);
    }
    void apri() {
        // Menu is shown first so that apriRisultati has a screen to leave from. The stack is shown
        // at the end so isVisible checks see real window state.
        navigator.show(ScreenId::Menu);
        apriRisultati(navigator, session, ScreenId::Menu);
        navigator.hide(ScreenId::Menu);
        stack->show();
    }
    template <class W> W* trova(const QString& name) { return find<W>(ScreenId::Risultati, name); }
    ProgressiAlunno* pannello() { return trova<ProgressiAlunno>("pannelloProgressi"); }
    void cerca(const QString& cognome, const QString& nome) {
        trova<QLineEdit>("cognome")->setText(cognome);
        trova<QLineEdit>("nome")->setText(nome);
        // The search is started by clicking the "cerca" label rather than by pressing a key.
        QTest::mouseClick(trova<Label>("cerca"), Qt::LeftButton);
    }
    QStringList livelli() {
        // Each table row becomes its cells joined by " | ", with an empty cell giving an empty
        // string. So "Nessuna risposta ancora |  | " means one text cell and two empty ones.
        auto* tabella = trova<QTableWidget>("livelliArgomenti");
        QStringList out;
        for (int r = 0; r < tabella->rowCount(); ++r) {
            QStringList riga;
            for (int c = 0; c < tabella->columnCount(); ++c)
                riga << (tabella->item(r, c) ? tabella->item(r, c)->text() : QString());
            out << riga.join(" | ");
        }
        return out;
    }
    QList<int> punti() {
        QList<int> out;
        // The chart's points as whole percentages, in the order the series holds them.
        for (const Punto& p : trova<GraficoTentativi>("graficoTentativi")->serie().punti)
            out << p.percento();
        return out;
    }
};
} // namespace

class TestProgressiAlunno : public QObject {
    Q_OBJECT
private slots:
    // readableAtEverySize changes the lettering shared by all screens, so it is cleared before
    // each slot and after the last one.
    void init() { Screen::setLettering({}); }
    void cleanupTestCase() { Screen::setLettering({}); }

    // The button shows the pupil's own progress in place of the grids, and the grids again.
    void showsThePupilsOwnProgress() {
        World w;
        // Rossi has lavoro at 4 and 7 an hour apart, one classification, and a day later lavoro at
        // 10. Bianchi's single attempt comes between them in time.
        w.questionario(Rossi, 4);
        w.questionario(Rossi, 7); // the same day, an hour later
        w.classificazione(Rossi, 20, 40);
        w.questionario(Bianchi, 1);
        w.today.advance(24 * Ora);
        w.questionario(Rossi, 10);
        w.apri();

        auto* bottone = w.trova<Label>("progressi");
        QVERIFY(bottone->isVisible());
        // The panel may not exist at all before the first click.
        QVERIFY(!w.pannello() || !w.pannello()->isVisible());
        QTest::mouseClick(bottone, Qt::LeftButton);
        QVERIFY(w.pannello()->isVisible());
        QVERIFY(!w.trova<TextGrid>("grigliaQuestionari")->isVisible());
        QVERIFY(!w.trova<Label>("titoloQuestionari")->isVisible());
        QCOMPARE(w.trova<QLabel>("titoloProgressi")->text(), "I progressi di " + Rossi);

        // The chart opens on the exercise last attempted, every attempt in time order.
        QCOMPARE(w.pannello()->esercizio(), QStringLiteral("lavoro"));
        // 4/10, 7/10 and 10/10 in time order; Bianchi's 1/10 is left out.
        QCOMPARE(w.punti(), (QList<int>{40, 70, 100}));
        const QString detto =
            w.trova<GraficoTentativi>("graficoTentativi")->accessibleDescription();
        QVERIFY2(detto.startsWith("Zantoria e lavoro, 3 tentativi.") &&
                     detto.indexOf("40% (4 su 10)") < detto.indexOf("70% (7 su 10)") &&
                     detto.indexOf("70% (7 su 10)") < detto.indexOf("100% (10 su 10)"),
                 qPrintable(detto));
        QCOMPARE(w.trova<QLabel>("riepilogoTentativi")->text(),
                 "Ultimo tentativo: 100% (10 su 10). Il migliore: 100%. Tentativi: 3.");
        auto* esercizi = w.trova<QComboBox>("eserciziProgressi");
        // Only Rossi's two exercises are listed: the questionnaire and the classification.
        QCOMPARE(esercizi->count(), 2);
        esercizi->setCurrentIndex(esercizi->findText("Classificazione delle attività"));
        // 20 of 40 gives a single point of 50.
        QCOMPARE(w.punti(), QList<int>{50});

        // Only the questionnaire topic has a level row, and it shows the latest result, 10 su 10.
        QCOMPARE(w.livelli(), QStringList{"Zantoria e lavoro | sicuro | 10 su 10"});

        // Tab leads from the button into the panel, and what it reaches has a name a screen
        // reader can say.
        w.stack->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.stack.get()));
        bottone->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bottone, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), esercizi);
        QTest::keyClick(esercizi, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.trova<QWidget>("graficoTentativi"));
        // Every visible child that accessibility marks as focusable must carry a non-empty name,
        // which is reported by object name when missing.
        for (QWidget* c : w.pannello()->findChildren<QWidget*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c);
            if (iface && c->isVisible() && iface->state().focusable)
                QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(c->objectName()));
        }

        // A second click on the same button returns to the grids.
        QTest::mouseClick(bottone, Qt::LeftButton);
        QVERIFY(!w.pannello()->isVisible());
        QVERIFY(w.trova<TextGrid>("grigliaQuestionari")->isVisible());
        QVERIFY(w.trova<Label>("titoloQuestionari")->isVisible());
    }

    // Another pupil's progress is the teacher's to see: refused, the pupil's own stays shown.
    void anotherPupilOnlyForTheTeacher_data() {
        QTest::addColumn<bool>("insegnante");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QStringList>("livelli");
        // Bianchi's only attempt, 1 of 10, is shown to the teacher.
        QTest::newRow("the teacher") << true << "I progressi di " + Bianchi
                                     << QStringList{"Zantoria e lavoro | iniziato | 1 su 10"};
        // A pupil who gives no credentials stays on Rossi's 6 of 10.
        QTest::newRow("a pupil") << false << "I progressi di " + Rossi
                                 << QStringList{"Zantoria e lavoro | quasi | 6 su 10"};
    }
    void anotherPupilOnlyForTheTeacher() {
        QFETCH(bool, insegnante);
        QFETCH(QString, titolo);
        QFETCH(QStringList, livelli);
        World w;
        // The checker accepts only the password "giusta" and refuses any other with the text
        // "errata".
        w.session.insegnante.configura(
            [](const QString&, const QString& password) {
                return password == "giusta"
                           ? AccessoInsegnante::Esito{}
                           : AccessoInsegnante::Esito{AccessoInsegnante::Esito::Tipo::Rifiutata,
                                                      "errata"};
            },
            false);
        // Only in the teacher row does the prompt return credentials, with the accepted password;
        // otherwise it returns none.
        w.session.chiediCredenziali = [insegnante](QWidget*, bool) {
            return insegnante ? std::optional(CredenzialiInsegnante{{}, "giusta"})
                              : std::optional<CredenzialiInsegnante>();
        };
        w.questionario(Rossi, 6);
        w.questionario(Bianchi, 1);
        w.apri();
        // The panel is opened before the search, so the search acts on the progress view.
        QTest::mouseClick(w.trova<Label>("progressi"), Qt::LeftButton);
        w.cerca("BIANCHI", "ANNA");
        QVERIFY(w.pannello()->isVisible());
        QCOMPARE(w.trova<QLabel>("titoloProgressi")->text(), titolo);
        QCOMPARE(w.livelli(), livelli);
    }

    // The class server does not carry the answers: a lab on one is told whose progress it sees.
    void aServerLabSeesThisComputersProgress() {
        // Declared before the world that points to it, so it is destroyed after that world.
        Server server;
        World w(Rossi, &server);
        // Set once the world exists and before anything is recorded, since every call goes through
        // local.
        server.local = &w.archive;
        w.questionario(Rossi, 6);
        w.apri();
        QTest::mouseClick(w.trova<Label>("progressi"), Qt::LeftButton);
        QCOMPARE(w.trova<QLabel>("titoloProgressi")->text(),
                 "I progressi di " + Rossi + " (su questo computer)");
        // The single 6-of-10 attempt in the local file appears as 60.
        QCOMPARE(w.punti(), QList<int>{60});
    }

    // A pupil with nothing recorded beside the results is told so in words.
    void nothingYetIsSaid() {
        World w;
        // A row for the pupil exists but holds no attempts.
        QVERIFY(w.archive.createRow(Rossi, 1));
        w.apri();
        QTest::mouseClick(w.trova<Label>("progressi"), Qt::LeftButton);
        QVERIFY(w.pannello()->isVisible());
        QCOMPARE(w.punti(), QList<int>());
        QCOMPARE(w.trova<QLabel>("riepilogoTentativi")->text(), "Nessun esercizio finito ancora.");
        QCOMPARE(w.livelli(), QStringList{"Nessuna risposta ancora |  | "});
        // With nothing to choose, the exercise chooser is disabled.
        QVERIFY(!w.trova<QComboBox>("eserciziProgressi")->isEnabled());
    }

    // At the smallest window with larger letters every text of the panel is at least 11 pixels
    // high and fits: no row of the levels cut, the chart with room for its scale. Screenshots
    // are left in the build folder, under progressi/.
    void readableAtEverySize_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("larger");
        // Four rows: two window sizes, each with normal and larger letters.
        for (const QSize size : {QSize(800, 600), QSize(1920, 1080)})
            for (const bool larger : {false, true})
                QTest::addRow("%dx%d%s", size.width(), size.height(), larger ? " grande" : "")
                    << size << larger;
    }
    void readableAtEverySize() {
        QFETCH(QSize, size);
        QFETCH(bool, larger);
        World w;
        w.classificazione(Rossi, 30, 40);
        // The classification comes first, then seven questionnaires, with a day passing after the
        // attempt at 8, so the chart spans two days.
        for (int giuste : {3, 5, 8, 10, 9, 10, 6}) {
            w.questionario(Rossi, giuste);
            if (giuste == 8)
                w.today.advance(24 * Ora);
        }
        Screen::setLettering({false, larger});
        w.stack->resize(size);
        w.apri();
        QTest::mouseClick(w.trova<Label>("progressi"), Qt::LeftButton);
        // Pending layout events run here so that sizes are final before they are measured.
        QCoreApplication::processEvents();
        ProgressiAlunno* pannello = w.pannello();

        // Screenshots go beside the test program, one per row, with "-grande" in the file name for
        // larger letters.
        const QString folder = QCoreApplication::applicationDirPath() + "/progressi";
        QDir().mkpath(folder);
        w.navigator.displayed()->grab().save(QStringLiteral("%1/risultati-%2x%3%4.png")
                                                 .arg(folder)
                                                 .arg(size.width())
                                                 .arg(size.height())
                                                 .arg(larger ? "-grande" : ""));

        // The panel's texts and the button's.
        QList<QWidget*> controlli = pannello->findChildren<QWidget*>();
        controlli << w.trova<Label>("progressi");
        for (QWidget* child : std::as_const(controlli)) {
            if (!child->isVisible())
                continue;
            // QFontInfo gives the size actually resolved for the font, not the size requested.
            QVERIFY2(QFontInfo(child->font()).pixelSize() >= 11, qPrintable(child->objectName()));
            if (auto* l = qobject_cast<QLabel*>(child)) {
                // The rectangle the text needs, using the label's own alignment and wrap, must lie
                // inside its contents rectangle, or the label clips its text.
                const QRect usato = l->fontMetrics().boundingRect(
                    l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                    l->text());
                QVERIFY2(l->contentsRect().contains(usato), qPrintable(l->text()));
            }
        }
        auto* tabella = w.trova<QTableWidget>("livelliArgomenti");
        // A first row shorter than one line of the table's font would be cut.
        QVERIFY(tabella->rowHeight(0) >= tabella->fontMetrics().height());
        auto* grafico = w.trova<GraficoTentativi>("graficoTentativi");
        // The chart must get at least its hinted minimum in both directions, the room it asks for
        // to draw its scale.
        QVERIFY(grafico->height() >= grafico->minimumSizeHint().height());
        QVERIFY(grafico->width() >= grafico->minimumSizeHint().width());
        // The whole panel must lie inside its parent, none of it beyond the window.
        QVERIFY(pannello->parentWidget()->rect().contains(pannello->geometry()));
    }
};

QTEST_MAIN(TestProgressiAlunno)
#include "tst_progressialunno.moc"
