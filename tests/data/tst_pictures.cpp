// Every picture the program names must be in the data folder, found without regard to letter
// case, and load; the folder must stay small enough to copy around the school's computers.
#include "app/DataFolder.h"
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
    // Lesson pages, as their table writes them.
    names << "perzantoria\\a-lavoro.jpg"
          << "perzantoria\\a-settori2.jpg"
          << "perzantoria\\agricoltura.jpg"
          << "perzantoria\\a-industria.jpg"
          << "perzantoria\\a-servizi.jpg"
          << "perzantoria\\a-settori1.jpg"
          << "perzantoria\\a-produttività.jpg"
          << "perzantoria\\a-pil.jpg"
          << "perzantoria\\a-benessere.jpg"
          << "perzantoria\\agricoltura3.jpg"
          << "perzantoria\\a-paesaggi.jpg"
          << "perzantoria\\a-proprietà.jpg"
          << "perzantoria\\a-industria2.jpg"
          << "perzantoria\\a-industria3.jpg"
          << "perzantoria\\a-servizi2.jpg"
          << "perzantoria\\a-bilance.jpg"
          << "perzantoria\\A-sommerso.jpg";
    // Exercises: sector buttons and their highlights, schema arrows, feedback.
    names << "perzantoria\\aprim_a.jpg"
          << "perzantoria\\aprim_b.jpg"
          << "perzantoria\\asec_a.jpg"
          << "perzantoria\\asec_b.jpg"
          << "perzantoria\\ater_a.jpg"
          << "perzantoria\\ater_b.jpg"
          << "perzantoria\\afrecciagiu.jpg"
          << "perzantoria\\afrecciasu.jpg"
          << "perzantoria\\afrecciades.jpg"
          << "perzantoria\\afrecciasin.jpg"
          << "perzantoria\\giusto.jpg"
          << "perzantoria\\sbagliato.jpg";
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
