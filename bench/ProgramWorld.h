// The whole program inside a benchmark's process: the real screens and data folder, the
// system's randomness and date, a temporary archive; messages go to standard error.
#pragma once

#include "app/ArchiveReports.h"
#include "app/DataFolder.h"
#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "app/Services.h"
#include "app/Session.h"
#include "archive/SqliteArchive.h"
#include "screens/Screens.h"

#include <QTemporaryDir>

struct ProgramWorld {
    explicit ProgramWorld(MainWindow& window)
        : data(ZANTORIA_SOURCE_DIR "/perzantoria", dialogs)
        , archive(today)
        , reporting(archive, dialogs)
        , session(reporting, archive, random, today, dialogs, data)
        , navigator(window.stack(), [] {}) {
        opened = archive.open(dir.filePath("dbzantoria.sqlite")) == SqliteArchive::OpenError::None;
        QObject::connect(&navigator, &Navigator::displayedChanged, &window, &MainWindow::follow);
        registerScreens(navigator, session);
    }

    StderrDialogs dialogs;
    SystemRandom random;
    SystemToday today;
    DataFolder data;
    QTemporaryDir dir;
    SqliteArchive archive;
    bool opened = false;
    ReportingArchive reporting;
    Session session;
    Navigator navigator;
};
