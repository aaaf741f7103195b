/*
 * Loads the on-demand library, trying the install folder beside the program, then the program's
 * own folder, then the build folder, and returns the function table from its one exported entry.
 * onDemand() keeps the result in a function-local static, so the search runs once; a failure is
 * kept too, and every later call returns null.
 */
#include "app/OnDemand.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(logOnDemand, "zantoria.ondemand")

const OnDemand* open() {
    const QString name = QStringLiteral("libzantoria_ondemand.so");
    const QDir here(QCoreApplication::applicationDirPath());
    // Installed beside the program's other libraries, then the build's own folder.
    const QStringList places{here.filePath(QStringLiteral(ZANTORIA_ONDEMAND_INSTALLED)),
                             here.path(), QStringLiteral(ZANTORIA_ONDEMAND_BUILT)};
    for (const QString& place : places) {
        const QString path = QDir(place).filePath(name);
        if (!QFile::exists(path))
            continue;
        QLibrary library(path);
        // Never unloaded: its widgets live as long as the program.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        // resolve() loads the library; a file that exists but cannot be loaded or resolved is
        // logged, and the search moves on to the next folder.
        if (auto entry =
                reinterpret_cast<decltype(&zantoriaOnDemand)>(library.resolve("zantoriaOnDemand")))
            return entry();
        qCWarning(logOnDemand) << "cannot open" << path << library.errorString();
    }
    qCWarning(logOnDemand) << name << "not found in" << places;
    return nullptr;
}
} // namespace

const OnDemand* onDemand() {
    static const OnDemand* const functions = open();
    return functions;
}
