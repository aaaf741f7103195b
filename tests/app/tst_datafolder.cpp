// A data folder with a file missing: one message naming it, and the screen still works. Large
// pictures: decoded at the size that covers the screen, shared while recent, let go after,
// except while a screen holds them; decoding ahead takes free room only when told so.
#include "fakes/TestWorld.h"
#include "screens/questionario/QuestionarioScreen.h"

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
    void textThatIsNoFileIsToldSo();
    void screenWorksWithoutItsPicture();
    void largePicturesAreKeptWhileRecent();
    void prefetchedPictureIsTheSame();
    void roomForPicturesAhead();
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
        image.fill(QColor::fromHsv(20 + i * 30, 200, 200));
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

void TestDataFolder::textThatIsNoFileIsToldSo() {
    QTemporaryDir dir;
    QVERIFY(QFile::link("/dev/zero", dir.filePath("lavoro.rtf")));
    RecordingDialogs dialogs;
    DataFolder data(dir.path(), dialogs);

    QVERIFY(data.read("lavoro.rtf").isEmpty());
    QCOMPARE(dialogs.messages.size(), 1);
    const QString text = dialogs.messages.first().text;
    QVERIFY2(text.contains("\"lavoro.rtf\"") && text.contains("non è un file normale"),
             qPrintable(text));
}

void TestDataFolder::screenWorksWithoutItsPicture() {
    QTemporaryDir folder;
    copyWithout(folder.path(), "questionario-area.jpg");
    TestWorld world(folder.path());
    world.session.nomeAlunno = "ROSSI MARIO";
    auto* s = world.show<QuestionarioScreen>(ScreenId::Questionario);
    QVERIFY(s);
    s->carica("Azantoria");
    QTest::qWait(20);
    world.navigator.show(ScreenId::Menu);
    world.navigator.show(ScreenId::Questionario);

    QCOMPARE(world.dialogs.texts().filter("questionario-area.jpg").size(), 1);
    QCOMPARE(world.dialogs.texts().filter("Manca il file").size(), 1);
    auto* first = s->findChild<QLineEdit*>("affermazione0");
    QVERIFY(first && !first->text().isEmpty());
    QVERIFY(s->isVisible());
}

void TestDataFolder::largePicturesAreKeptWhileRecent() {
    QTemporaryDir folder;
    writeBackgrounds(folder.path(), 11);
    RecordingDialogs dialogs;
    DataFolder data(folder.path(), dialogs);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QVERIFY(screen.width() < 1920 && screen.height() < 1080);

    QPixmap first = data.picture("sfondo0.jpg");
    const qint64 firstKey = first.cacheKey();
    // Covers the screen at the picture's proportions, no larger.
    QCOMPARE(first.size(), QSize(1920, 1080).scaled(screen, Qt::KeepAspectRatioByExpanding));
    QVERIFY(qAbs(first.toImage().pixelColor(first.width() / 2, first.height() / 2).hue() - 20) < 5);
    // Asked again while recent: the same decoded copy.
    QCOMPARE(data.picture("SFONDO0.jpg").cacheKey(), firstKey);
    first = QPixmap();
    // After the others it is decoded anew, while the last one is still the same copy; one that
    // a screen still holds keeps its place.
    const QPixmap held = data.picture("sfondo1.jpg");
    qint64 last = 0;
    for (int i = 2; i < 11; ++i)
        last = data.picture(QStringLiteral("sfondo%1.jpg").arg(i)).cacheKey();
    QCOMPARE(data.picture("sfondo10.jpg").cacheKey(), last);
    QCOMPARE(data.picture("sfondo1.jpg").cacheKey(), held.cacheKey());
    QVERIFY(data.picture("sfondo0.jpg").cacheKey() != firstKey);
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

void TestDataFolder::roomForPicturesAhead() {
    QTemporaryDir folder;
    writeBackgrounds(folder.path(), 11);
    RecordingDialogs dialogs;
    DataFolder data(folder.path(), dialogs);
    // Three full-HD screens' worth of large pictures are kept, whatever the screen.
    const QSize decoded = data.picture("sfondo0.jpg").size();
    const int fit = int(3 * 1920 * 1080 / (qint64(decoded.width()) * decoded.height()));
    QVERIFY(fit >= 3 && fit < 10);
    QList<qint64> keys;
    for (int i = 0; i < fit; ++i)
        keys << data.picture(QStringLiteral("sfondo%1.jpg").arg(i)).cacheKey();

    // A guess never pushes out what is there.
    const QString next = QStringLiteral("sfondo%1.jpg").arg(fit);
    QVERIFY(!data.prefetch(next, DataFolder::Room::FreeOnly));
    QCOMPARE(data.picture("sfondo0.jpg").cacheKey(), keys[0]);
    // A sign that the picture is next makes room: the least recently used goes, only it.
    QVERIFY(data.prefetch(next));
    QCOMPARE(data.picture(next).size(), decoded);
    QCOMPARE(data.picture("sfondo2.jpg").cacheKey(), keys[2]);
    QVERIFY(data.picture("sfondo1.jpg").cacheKey() != keys[1]);
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
