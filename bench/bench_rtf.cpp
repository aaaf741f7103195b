// Hostile lesson texts: time and peak resident memory to read each into a document and lay it
// out at scale 2, the way the lesson view shows it. Each case runs in a child process so its
// peak memory is its own; a case that does not finish in time is reported as such.
#include "rtf/RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>

namespace {

constexpr int TimeLimitMs = 60000;

QByteArray pngHex(int side, QImage::Format format = QImage::Format_RGB32) {
    QImage image(side, side, format);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toHex();
}

QByteArray hostile(const QByteArray& name) {
    QByteArray body;
    if (name == "pictures") {
        // Ten large pictures, each shown 5 cm wide.
        const QByteArray hex = pngHex(4096);
        for (int i = 0; i < 10; ++i)
            body += "{\\pict\\pngblip\\picwgoal2835\\pichgoal2835 " + hex + "}\\par ";
    } else if (name == "deep pictures") {
        // Four 16-bit RGBA pictures: a small file, but each decodes to 128 MB.
        const QByteArray hex = pngHex(4096, QImage::Format_RGBA64);
        for (int i = 0; i < 4; ++i)
            body += "{\\pict\\pngblip\\picwgoal2835\\pichgoal2835 " + hex + "}\\par ";
    } else if (name == "font") {
        body = "\\fs3276 x";
        for (int i = 0; i < 3500; ++i)
            body += "\\line x";
    } else if (name == "spacing") {
        body = "\\sb31680 ";
        for (int i = 0; i < 4000; ++i)
            body += "x\\par ";
    } else if (name == "tabs") {
        body = "\\tx31680 x" + QByteArray("\\tab x").repeated(200000);
    } else if (name == "column") {
        body = "\\trowd\\cellx15\\cellx9000\\pard\\intbl " + QByteArray(400000, 'x') +
               "\\cell\\cell\\row";
    } else if (name == "paragraphs") {
        body = QByteArray(5 * 1024 * 1024 / 4, 'x').replace("x", "\\par");
    }
    return "{\\rtf1\\ansi " + body + "}";
}

// This process's own peak (getrusage would also count the parent's, from before the exec).
long peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Reads the file the parent wrote, so the child's peak memory is the reader's and the layout's.
int runCase(int argc, char* argv[], const QString& path) {
    QGuiApplication app(argc, argv);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray rtf = file.readAll();
    const long before = peakKb();
    QElapsedTimer timer;
    timer.start();
    QTextDocument document;
    const RtfReader::Outcome outcome = RtfReader::read(rtf, &document, 2.0);
    const qint64 readMs = timer.elapsed();
    document.setTextWidth(1200);
    const QSizeF size = document.size();
    std::printf("%.1f MB file, read %lld ms, laid out %lld ms, %.0f px tall, %d blocks, "
                "peak memory %.0f MB (%.0f MB before reading); %s, %d pictures left out\n",
                rtf.size() / 1048576.0, readMs, timer.elapsed() - readMs, size.height(),
                document.blockCount(), peakKb() / 1024.0, before / 1024.0,
                outcome.complete ? "whole" : "cut", int(outcome.picturesLeftOut.size()));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2 && qstrcmp(argv[1], "--case") == 0)
        return runCase(argc, argv, QString::fromLocal8Bit(argv[2]));
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const char* cases[][2] = {
        {"pictures", "ten 4096x4096 PNGs shown 5 cm wide"},
        {"deep pictures", "four 16-bit RGBA 4096x4096 PNGs shown 5 cm wide"},
        {"font", "\\fs3276 with 3,500 \\line"},
        {"spacing", "\\sb31680 with 4,000 paragraphs"},
        {"paragraphs", "5 MB of \\par"},
        {"tabs", "200,000 tabs to a stop past the line's end"},
        {"column", "400,000 letters in a table column 1 pt wide"},
    };
    for (const auto& c : cases) {
        QFile file(dir.filePath(c[0]));
        if (!file.open(QIODevice::WriteOnly) || file.write(hostile(c[0])) < 0)
            return 1;
        file.close();
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--case", file.fileName()});
        QString result;
        if (child.waitForFinished(TimeLimitMs) && child.exitCode() == 0) {
            result = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        } else {
            child.kill();
            child.waitForFinished();
            result = QStringLiteral("not done in %1 s").arg(TimeLimitMs / 1000);
        }
        std::printf("hostile lesson text: %s\t%s\t\tbounded\t\n", c[1], qPrintable(result));
    }
    return 0;
}
