// The archive fields of an exercise group, taken from the groups table, so that no exercise
// spells a field name of its own.
#pragma once

#include "archive/ResultsArchive.h"

#include <QString>

#include <string_view>

struct CampiGruppo {
    QString giusti;
    QString sbagli;
    QString percentuale;
    QString data;

    // The group's two counts and percentage, to record with its date field.
    QList<FieldValue> valori(int primo, int secondo, int percento) const {
        return {{giusti, primo}, {sbagli, secondo}, {percentuale, percento}};
    }
};

// The fields of the group with that prefix in GruppiEsercizi; a prefix the table lacks is a
// programming error.
CampiGruppo campiGruppo(std::string_view prefisso);
