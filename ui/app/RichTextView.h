// A read-only view of a rich text read from RTF, its text scaled with the widget's font.
#pragma once

#include <QByteArray>
#include <QTextBrowser>

class RichTextView : public QTextBrowser {
    Q_OBJECT
public:
    explicit RichTextView(const QString& name, QWidget* parent = nullptr);

    void loadRtf(const QByteArray& rtf);
    // A left margin added to every paragraph of the whole text, kept across reloads.
    void setParagraphMarginTwips(int twips);
    int paragraphMarginTwips() const { return marginTwips_; }

    // Highlights where the passage stands in the text and brings it into view; false where it
    // does not stand.
    bool segnaPassaggio(const QString& passaggio);
    // The passage highlighted, empty when none is.
    QString passaggioSegnato() const;

    // The factor the text is drawn at: 1 when the widget's font is 12 pt at 96 dpi.
    double textScale() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void appendNote(const QString& note);
    void applyMargin();
    void applyFace();

    QByteArray rtf_;
    int marginTwips_ = 0;
    double builtScale_ = 0;
    QString builtFamily_;
};
