// A data folder with a file missing: one message naming it, and the screen still works. Large
// pictures: decoded at the size that covers the screen, shared while recent, let go after.
#include "fakes/TestWorld.h"
#include "screens/FQuestionario/FQuestionario.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void missingTextIsToldOnce();
    void screenWorksWithoutItsPicture();
    void largePicturesAreKeptWhileRecent();
    void prefetchedPictureIsTheSame();
};

namespace {

// A copy of the real data folder without the file named.
void copyWithout(const QString& target, const QString& missing) {
    const QDir source(QStringLiteral(ZANTORIA_SOURCE_DIR "/perzantoria"));
    for (const QString& f : source.entryList(QDir::Files))
        if (f.compare(missing, Qt::CaseInsensitive) != 0 && !f.contains(".sqlite"))
            QVERIFY(QFile::copy(source.filePath(f), target + '/' + f));
}

// Full-HD pictures, each of its own colour, in a new folder.
void writeBackgrounds(const QString& folder, int count) {
    for (int i = 0; i < count; ++i) {
        QImage image(1920, 1080, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(20 + i * 40, 200, 200));
        QVERIFY(image.save(QStringLiteral("%1/sfondo%2.jpg").arg(folder).arg(i)));
    }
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

void TestDataFolder::largePicturesAreKeptWhileRecent() {
    QTemporaryDir folder;
    writeBackgrounds(folder.path(), 5);
    RecordingDialogs dialogs;
    DataFolder data(folder.path(), dialogs);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QVERIFY(screen.width() < 1920 && screen.height() < 1080);

    const QPixmap first = data.picture("sfondo0.jpg");
    // Covers the screen at the picture's proportions, no larger.
    QCOMPARE(first.size(), QSize(1920, 1080).scaled(screen, Qt::KeepAspectRatioByExpanding));
    QVERIFY(qAbs(first.toImage().pixelColor(first.width() / 2, first.height() / 2).hue() - 20) < 5);
    // Asked again while recent: the same decoded copy.
    QCOMPARE(data.picture("SFONDO0.jpg").cacheKey(), first.cacheKey());
    // After the others it is decoded anew, while the last one is still the same copy.
    qint64 last = 0;
    for (int i = 1; i < 5; ++i)
        last = data.picture(QStringLiteral("sfondo%1.jpg").arg(i)).cacheKey();
    QCOMPARE(data.picture("sfondo4.jpg").cacheKey(), last);
    QVERIFY(data.picture("sfondo0.jpg").cacheKey() != first.cacheKey());
    QVERIFY(dialogs.messages.isEmpty());
}

void TestDataFolder::prefetchedPictureIsTheSame() {
    QTemporaryDir folder;
    writeBackgrounds(folder.path(), 2);
    RecordingDialogs dialogs;
    DataFolder data(folder.path(), dialogs);
    data.prefetch("sfondo1.jpg");
    data.prefetch("manca.jpg");
    const QImage prefetched = data.picture("sfondo1.jpg").toImage();
    QCOMPARE(prefetched, DataFolder(folder.path(), dialogs).picture("sfondo1.jpg").toImage());
    // A missing file is told when it is asked for, once.
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(data.picture("manca.jpg").isNull());
    QVERIFY(data.picture("manca.jpg").isNull());
    QCOMPARE(dialogs.messages.size(), 1);
}

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
