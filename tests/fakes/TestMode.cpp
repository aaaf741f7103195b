// Built into every test program: Qt's standard folders point at its test locations
// (~/.qttest), so that no test reads or writes the user's real data or settings.
#include <QStandardPaths>

namespace {
[[maybe_unused]] const bool testMode = [] {
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();
} // namespace
