// The screens' store, pointed at the lab's archive once the world that owns the local file is
// made.
#pragma once

#include "archive/ResultsArchive.h"

struct ForwardArchive final : ResultsArchive {
    ResultsArchive* to = nullptr;
    Outcome createRow(const QString& nome, int indice) override {
        return to->createRow(nome, indice);
    }
    Outcome record(const QString& nome, const QList<FieldValue>& values,
                   const QStringList& dateFields) override {
        return to->record(nome, values, dateFields);
    }
    Read<QStringList> names() const override { return to->names(); }
    Read<std::optional<ArchiveRow>> row(const QString& nome) const override {
        return to->row(nome);
    }
    Read<QList<ArchiveRow>> rows() const override { return to->rows(); }
    QString location() const override { return to->location(); }
    Source source() const override { return to->source(); }
    QString takeNotice() override { return to->takeNotice(); }
};
