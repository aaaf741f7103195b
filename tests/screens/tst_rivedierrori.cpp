// "Rivedi gli errori" after the classification game, the protagonists exercise and the
// statistics exercise: each screen is played with right answers, wrong ones, a repeated miss and
// (in the drills) a time-out, and the review lists exactly the items missed, each once, with
// where it is answered; "Apri la lezione" leaves for that page with the passage highlighted.
#include "app/Controls.h"
#include "app/TextGrid.h"
#include "data/Mestieri.h"
#include "data/Protagonisti.h"
#include "fakes/TestWorld.h"
#include "rules/ripasso/Voci.h"
#include "screens/RivediErrori.h"
#include "screens/lezioni/LezioniScreen.h"
#include "screens/menu/MenuScreen.h"
#include "screens/protagonisti/ProtagonistiScreen.h"
#include "screens/questionario/QuestionarioScreen.h"
#include "screens/questionario/RipassoDialogo.h"
#include "screens/schema/SchemaScreen.h"
#include "screens/settori/SettoriScreen.h"
#include "screens/statistiche/StatisticheScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

void click(QWidget* w) {
    QVERIFY(w);
    QVERIFY(w->isEnabled());
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QStringList elencate(const RivediErrori* rivedi) {
    QStringList ids;
    for (const Errore& e : rivedi->errori())
        ids << e.voce;
    return ids;
}

// What the review shows of item i: its text and its passage, escaped as the label holds them.
void mostra(const RivediErrori* rivedi, int i) {
    const Errore& e = rivedi->errori().at(i);
    QVERIFY(e.lezione);
    const QString shown = rivedi->findChild<QLabel*>(QStringLiteral("errore%1").arg(i))->text();
    QVERIFY2(shown.contains(e.testo.toHtmlEscaped()) &&
                 shown.contains(e.rispostaGiusta.toHtmlEscaped()) &&
                 shown.contains(e.lezione->passaggio.toHtmlEscaped()),
             qPrintable(shown));
}

QPushButton* apri(const RivediErrori* rivedi, int i) {
    return rivedi->findChild<QPushButton*>(QStringLiteral("apriLezione%1").arg(i));
}

} // namespace

class TestRivediErrori : public QObject {
    Q_OBJECT

private slots:
    void classificationGame() {
        TestWorld w;
        w.session.nomeAlunno = "VERDI ANNA";
        // Minatore (primary), Produttore di mattonelle (secondary), Estrae il marmo a Carrara
        // (primary), È un sacerdote (tertiary), Minatore again.
        auto voce = [](int n) { return (n - 0.5) / Mestieri::Conteggio; };
        w.random.script({voce(4), voce(9), voce(22), voce(61), voce(4), voce(2)});
        w.show(ScreenId::Menu);
        click(w.find<CommandButton>(ScreenId::Menu, "settori"));
        auto* g = w.navigator.screen<SettoriScreen>(ScreenId::Settori);
        auto* rivedi = w.find<CommandButton>(ScreenId::Settori, "rivedi");
        QVERIFY(!rivedi->isEnabled());
        click(w.find<Label>(ScreenId::Settori, "avvio"));

        auto sceglie = [&](const char* settore) {
            click(w.find<Picture>(ScreenId::Settori, settore));
        };
        sceglie("terziario"); // Minatore: wrong
        QVERIFY(rivedi->isEnabled());
        sceglie("secondario"); // mattonelle: right
        QCOMPARE(g->gioco().numero(), 22);
        for (int i = 0; i < 1000 && g->gioco().numero() == 22; ++i)
            g->tick();       // Carrara: its time runs out
        sceglie("primario"); // sacerdote: wrong
        QCOMPARE(g->gioco().numero(), 4);
        sceglie("secondario"); // Minatore missed again
        QCOMPARE(w.find<Label>(ScreenId::Settori, "sbagliate")->text(), "4");

        // Reading the review stops the clock.
        QVERIFY(g->clock()->isActive());
        click(rivedi);
        QVERIFY(!g->clock()->isActive());
        auto* dialogo = g->findChild<RivediErrori*>("rivediErrori");
        QVERIFY(dialogo && dialogo->isVisible());
        QCOMPARE(elencate(dialogo), QStringList({"c.4", "c.22", "c.61"}));
        const QList<Errore>& errori = dialogo->errori();
        QCOMPARE(errori.at(0).rispostaGiusta, "settore primario");
        QCOMPARE(errori.at(0).rispostaData, "settore terziario");
        QCOMPARE(errori.at(1).rispostaData, "nessuna, il tempo è scaduto");
        QCOMPARE(errori.at(2).rispostaGiusta, "settore terziario");
        for (int i = 0; i < 3; ++i)
            mostra(dialogo, i);

        const QString passaggio = errori.at(2).lezione->passaggio;
        click(apri(dialogo, 2));
        QVERIFY(!dialogo->isVisible());
        QCOMPARE(w.displayed(), ScreenId::Lezioni);
        auto* lezioni = w.navigator.screen<LezioniScreen>(ScreenId::Lezioni);
        QCOMPARE(lezioni->paginaMostrata(), numeroPagina("Settori4"));
        QCOMPARE(lezioni->passaggioSegnato(), passaggio);
    }

    void protagonistsExercise() {
        TestWorld w;
        w.session.nomeAlunno = "ROSSI MARIO";
        w.random.script({0.9, 0.1, 0.5, 0.3, 0.7, 0.2, 0.6, 0.4});
        w.show(ScreenId::Menu);
        w.navigator.screen<MenuScreen>(ScreenId::Menu)->apriProtagonisti();
        auto* m = w.navigator.screen<ProtagonistiScreen>(ScreenId::Protagonisti);
        auto* rivedi = w.find<CommandButton>(ScreenId::Protagonisti, "rivedi");
        QVERIFY(!rivedi->isEnabled());
        click(w.find<Label>(ScreenId::Protagonisti, "avvio"));

        static const char* const labels[] = {"consumatore",  "dipendente",  "finanza",
                                             "imprenditore", "macchinario", "mercato",
                                             "nuovaMerce",   "stato"};
        auto giusto = [&] { return Affermazioni.at(m->esercizio().numero() - 1).risposta; };
        // Right, wrong, timed out, wrong, right: the misses in the order made.
        QStringList attese;
        for (const char mossa : QByteArray("rstsr")) {
            const int numero = m->esercizio().numero();
            if (mossa == 'r') {
                click(w.find<Label>(ScreenId::Protagonisti, labels[giusto() - 1]));
                continue;
            }
            if (mossa == 's')
                click(w.find<Label>(ScreenId::Protagonisti, labels[giusto() % 8]));
            else
                for (int i = 0; i < 1000 && m->esercizio().numero() == numero; ++i)
                    m->tick();
            if (!attese.contains(voci::protagonisti(numero)))
                attese << voci::protagonisti(numero);
        }
        QCOMPARE(w.find<Label>(ScreenId::Protagonisti, "sbagliate")->text().toInt(), 3);

        click(rivedi);
        QVERIFY(!w.find<QTimer>(ScreenId::Protagonisti, "clock")->isActive());
        auto* dialogo = m->findChild<RivediErrori*>("rivediErrori");
        QVERIFY(dialogo && dialogo->isVisible());
        QCOMPARE(elencate(dialogo), attese);
        for (int i = 0; i < dialogo->errori().size(); ++i)
            mostra(dialogo, i);

        // The statement's protagonist text opens on the schema, the passage highlighted.
        const Errore e = dialogo->errori().constLast();
        click(apri(dialogo, int(dialogo->errori().size() - 1)));
        QCOMPARE(w.displayed(), ScreenId::Schema);
        auto* schema = w.navigator.screen<SchemaScreen>(ScreenId::Schema);
        QCOMPARE(schema->schema().richTextProtagonist(), e.lezione->pagina);
        QVERIFY(schema->schema().richTextVisible());
        QCOMPARE(schema->passaggioSegnato(), e.lezione->passaggio);
    }

    // Table 1 to its last question: a question read off the table is sent back to it, with no
    // page to open; one a lesson answers opens that lesson.
    void statisticsExercise() {
        TestWorld w;
        w.session.nomeAlunno = "BIANCHI ANNA";
        auto* s = w.show<StatisticheScreen>(ScreenId::Statistiche);
        QVERIFY(QTest::qWaitForWindowExposed(w.stack.get()));
        auto* grid = w.find<TextGrid>(ScreenId::Statistiche, "griglia");
        auto cella = [&](int row, int col) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->cellRect(row, col).center());
        };
        auto avanti = [&] {
            click(w.find<CommandButton>(ScreenId::Statistiche, "domandaSeguente"));
        };
        auto* rivedi = w.find<CommandButton>(ScreenId::Statistiche, "rivedi");
        QVERIFY(!rivedi->isEnabled());

        cella(5, 0); // Russia: right
        avanti();
        QVERIFY(!rivedi->isEnabled());
        cella(5, 1); // a value for a country: wrong
        avanti();
        QVERIFY(rivedi->isEnabled());
        cella(10, 0); // India: right
        avanti();
        cella(6, 0); // Albania: right
        avanti();
        cella(3, 0); // USA: right
        avanti();
        for (int q = 6; q <= 8; ++q) {
            cella(2, 0); // Italia: wrong each time
            avanti();
        }
        click(w.find<Label>(ScreenId::Statistiche, "rispostaNo")); // right
        avanti();
        click(w.find<Label>(ScreenId::Statistiche, "rispostaSi")); // wrong
        avanti();
        QVERIFY(!w.find<CommandButton>(ScreenId::Statistiche, "domandaSeguente")->isEnabled());

        click(rivedi);
        auto* dialogo = s->findChild<RivediErrori*>("rivediErrori");
        QVERIFY(dialogo && dialogo->isVisible());
        QCOMPARE(elencate(dialogo), QStringList({"s.suppoppil.2", "s.suppoppil.6", "s.suppoppil.7",
                                                 "s.suppoppil.8", "s.suppoppil.10"}));
        const QList<Errore>& errori = dialogo->errori();
        QCOMPARE(errori.at(0).rispostaGiusta, "Albania");
        QCOMPARE(errori.at(1).rispostaData, "Italia");
        for (int i = 0; i < errori.size(); ++i)
            mostra(dialogo, i);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(errori.at(i).lezione->fonte, PassaggioDiLezione::Fonte::Tabella);
            QVERIFY(!apri(dialogo, i));
        }

        const QString passaggio = errori.at(4).lezione->passaggio;
        click(apri(dialogo, 4));
        QCOMPARE(w.displayed(), ScreenId::Lezioni);
        auto* lezioni = w.navigator.screen<LezioniScreen>(ScreenId::Lezioni);
        QCOMPARE(lezioni->paginaMostrata(), numeroPagina("Benessere"));
        QCOMPARE(lezioni->passaggioSegnato(), passaggio);

        // Another table starts a review of its own.
        w.show(ScreenId::Statistiche);
        s->scegliEsercizio(1);
        QVERIFY(!rivedi->isEnabled());
    }

    // A trade missed in the game comes back the next day in Ripasso, with the three sectors to
    // choose from; answered there, the game's result stays as it was.
    void ripassoBringsBackADrillItem() {
        TestWorld w;
        w.session.nomeAlunno = "VERDI ANNA";
        w.random.script({(4 - 0.5) / Mestieri::Conteggio, (9 - 0.5) / Mestieri::Conteggio});
        w.show(ScreenId::Menu);
        click(w.find<CommandButton>(ScreenId::Menu, "settori"));
        click(w.find<Label>(ScreenId::Settori, "avvio"));
        click(w.find<Picture>(ScreenId::Settori, "terziario")); // Minatore: wrong
        click(w.find<CommandButton>(ScreenId::Settori, "menu"));

        w.today.advance(24 * 60 * 60 * 1000);
        auto* q = w.show<QuestionarioScreen>(ScreenId::Questionario);
        click(w.find<CommandButton>(ScreenId::Questionario, "ripasso"));
        auto* ripasso = q->findChild<RipassoDialogo*>("ripasso");
        QVERIFY(ripasso && ripasso->isVisible());
        QCOMPARE(ripasso->findChild<QLabel*>("affermazioneRipasso")->text(), "Minatore");
        for (const char* codice : {"1", "2", "3"})
            QVERIFY(ripasso->findChild<QPushButton*>(QStringLiteral("sceltaRipasso") + codice));
        QVERIFY(!ripasso->findChild<QPushButton*>("sceltaRipassoV"));
        click(ripasso->findChild<QPushButton*>("sceltaRipasso1"));
        QCOMPARE(ripasso->findChild<QLabel*>("esitoRipasso")->text(), "Giusto!");
        QCOMPARE(w.archive.row("VERDI ANNA").value->field("classisb").toInt(), 1);
    }
};

QTEST_MAIN(TestRivediErrori)
#include "tst_rivedierrori.moc"
