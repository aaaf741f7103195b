// Classes and school years on this computer: the teacher's list of classes, the one a pupil
// picked here, and where each class of each year keeps its results. With no class defined the
// archive stays the one file it always was.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace classi {

// The school year a day belongs to, "2026-27": September starts a new one.
QString annoScolastico(QDate giorno);

// A class as the teacher wrote it, made upper case, or why it cannot be one.
struct NomeClasse {
    QString nome;
    QString errore; // Italian, for the teacher; empty when nome is good
    bool ok() const { return errore.isEmpty(); }
};
inline constexpr int LunghezzaMassima = 6;
NomeClasse validaClasse(const QString& scritto);

// The class server's schema of a class and year, e.g. zantoria_2026_27_2a; public without a
// class.
QString schemaServer(const QString& anno, const QString& classe);

// This computer's results archive of a class and year, in the folder that keeps the archive;
// the folder's own file when there is no class.
QString archivioClasse(const QString& cartella, const QString& anno, const QString& classe);
// The archive kept before classes were defined.
QString archivioSenzaClassi(const QString& cartella);
// Where that archive is kept once it has been moved into a class.
QString archivioPrimaDelleClassi(const QString& cartella);

// The folder of a class on a removable disk.
QString cartellaSuDisco(const QString& disco, const QString& classe);

// The teacher's classes, kept in the archive's folder (shared by the lab's computers when the
// folder is), and the class picked on this computer, kept in this computer's settings.
class Elenco {
public:
    Elenco(QString fileClassi, QString fileScelta);
    // Folder: the archive's; configFolder: this computer's settings.
    static Elenco in(const QString& cartella, const QString& cartellaImpostazioni);

    QStringList classi() const;
    bool vuoto() const { return classi().isEmpty(); }
    // Replaces the list: each name checked and made upper case, no repeats, in the teacher's
    // order. The first refusal, in Italian, when one is wrong; nothing is saved then.
    QString salva(const QStringList& scritte);

    // The class picked on this computer, when it is still in the list.
    QString scelta() const;
    QString ricorda(const QString& classe);

private:
    QString fileClassi_;
    QString fileScelta_;
};

// Moves the archive kept before classes into the named class's file: copied whole, every table
// checked row for row against the original, and only then the original renamed aside. The file
// is not open elsewhere in this program while it is moved. The refusal in Italian; empty when
// done.
QString portaNellaClasse(const QString& vecchio, const QString& nuovo, const QString& accanto);

// How many pupils an archive file holds; -1 when it cannot be read.
int alunniNelFile(const QString& path);

} // namespace classi
