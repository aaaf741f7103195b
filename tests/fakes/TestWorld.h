#pragma once

#include "app/ArchiveReports.h"
#include "app/DataFolder.h"
#include "app/Navigator.h"
#include "app/Provenienza.h"
#include "app/Screen.h"
#include "app/Session.h"
#include "data/PagineLezione.h"
#include "fakes/FixedToday.h"
#include "fakes/RecordingDialogs.h"
#include "fakes/ScriptedRandom.h"
#include "screens/Screens.h"

#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(ScreenId)
Q_DECLARE_METATYPE(Provenienza)

// The number of the lesson page with that tag, as the lessons count them (1 to 19); 0 for none.
inline int numeroPagina(const QString& tag) {
    for (std::size_t i = 0; i < PagineLezione.size(); ++i)
        if (QString::fromUtf8(PagineLezione[i].tag.data(),
                              qsizetype(PagineLezione[i].tag.size())) == tag)
            return int(i) + 1;
    return 0;
}
inline Provenienza lezione(const QString& tag) {
    return Provenienza::pagina(numeroPagina(tag));
}
inline Provenienza da(ScreenId screen) {
    return Provenienza::schermata(screen);
}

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

    std::optional<ScreenId> displayed() const { return navigator.displayedId(); }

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
