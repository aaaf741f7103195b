// Every picture the program names must be in the data folder, found without regard to letter
// case, and load; the folder must stay small enough to copy around the school's computers.
#include "app/DataFolder.h"
#include "data/PagineLezione.h"
#include "data/PictureNames.h"
#include "fakes/RecordingDialogs.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QTest>

namespace {

QString dataFolder() {
    return QStringLiteral(ZANTORIA_SOURCE_DIR "/perzantoria");
}

// The names as the program spells them, gathered from its tables.
QStringList programPictures() {
    QStringList names;
    for (std::string_view name : PictureNames::Decorative)
        names << QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (std::string_view name : PictureNames::Exercise)
        names << QString::fromUtf8(name.data(), qsizetype(name.size()));
    // Lesson pages, as their table writes them ("perzantoria\\a-lavoro.jpg").
    for (const PaginaLezione& page : PagineLezione)
        names << QString::fromUtf8(page.picture.data(), qsizetype(page.picture.size()));
    names.removeDuplicates();
    return names;
}

} // namespace

class TstPictures : public QObject {
    Q_OBJECT
private slots:
    void everyNamedPictureLoads_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : programPictures())
            QTest::newRow(name.toUtf8().constData()) << name;
    }

    void everyNamedPictureLoads() {
        QFETCH(QString, name);
        RecordingDialogs dialogs;
        DataFolder data(dataFolder(), dialogs);
        QVERIFY2(data.exists(name), qPrintable(name));
        // Letter case must not matter: the tables mix "A-sommerso" with lower-case files.
        QVERIFY(data.exists(name.toUpper()));
        const QPixmap picture = data.picture(name);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() >= 16 && picture.height() >= 16);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void folderStaysSmall() {
        qint64 total = 0;
        QDirIterator it(dataFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            // The pupils' archive grows with use and is not shipped.
            if (!info.fileName().startsWith("dbzantoria"))
                total += info.size();
        }
        QVERIFY2(total < 10 * 1024 * 1024, qPrintable(QString::number(total)));
    }
};

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
