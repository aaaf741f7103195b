#include "app/RichTextView.h"

#include "rtf/RtfReader.h"

#include <QEvent>
#include <QFontInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace {

QString pictureName(const RtfReader::LeftOutPicture& picture) {
    if (!picture.size.isValid())
        return QString::number(picture.number);
    return QStringLiteral("%1 (%2 × %3 pixel)")
        .arg(picture.number)
        .arg(picture.size.width())
        .arg(picture.size.height());
}

// Every picture left out, by its place in the text and its size, so the teacher knows which.
QString picturesNote(const QList<RtfReader::LeftOutPicture>& pictures) {
    if (pictures.size() == 1)
        return QStringLiteral("(L'immagine %1 del testo è stata tralasciata perché troppo grande.)")
            .arg(pictureName(pictures.first()));
    constexpr qsizetype named = 8;
    QStringList names;
    for (qsizetype i = 0; i < std::min(named, pictures.size()); ++i)
        names << pictureName(pictures[i]);
    const QString last = pictures.size() > named
                             ? QStringLiteral("altre %1").arg(pictures.size() - named)
                             : names.takeLast();
    return QStringLiteral("(Le immagini %1 e %2 del testo sono state tralasciate perché troppo "
                          "grandi.)")
        .arg(names.join(QStringLiteral(", ")), last);
}

// What the reader left out or read in a way of its own, in the order a reader meets it.
QStringList notes(const RtfReader::Outcome& outcome) {
    QStringList notes;
    if (!outcome.picturesLeftOut.isEmpty())
        notes << picturesNote(outcome.picturesLeftOut);
    if (outcome.deepGroupsLeftOut == 1)
        notes << QStringLiteral("(Una parte del testo è stata tralasciata perché racchiusa in "
                                "troppe parentesi una dentro l'altra.)");
    else if (outcome.deepGroupsLeftOut > 1)
        notes << QStringLiteral("(%1 parti del testo sono state tralasciate perché racchiuse in "
                                "troppe parentesi una dentro l'altra.)")
                     .arg(outcome.deepGroupsLeftOut);
    if (outcome.keptAfterExtraBrace)
        notes << QStringLiteral("(Nel file c'è una parentesi graffa chiusa di troppo: il testo "
                                "che la segue è mostrato lo stesso.)");
    if (outcome.textAfterEnd)
        notes << QStringLiteral("(Il testo scritto nel file dopo la sua fine è stato "
                                "tralasciato.)");
    if (!outcome.complete)
        notes << QStringLiteral("(Il resto del testo è stato tralasciato perché troppo lungo.)");
    return notes;
}

} // namespace

RichTextView::RichTextView(const QString& name, QWidget* parent)
    : QTextBrowser(parent) {
    setObjectName(name);
    setReadOnly(true);
    // Links stay text: following one would replace the lesson with the link's target.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

double RichTextView::textScale() const {
    const int pixels = font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
    return pixels / 16.0;
}

void RichTextView::loadRtf(const QByteArray& rtf) {
    rtf_ = rtf;
    rebuild();
    verticalScrollBar()->setValue(0);
}

void RichTextView::setParagraphMarginTwips(int twips) {
    if (twips == marginTwips_)
        return;
    marginTwips_ = twips;
    rebuild();
}

void RichTextView::rebuild() {
    const int scroll = verticalScrollBar()->value();
    const int range = verticalScrollBar()->maximum();
    builtScale_ = textScale();
    builtFamily_ = font().family();
    document()->setDefaultFont(font());
    const RtfReader::Outcome outcome = RtfReader::read(rtf_, document(), builtScale_);
    for (const QString& note : notes(outcome))
        appendNote(note);
    applyMargin();
    applyFace();
    // The view's own cursor rode along with the inserted text to its end; a reader starts at
    // the top, not wherever that cursor would drag the view.
    setTextCursor(QTextCursor(document()));
    // Keep the reader's place in the text when the text is scaled.
    if (range > 0)
        verticalScrollBar()->setValue(scroll * verticalScrollBar()->maximum() / range);
}

// A line of the program's own after the text, in the view's font, so it reads as a remark.
void RichTextView::appendNote(const QString& note) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontItalic(true);
    format.setProperty(QTextFormat::FontPixelSize, QFontInfo(font()).pixelSize());
    cursor.insertBlock(QTextBlockFormat(), format);
    cursor.insertText(note, format);
}

void RichTextView::applyMargin() {
    if (marginTwips_ == 0)
        return;
    const double margin = marginTwips_ / 15.0 * builtScale_;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        if (cursor.currentTable())
            continue; // the table moves as a whole below
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() + margin);
        cursor.setBlockFormat(format);
    }
    for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
        QTextFrameFormat format = frame->frameFormat();
        format.setLeftMargin(format.leftMargin() + margin);
        frame->setFrameFormat(format);
    }
    cursor.endEditBlock();
}

void RichTextView::applyFace() {
    // A face chosen for the reader (not the layout's own) replaces the text's faces; sizes,
    // weights and colours stay.
    if (builtFamily_ == QLatin1String("Liberation Sans"))
        return;
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamilies(QStringList{builtFamily_});
    cursor.mergeCharFormat(format);
}

void RichTextView::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::FontChange && !rtf_.isEmpty() &&
        (textScale() != builtScale_ || font().family() != builtFamily_))
        rebuild();
}

bool RichTextView::segnaPassaggio(const QString& passaggio) {
    const QTextCursor found = document()->find(passaggio);
    if (found.isNull())
        return false;
    QTextEdit::ExtraSelection s;
    s.cursor = found;
    s.format.setBackground(QColor(255, 240, 120));
    setExtraSelections({s});
    QTextCursor at(found);
    at.clearSelection();
    setTextCursor(at);
    ensureCursorVisible();
    return true;
}

QString RichTextView::passaggioSegnato() const {
    const auto selections = extraSelections();
    return selections.isEmpty() ? QString() : selections.first().cursor.selectedText();
}
