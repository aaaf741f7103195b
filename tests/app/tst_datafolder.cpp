// A data folder with a file missing: one message naming it, and the screen still works.
#include "fakes/TestWorld.h"
#include "screens/FQuestionario/FQuestionario.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void missingTextIsToldOnce();
    void screenWorksWithoutItsPicture();
};

namespace {

// A copy of the real data folder without the file named.
void copyWithout(const QString& target, const QString& missing) {
    const QDir source(QStringLiteral(ZANTORIA_SOURCE_DIR "/perzantoria"));
    for (const QString& f : source.entryList(QDir::Files))
        if (f.compare(missing, Qt::CaseInsensitive) != 0 && !f.contains(".sqlite"))
            QVERIFY(QFile::copy(source.filePath(f), target + '/' + f));
}

} // namespace

void TestDataFolder::missingTextIsToldOnce() {
    QTemporaryDir dir;
    QFile present(dir.filePath("Lavoro.RTF"));
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.write("{\\rtf1 lavoro}");
    present.close();
    RecordingDialogs dialogs;
    DataFolder data(dir.path(), dialogs);

    QCOMPARE(data.read("lavoro.rtf"), QByteArray("{\\rtf1 lavoro}"));
    QVERIFY(data.read("C:\\zantoria\\perzantoria\\a-mercato.rtf").isEmpty());
    QVERIFY(data.read("A-MERCATO.rtf").isEmpty());
    QVERIFY(data.picture("a-mercato.rtf").isNull());
    QCOMPARE(dialogs.messages.size(), 1);
    const QString text = dialogs.messages.first().text;
    QVERIFY2(text.contains("\"a-mercato.rtf\"") && text.contains(dir.path()), qPrintable(text));
    QVERIFY(!text.contains("C:"));
}

void TestDataFolder::screenWorksWithoutItsPicture() {
    QTemporaryDir folder;
    copyWithout(folder.path(), "questionario-area.jpg");
    TestWorld world(folder.path());
    world.session.NomeAlunno = "ROSSI MARIO";
    auto* s = world.show<FQuestionario>(ScreenId::FQuestionario);
    QVERIFY(s);
    s->carica("Azantoria");
    QTest::qWait(20);
    world.navigator.show(ScreenId::Fmenu);
    world.navigator.show(ScreenId::FQuestionario);

    QCOMPARE(world.dialogs.texts().filter("questionario-area.jpg").size(), 1);
    QCOMPARE(world.dialogs.texts().filter("Manca il file").size(), 1);
    auto* first = s->findChild<QLineEdit*>("Text1_0");
    QVERIFY(first && !first->text().isEmpty());
    QVERIFY(s->isVisible());
}

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
