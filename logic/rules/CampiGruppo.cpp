/*
 * Finds the group with the given prefix in GruppiEsercizi and joins that prefix to each of its
 * field suffixes; an unknown prefix stops the program.
 */
#include "rules/CampiGruppo.h"

#include "data/GruppiEsercizi.h"
#include "data/Testo.h"

CampiGruppo campiGruppo(std::string_view prefisso) {
    for (const GruppoEsercizi& g : GruppiEsercizi) {
        if (g.prefisso != prefisso)
            continue;
        const QString p = testo(g.prefisso);
        return {p + testo(g.giusti), p + testo(g.sbagli), p + QStringLiteral("%"),
                p + QStringLiteral("data")};
    }
    qFatal("no exercise group %.*s", int(prefisso.size()), prefisso.data());
}
