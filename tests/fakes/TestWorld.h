#pragma once

#include "app/ArchiveReports.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Screen.h"
#include "app/Session.h"
#include "fakes/FixedToday.h"
#include "fakes/RecordingDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "screens/Screens.h"

#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A whole program for a test: a temporary archive, scripted randomness, a fixed date,
// recorded dialogs, the real data folder of the repository and every screen registered.
// End only records that it happened. A test may put a store of its own between the screens and
// the temporary archive.
struct TestWorld {
    explicit TestWorld(const QString& dataRoot = QStringLiteral(ZANTORIA_SOURCE_DIR "/perzantoria"),
                       ResultsArchive* store = nullptr)
        : data(dataRoot, dialogs)
        , archive(today)
        , reporting(store ? *store : archive, dialogs)
        , session(reporting, archive, random, today, dialogs, data)
        , stack(std::make_unique<QStackedWidget>())
        , navigator(stack.get(), [] {}) {
        stack->resize(800, 600);
        archivePath = dir.filePath("dbzantoria.sqlite");
        if (archive.open(archivePath) != SqliteArchive::OpenError::None)
            qFatal("cannot open the test archive");
        navigator.onEnd([this] { archive.close(); });
        registerScreens(navigator, session);
    }

    // Shows a screen as the program would and returns it, laid out at the window's size.
    template <class T = Screen> T* show(ScreenId id) {
        navigator.show(id);
        auto* s = navigator.screen<T>(id);
        stack->show();
        return s;
    }

    template <class T> T* find(ScreenId screen, const QString& control) {
        Screen* s = navigator.screen(screen);
        return s ? s->findChild<T*>(control) : nullptr;
    }

    QString displayedName() const {
        Screen* s = navigator.displayed();
        return s ? s->objectName() : QString();
    }

    QTemporaryDir dir;
    QString archivePath;
    FixedToday today;
    ScriptedRandom random;
    RecordingDialogs dialogs;
    DataFolder data;
    // The store itself, and the archive the screens use, which reports refusals to dialogs.
    SqliteArchive archive;
    ReportingArchive reporting;
    Session session;
    std::unique_ptr<QStackedWidget> stack;
    Navigator navigator;
};
