#include "app/ArchiveReports.h"
#include "app/DataFolder.h"
#include "app/DesignFonts.h"
#include "app/FirstPaint.h"
#include "app/Insegnante.h"
#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/SceltaClasse.h"
#include "app/Screen.h"
#include "app/Services.h"
#include "app/Session.h"
#include "app/VoceQt.h"
#include "archive/AccessoServer.h"
#include "archive/PreparaServer.h"
#include "archive/ServerConnection.h"
#include "screens/Screens.h"
#include "screens/classe/ReportClasse.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>

int main(int argc, char* argv[]) {
    // The class report for scripts opens no window, so it needs no display either.
    const bool reportClasse = std::any_of(argv + 1, argv + argc, [](const char* a) {
        return std::strcmp(a, "--report-classe") == 0 ||
               std::strncmp(a, "--report-classe=", 16) == 0;
    });
    if (argc == 2 && std::strcmp(argv[1], "--password-insegnante") == 0) {
        QCoreApplication app(argc, argv);
        return impostaPasswordInsegnante();
    }
    if (argc >= 2 && std::strcmp(argv[1], "--prepara-server") == 0) {
        QCoreApplication app(argc, argv);
        QTextStream uscita(stderr);
        return preparaServerDaRigaDiComando(
            app.arguments().mid(1),
            resolveServerSetting(qEnvironmentVariable("ZANTORIA_ARCHIVIO"),
                                 {QStringLiteral("/etc/zantoria/zantoria.conf")})
                .connection,
            uscita);
    }
    if (reportClasse)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (reportClasse) {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QTextStream errori(stderr);
        return reportClasseDaRigaDiComando(app.arguments(), SystemToday().date(), errori);
    }
    // The font list is the longest step before the first paint; it is read on the other core
    // while the translations load and the archive opens.
    const auto fonts = std::async(std::launch::async, [] { QFontDatabase::families(); });
    app.setApplicationName("zantoria");
    app.setApplicationDisplayName(programTitle());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Italian), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);
    useDesignFonts(app);

    MainWindow window;
    int code = 0;
    // A voice whose engine is still starting leaves its thread running, which may be using what
    // the window's and Qt's teardown frees: once the voice and everything of ours before it are
    // closed, the process ends there.
    const auto fine = qScopeGuard([&code] {
        if (VoceQt::motoreAbbandonato()) {
            std::fflush(nullptr);
            std::_Exit(code);
        }
    });
    // Nothing of the speech engine is loaded until a pupil wants read-aloud.
    VoceQt voce;
    WidgetDialogs dialogs(&window);
    SystemRandom random;
    SystemToday today;
    DataFolder data(DataFolder::locate(), dialogs);
    // The first screen's background decodes on the other core while the archive opens and the
    // screen is made.
    data.prefetch(QStringLiteral("sfondo-nome.jpg"));

    SqliteArchive archive(today);
    const QString localFolder = QDir::current().absoluteFilePath("perzantoria");
    const ArchiveFolder folder = archiveFolder(
        localFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    reportArchiveFolder(folder, localFolder, dialogs);
    // Where the teacher has defined classes, the class picked on this computer (else the
    // first) is open until a pupil picks another.
    const QString impostazioni =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const classi::Elenco elenco = classi::Elenco::in(folder.folder, impostazioni);
    const QString classe = elenco.scelta().isEmpty() ? elenco.classi().value(0) : elenco.scelta();
    const QString path =
        classi::archivioClasse(folder.folder, classi::annoScolastico(today.date()), classe);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!openArchive(archive, path, dialogs))
        return 1;
    const std::unique_ptr<ClassArchive> shared =
        startClassServer(archive, today, data.root(), dialogs);
    ReportingArchive reporting(shared ? static_cast<ResultsArchive&>(*shared) : archive, dialogs);

    Session session(reporting, archive, random, today, dialogs, data);
    session.cartellaArchivi = folder.folder;
    session.cartellaImpostazioni = impostazioni;
    session.classe = classe;
    if (shared) {
        session.classServer = shared->connection();
        session.ruoloServer = std::make_shared<RuoloInsegnanteServer>();
        session.ruoloServer->serveQuando([&shared] { return shared->throughFunctions(); });
        shared->setTeacherConnection([&session] {
            const QString suo = connessioneInsegnante(session);
            return suo == session.classServer ? QString() : suo;
        });
    }
    configuraRiservatezza(session.insegnante, session.classServer, session.ruoloServer);
    session.voce = &voce;
    Navigator navigator(window.stack(), [] { QCoreApplication::quit(); });
    navigator.onEnd([&archive] { archive.close(); });
    QObject::connect(&navigator, &Navigator::displayedChanged, &window, &MainWindow::follow);
    registerScreens(navigator, session);
    SorveglianzaInsegnante sorveglianza(navigator, session);

    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    navigator.show(ScreenId::Registrazione);
    navigator.prepareAhead();
    // Watching last, it is told of the paint first: what waits for the paint is not measured.
    if (firstPaintRequested())
        reportFirstPaint(navigator.screen(ScreenId::Registrazione));
    code = app.exec();
    archive.close();
    return code;
}
