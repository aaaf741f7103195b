// libFuzzer entry for the RTF reader: every input is read into a document and laid out, the
// way the lesson view uses it. Built and run by run.sh, not by the normal build.
#include "rtf/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Damaged pictures make the image plugins complain on every run; the noise hides findings.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray rtf =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    RtfReader::read(rtf, &document, 1.5);
    document.setTextWidth(600);
    document.size();
    document.toPlainText();
    return 0;
}
