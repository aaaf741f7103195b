// The class screen's questions for a class of 10,000 pupils who each answered the 100
// statements of the questionnaires (1,000,000 answers): the answers read from the archive, then
// analysed and put in the painted table, first and again (median), and a change of exercise.
#include "app/DesignFonts.h"
#include "app/MainWindow.h"
#include "data/BancaDomande.h"
#include "rules/classe/Classe.h"
#include "rules/ripasso/Voci.h"
#include "screens/classe/ClasseScreen.h"
#include "screens/classe/DomandeClasse.h"

#include "PaintTiming.h"
#include "ProgramWorld.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>

#include <cstdio>

namespace {

constexpr int Pupils = 10000;

// Each pupil, a row of the class table, answers every statement once; a stronger pupil and an
// easier statement give more right answers, with some noise.
bool fill(SqliteArchive& archive, int& statements) {
    // Everything runs in one transaction. A temporary table numbers every statement of every
    // questionnaire from 0, so that the SQL below can derive each answer from that number.
    QSqlDatabase db = archive.database();
    QSqlQuery q(db);
    if (!db.transaction() || !q.exec("CREATE TEMP TABLE voci (n INTEGER, voce TEXT)"))
        return false;
    q.prepare("INSERT INTO voci VALUES (?, ?)");
    // Counts the statements of all the questionnaires; the caller compares this count with the
    // table's rows.
    statements = 0;
    for (const Questionario& questionario : BancaDomande)
        for (int n = 1; n <= int(questionario.affermazioni.size()); ++n) {
            q.addBindValue(statements++);
            q.addBindValue(voci::questionario(questionario.nome, n));
            if (!q.exec())
                return false;
        }
    // The recursive query yields i from 0 to Pupils − 1, and its cross join with voci gives each
    // pupil one answer per statement. An answer is right when its spread value in 0..99 is below
    // 20 + i % 50 + n / 2; for example, pupil 30 on statement 10 has the threshold 20 + 30 + 5 =
    // 55. Every pupil also gets a tabzantoria row with the same name. Any failed step
    // short-circuits before the commit.
    return q.exec(
               QStringLiteral(
                   "INSERT INTO risposte (nome, esercizio, tentativo, voce, risposta, giusta, "
                   "quando) WITH RECURSIVE p(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM p WHERE i "
                   "< %1) SELECT 'ALUNNO ' || p.i, 'lavoro', p.i + 1, v.voce, 'V', ((p.i * 7919 + "
                   "v.n * 104729) % 100) < 20 + (p.i % 50) + v.n / 2, 1765000000000 + v.n FROM p "
                   "CROSS JOIN voci v")
                   .arg(Pupils - 1)) &&
           q.exec(QStringLiteral("INSERT INTO tabzantoria (nome, indice) WITH RECURSIVE p(i) AS "
                                 "(SELECT 0 UNION ALL SELECT i + 1 FROM p WHERE i < %1) SELECT "
                                 "'ALUNNO ' || i, i + 1 FROM p")
                      .arg(Pupils - 1)) &&
           db.commit();
}

// A negative time, which is what a widget that never painted gives, is always reported as MISSED.
void figure(const char* name, double ms, double aim) {
    std::printf("%s\t%.1f ms\t\taim < %.0f ms\t%s\n", name, ms, aim,
                ms >= 0 && ms < aim ? "met" : "MISSED");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    useDesignFonts(app);

    MainWindow window;
    window.showFullScreen();
    ProgramWorld world(window);
    int statements = 0;
    if (!world.opened || !fill(world.archive, statements))
        return 1;
    // Showing the screen and settling first makes sure its children exist before findChild looks
    // them up.
    world.navigator.show(ScreenId::Classe);
    settle();
    auto* screen = world.navigator.screen<ClasseScreen>(ScreenId::Classe);
    auto* domande = screen->findChild<DomandeClasse*>();
    auto* tabella = screen->findChild<QTableView*>("domande");
    auto* schede = screen->findChild<QTabWidget*>();
    if (!domande || !tabella || !schede)
        return 1;

    // The first look at the tab reads the answers from the archive, off the window's thread.
    QElapsedTimer first;
    first.start();
    // This measures only up to the viewport's first paint, which can come before the answers are
    // read.
    const double opened =
        timeUntilPainted(tabella->viewport(), [&] { schede->setCurrentWidget(domande); });
    // Polls until the reading finishes; this loop has no time limit.
    while (domande->staLeggendo())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    settle();
    // The table shows one row per statement, so any other count means the answers were not fully
    // analysed.
    if (tabella->model()->rowCount() != statements)
        return 1;
    std::printf("questions tab opened while the answers are read\t%.1f ms\t\tno aim\t-\n", opened);
    // The number of answers is Pupils × statements. The time runs from the tab switch through the
    // reading and the settling.
    std::printf("questions tab, %d answers read from the archive and shown\t%.0f ms\t\tno "
                "aim\t-\n",
                Pupils * statements, first.nsecsElapsed() / 1e6);

    QElapsedTimer read;
    read.start();
    // Reads the answers without the screen, to time the reading alone; the result is reused by the
    // runs below.
    const RisposteClasse risposte = Classe::leggiRisposte(world.archive.path()).risposte;
    std::printf("answers of the class read, %lld\t%.0f ms\t\tno aim\t-\n",
                qlonglong(risposte.risposte.size()), read.nsecsElapsed() / 1e6);

    QList<double> shown;
    for (int i = 0; i < 5; ++i) {
        // setRisposte takes its argument by move, so each run gets a fresh copy and the original
        // stays intact.
        RisposteClasse copia = risposte;
        shown << timeUntilPainted(tabella->viewport(),
                                  [&] { domande->setRisposte(std::move(copia)); });
        settle();
    }
    if (tabella->model()->rowCount() != statements)
        return 1;
    figure("questions tab, 1,000,000 answers analysed and shown (median)", median(shown), 300);

    auto* esercizio = screen->findChild<QComboBox*>("esercizioDomande");
    QList<double> filtered;
    // Setting indices 1, 0, 1, 0, 1 makes each call differ from the one before it, so that every
    // call changes the selection.
    for (int i = 1; i <= 5; ++i) {
        filtered << timeUntilPainted(tabella->viewport(),
                                     [&] { esercizio->setCurrentIndex(i % 2 ? 1 : 0); });
        settle();
    }
    figure("questions tab, exercise chosen (median)", median(filtered), 300);
    return 0;
}
