// The class screen with a class of 10,000 pupils, every exercise done: from the results screen
// to the painted table (the rows read through the archive's interface), first and again
// (median); an export file of the same class read and put in the table; and its report written
// as a PDF file.
#include "app/DesignFonts.h"
#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/Services.h"
#include "app/Session.h"
#include "archive/Export.h"
#include "archive/SqliteArchive.h"
#include "data/GruppiEsercizi.h"
#include "screens/Screens.h"
#include "screens/classe/ClasseScreen.h"
#include "screens/classe/ModelloClasse.h"
#include "screens/classe/ReportClasse.h"

#include "PaintTiming.h"
#include "ProgramWorld.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Pupils = 10000;

// Writes Pupils rows into tabzantoria inside one transaction. Each row gets a name, an index and
// then four values per exercise group: right answers, wrong answers (10 minus right), a percentage
// (right times ten) and a fixed date. It returns false at the first failed insert, and then the
// commit is not reached.
bool fill(SqliteArchive& archive) {
    QSqlDatabase db = archive.database();
    db.transaction();
    QStringList columns{"nome", "indice"}, marks{"?", "?"};
    // Each field name is put in double quotes, so a name that is not a plain SQL identifier still
    // works; the placeholders must equal the values bound per row, 2 + 4 × GruppiEsercizi.size().
    for (int f = PrimoCampoGruppi; f < ResultsArchive::FieldCount; ++f) {
        columns << '"' + ResultsArchive::fieldNames().at(f) + '"';
        marks << "?";
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO tabzantoria (%1) VALUES (%2)")
                  .arg(columns.join(", "), marks.join(", ")));
    for (int i = 0; i < Pupils; ++i) {
        q.addBindValue(QStringLiteral("ALUNNO %1").arg(i));
        q.addBindValue(i + 1);
        for (std::size_t g = 0; g < GruppiEsercizi.size(); ++g) {
            // The seven-per-group offset varies the marks between exercises while keeping them in
            // 0..10. For example, pupil 3 in group 2 gets (3 + 14) % 11 = 6 right, 4 wrong and 60.
            const int right = int((i + g * 7) % 11);
            q.addBindValue(right);
            q.addBindValue(10 - right);
            q.addBindValue(right * 10);
            q.addBindValue("2026-12-12");
        }
        if (!q.exec())
            return false;
    }
    return db.commit();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    useDesignFonts(app);

    MainWindow window;
    window.showFullScreen();
    ProgramWorld world(window);
    if (!world.opened || !fill(world.archive))
        return 1;
    SqliteArchive& archive = world.archive;
    SystemToday& today = world.today;
    Navigator& navigator = world.navigator;
    Session& session = world.session;
    session.nomeAlunno = "ALUNNO 1";
    navigator.show(ScreenId::Risultati);
    // Lets the results screen finish painting, so that its paint does not end the first
    // measurement early.
    settle();

    QList<double> times;
    // Seven switches: the first is reported alone, and the other six give the median.
    for (int i = 0; i < 7; ++i) {
        // The target is looked up before the switch, so the Classe screen must already exist here;
        // a null target records -1.
        times << timeUntilPainted(navigator.screen(ScreenId::Classe), [&] {
            navigator.show(ScreenId::Classe);
            navigator.hide(ScreenId::Risultati);
        });
        auto* screen = navigator.screen<ClasseScreen>(ScreenId::Classe);
        // Rejects a run that painted fast but showed fewer than all the pupils.
        if (screen->modello()->alunniMostrati() != Pupils)
            return 1;
        // Returns to the results screen and settles, so every switch starts from the same state as
        // the first.
        navigator.show(ScreenId::Risultati);
        navigator.hide(ScreenId::Classe);
        settle();
    }
    // After the first time is removed, six times remain; median() then takes index 3, the upper of
    // the two middle values.
    const double first = times.takeFirst();
    const double again = median(times);
    std::printf("class screen, %d pupils, from the archive, first\t%.1f ms\t\taim < 200 ms\t%s\n",
                Pupils, first, first < 200 ? "met" : "MISSED");
    std::printf("class screen, %d pupils, from the archive, again\tmedian %.1f ms\t\taim < 200 "
                "ms\t%s\n",
                Pupils, again, again < 200 ? "met" : "MISSED");

    QTemporaryDir disk;
    // The export writes the archive into the temporary folder's database file, which is then read
    // back as a class file.
    if (Export(archive.path()).run(disk.path()).result != Export::Result::Done)
        return 1;
    QList<double> reads;
    ModelloClasse model;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        // The timing covers both reading the file and loading the model; with five runs, the
        // median is the true middle value.
        const LetturaClasse read = Classe::leggiFile(disk.filePath(Export::databaseName()));
        model.setClasse(Classe(read.righe));
        reads << t.nsecsElapsed() / 1e6;
        if (model.alunniMostrati() != Pupils)
            return 1;
    }
    const double read = median(reads);
    std::printf("class table, %d pupils, from an export file\tmedian %.1f ms\t\taim < 200 ms\t%s\n",
                Pupils, read, read < 200 ? "met" : "MISSED");

    QElapsedTimer report;
    report.start();
    const QString pdf = disk.filePath("classe.pdf");
    // The time includes building the report from the model's class and rows and saving the PDF.
    if (!StampaRisultati::salvaPdf(ReportClasse(model.classe(), model.righe(), "3B", today.date()),
                                   pdf))
        return 1;
    std::printf("class report, %d pupils, as PDF\t%.0f ms, %lld KB\t\tno aim\t-\n", Pupils,
                report.nsecsElapsed() / 1e6, QFileInfo(pdf).size() / 1024);
    return 0;
}
