// "Rivedi gli errori": the items a pupil got wrong in a questionnaire, a drill or the statistics
// exercise, each with its right answer and the passage that answers it, a button that opens the
// lesson there, and "Ascolta".
#pragma once

#include "rules/ripasso/Rivedi.h"

#include <QDialog>

#include <memory>

class Lettura;
struct Session;

class RivediErrori : public QDialog {
    Q_OBJECT
public:
    RivediErrori(Session& session, QList<Errore> errori, QWidget* parent);
    ~RivediErrori() override;

    const QList<Errore>& errori() const { return errori_; }

signals:
    // The pupil asked for the lesson page or protagonist's text with the passage highlighted.
    void apriLezione(const PassaggioDiLezione& passaggio);

public slots:
    void ascolta();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    Session& session_;
    QList<Errore> errori_;
    std::unique_ptr<Lettura> lettura_;
    // Ascolta was pressed while the voice was still starting.
    bool inAttesa_ = false;
};
