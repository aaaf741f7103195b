#include "screens/Handover.h"

#include "app/Navigator.h"
#include "app/Screen.h"
#include "app/Session.h"
#include "screens/FRisultati/FRisultati.h"

#include <QStringList>

bool isLessonTag(const QString& tag) {
    static const QStringList tags{"Lavoro",       "Settori1",     "Settori2",     "Settori3",
                                  "Settori4",     "Storia1",      "Produttività", "Benessere",
                                  "Indicatori",   "Agricoltura1", "Agricoltura2", "Agricoltura3",
                                  "Agricoltura4", "Industria1",   "Industria2",   "Industria3",
                                  "Servizi1",     "Bilance",      "Sommersa"};
    return tags.contains(tag);
}

bool mostraLezione(Navigator& navigator, const QString& tag) {
    if (!isLessonTag(tag) || !navigator.isRegistered("FLezioni"))
        return false;
    Screen* lezioni = navigator.screen("FLezioni");
    QMetaObject::invokeMethod(lezioni, "mostraPagina", Q_ARG(QString, tag));
    navigator.show("FLezioni");
    return true;
}

bool apriRisultati(Navigator& navigator, Session& session, const QString& fromTag) {
    if (!navigator.isRegistered("FRisultati"))
        return false;
    session.FormProvenienza = fromTag;
    navigator.screen<FRisultati>("FRisultati")->CMDAGGIORNA_Click();
    navigator.show("FRisultati");
    return true;
}
