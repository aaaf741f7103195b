/*
 * Reads a byte array into a QTextDocument, replacing what the document held. The two-argument form
 * reads at scale 1. The three-argument form turns undo off, clears the document and sets its
 * default tab stop. Bytes that begin with an RTF header go through the tokenizer into the document
 * builder, and the builder's findings are copied into the Outcome; any other bytes are shown as
 * plain text. A warning is logged whenever the outcome is not whole.
 */
#include "rtf/RtfReader.h"

#include "rtf/RtfBuilder.h"
#include "rtf/RtfLimits.h"
#include "rtf/RtfLog.h"
#include "rtf/RtfProperties.h"
#include "rtf/RtfTokenizer.h"

#include <QStringDecoder>
#include <QTextDocument>

#include <algorithm>

RtfReader::Outcome RtfReader::read(const QByteArray& rtf, QTextDocument* document) {
    return read(rtf, document, 1.0);
}

RtfReader::Outcome RtfReader::read(const QByteArray& rtf, QTextDocument* document, double scale) {
    Outcome outcome;
    if (!document)
        return outcome;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextOption option = document->defaultTextOption();
    // 720 twips at 15 twips per pixel gives a 48 pixel tab stop at scale 1. A scale outside (0,
    // 100) falls back to 1 here only; the builder still gets the scale as passed.
    option.setTabStopDistance(rtf::pixels(720, scale > 0 && scale < 100 ? scale : 1.0));
    document->setDefaultTextOption(option);

    // Only the first 64 bytes, trimmed of whitespace, are checked, so leading blank lines are
    // accepted and so is a UTF-8 byte order mark just before "{\rtf".
    const QByteArray head = rtf.left(64).trimmed();
    const bool isRtf = head.startsWith("{\\rtf") || head.startsWith("\xEF\xBB\xBF{\\rtf");
    const qsizetype size = std::min(rtf.size(), rtf::MaxInputBytes);
    if (isRtf) {
        rtf::Tokenizer tokens(std::string_view(rtf.constData(), size_t(size)));
        rtf::DocumentBuilder builder(document, scale);
        builder.build(tokens);
        // Complete means the builder never filled up and either the root group closed or no input
        // was cut at MaxInputBytes. Input that was cut but closed its root group before the cut
        // still counts as complete.
        outcome.complete = !builder.full() && (builder.rootClosed() || size == rtf.size());
        outcome.picturesLeftOut = builder.picturesLeftOut();
        outcome.deepGroupsLeftOut = builder.deepGroupsLeftOut();
        outcome.keptAfterExtraBrace = builder.keptAfterExtraBrace();
        outcome.textAfterEnd = builder.textAfterEnd();
    } else {
        // Not RTF at all: show it as the plain text it probably is.
        const QByteArray kept = rtf.left(rtf::MaxPlainTextBytes);
        auto decoder = QStringDecoder(QStringDecoder::Utf8);
        QString text = decoder.decode(kept);
        // Bytes that are not valid UTF-8 are read as Latin-1 instead, where every byte maps to one
        // character.
        if (decoder.hasError())
            text = QString::fromLatin1(kept);
        document->setPlainText(text);
        // Complete only when nothing was dropped at MaxPlainTextBytes.
        outcome.complete = kept.size() == rtf.size();
    }
    document->setUndoRedoEnabled(undo);
    if (!outcome.whole())
        qCWarning(logRtf) << "text shown in part:" << (isRtf ? "RTF" : "not RTF") << rtf.size()
                          << "bytes," << outcome.picturesLeftOut.size() << "pictures and"
                          << outcome.deepGroupsLeftOut << "deep groups left out; extra brace"
                          << outcome.keptAfterExtraBrace << "text after the end"
                          << outcome.textAfterEnd;
    return outcome;
}
