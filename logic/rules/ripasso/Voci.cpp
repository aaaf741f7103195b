/*
 * Builds item ids as a one-letter prefix, the source's name where it has one and a 1-based number,
 * joined by dots, plus the fixed names of the drills' answer codes; tutte walks every data source
 * to list all ids.
 */
#include "rules/ripasso/Voci.h"

#include "data/BancaDomande.h"
#include "data/Mestieri.h"
#include "data/Protagonisti.h"
#include "data/TabelleStatistiche.h"

namespace {
QString ascii(std::string_view s) {
    // The size is passed because a string_view need not end in a null; Latin-1 turns each byte
    // into one character.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
} // namespace

namespace voci {

QString questionario(std::string_view nome, int numero) {
    return QStringLiteral("q.%1.%2").arg(ascii(nome)).arg(numero);
}

QString statistica(std::string_view procedura, int numero) {
    return QStringLiteral("s.%1.%2").arg(ascii(procedura)).arg(numero);
}

QString classificazione(int numero) {
    return QStringLiteral("c.%1").arg(numero);
}

QString protagonisti(int numero) {
    return QStringLiteral("p.%1").arg(numero);
}

const QStringList& nomiSettori() {
    static const QStringList nomi{QStringLiteral("settore primario"),
                                  QStringLiteral("settore secondario"),
                                  QStringLiteral("settore terziario")};
    return nomi;
}

const QStringList& nomiProtagonisti() {
    // A stored code k names entry k − 1, so the order here is part of the meaning of saved
    // answers.
    static const QStringList nomi{QStringLiteral("Consumatore"),
                                  QStringLiteral("Dipendente"),
                                  QStringLiteral("Finanza"),
                                  QStringLiteral("Imprenditore"),
                                  QStringLiteral("Macchinario ed altro"),
                                  QStringLiteral("Mercato"),
                                  QStringLiteral("Nuova merce, Servizio prestato"),
                                  QStringLiteral("Stato")};
    return nomi;
}

QStringList tutte() {
    // Questionnaires, then tables, then the classification game, then the protagonists.
    QStringList ids;
    for (const Questionario& q : BancaDomande)
        for (int n = 1; n <= int(q.affermazioni.size()); ++n)
            ids << questionario(q.nome, n);
    // ::statistica names the data namespace, not the function voci::statistica declared in this
    // one.
    for (const ::statistica::Tabella& t : ::statistica::Tabelle)
        for (int n = 1; n <= t.totDomande; ++n)
            ids << statistica(t.procedura, n);
    for (int n = 1; n <= Mestieri::Conteggio; ++n)
        ids << classificazione(n);
    for (int n = 1; n <= int(Affermazioni.size()); ++n)
        ids << protagonisti(n);
    return ids;
}

} // namespace voci
