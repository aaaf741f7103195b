// The school's data duties on this computer: what the archive folder keeps of the pupils, year by
// year and class by class, and the close of a school year (a complete copy for the school, then
// the year's files gone from here).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace dati_conservati {

// What one archive file keeps, row by row.
struct Conteggi {
    qint64 alunni = 0;
    qint64 risultati = 0; // exercises with a result: the dated groups of every pupil's row
    qint64 risposte = 0;
    qint64 tentativi = 0;
    qint64 daInviare = 0;    // pupils whose row the class server has not had yet
    qint64 messiDaParte = 0; // pupils whose row the class server refused
    qint64 preferenze = 0;   // a pupil's choices and extra-time marks
    bool operator==(const Conteggi&) const = default;
};

// One archive file in the archive folder; anno and classe are empty but for a class's.
struct Archivio {
    enum class Tipo { SenzaClassi, PrimaDelleClassi, Classe };
    Tipo tipo = Tipo::Classe;
    QString anno;
    QString classe;
    QString file;
    std::optional<Conteggi> conteggi; // nothing when the file cannot be read
};

std::optional<Conteggi> contaFile(const QString& path);

// Every archive file the folder keeps: without classes first, then year by year and class by
// class in order.
QList<Archivio> archivi(const QString& cartella);
// The school years that have a class's file in the folder, oldest first.
QStringList anni(const QString& cartella);

// What a teacher or the school's data-protection officer reads: per class and year the counts,
// where the files are, and whether a class server keeps them too (server: its connection
// string, empty without one; its password is never shown).
QString riepilogo(const QString& cartella, const QString& cartellaImpostazioni,
                  const QString& server);

struct Chiusura {
    QString errore;        // Italian; empty when the year was copied and cleared
    QString copia;         // the folder written for the school
    QStringList classi;    // the classes copied
    qint64 alunni = 0;     // pupils in the copy
    QString nonCancellato; // a file copied but left here, when removing it failed
    bool ok() const { return errore.isEmpty(); }
};

// Copies every class file of the year into <destinazione>/zantoria-<anno>/<classe>/, each a
// results archive the class view opens, checks every table of every copy row for row, and only
// then removes the year's files from the folder. Nothing is removed when a copy fails, and what
// was written of the copy is taken away. No file of the year may be open meanwhile.
Chiusura chiudiAnno(const QString& cartella, const QString& anno, const QString& destinazione);

} // namespace dati_conservati
