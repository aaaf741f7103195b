#include "archive/Export.h"

#include "archive/Classi.h"
#include "archive/ExportRun.h"

Export::Export(const QString& archivePath)
    : archivePath_(archivePath) {}

Export::Outcome Export::run(const QString& folder) {
    Outcome out = Run(*this, classi::cartellaSuDisco(folder, classe_)).go();
    // A request that came before the export began still counts; one after it ended does not.
    cancel_ = false;
    return out;
}
