/*
 * Finds every results file in the archive folder: the one kept without classes, those set aside
 * when classes came, and one per class under each year folder. It counts each file's rows through
 * a ConnessioneFile of its own and turns the counts into riepilogo's Italian summary. chiudiAnno
 * copies every class file of a year with VACUUM INTO and compares each table's row count between
 * original and copy. Only after every copy has passed does it delete the originals and their side
 * files. A failure before that removes the partial copy folder and leaves the archive untouched.
 */
#include "archive/DatiConservati.h"

#include "archive/Classi.h"
#include "archive/ConnessioneFile.h"
#include "archive/ResultsArchive.h"
#include "archive/Risposte.h"
#include "archive/ServerConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace dati_conservati {

namespace {

// The database file itself and SQLite's rollback-journal and write-ahead-log side files, each
// removed once a year has been copied.
const QStringList Accanto{QString(), QStringLiteral("-journal"), QStringLiteral("-wal"),
                          QStringLiteral("-shm")};

bool annoScolastico(const QString& nome) {
    // Only folders named like 2026-27 count as years; the pattern checks the shape, not that the
    // second number follows the first.
    static const QRegularExpression forma(QStringLiteral("^\\d{4}-\\d{2}$"));
    return forma.match(nome).hasMatch();
}

QStringList sottocartelle(const QString& cartella) {
    // Sorted by name, which for yyyy-yy folders also puts the oldest year first.
    return QDir(cartella).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The classes of a year that have their archive file, in order.
QStringList classiDellAnno(const QString& cartella, const QString& anno) {
    // A subfolder without its archive file is skipped, so stray folders never appear as classes.
    QStringList trovate;
    for (const QString& classe : sottocartelle(QDir(cartella).filePath(anno)))
        if (QFileInfo(classi::archivioClasse(cartella, anno, classe)).isFile())
            trovate << classe;
    return trovate;
}

std::optional<qint64> conta(const ConnessioneFile& c, const QString& sql) {
    QSqlQuery q(c.db());
    // A failing statement and an empty result both give nothing, so callers treat the file as
    // unreadable.
    if (!q.exec(sql) || !q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

QString risultatiSql() {
    // count(column) skips NULLs, so this sums, over every field whose name ends in data, the
    // pupils with a value there. Three pupils with two dated groups each give 6.
    QStringList datati;
    for (const QString& campo : ResultsArchive::fieldNames())
        if (campo.endsWith(QLatin1String("data")))
            datati << QStringLiteral("count(\"%1\")").arg(campo);
    return QStringLiteral("SELECT %1 FROM tabzantoria").arg(datati.join(QStringLiteral(" + ")));
}

QString nativo(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString righe(qint64 n, const char* una, const char* tante) {
    // The singular text is used for exactly one; any other number fills %1, so zero reads as 0
    // alunni.
    return n == 1 ? QString::fromUtf8(una) : QString::fromUtf8(tante).arg(n);
}

QString descriviConteggi(const std::optional<Conteggi>& c) {
    // No counts means contaFile could not open or read the file.
    if (!c)
        return QStringLiteral("il file non si legge (danneggiato o in uso da un altro programma)");
    return QStringList{
        righe(c->alunni, "1 alunno", "%1 alunni"),
        righe(c->risultati, "1 risultato di esercizio", "%1 risultati di esercizi"),
        righe(c->risposte, "1 risposta", "%1 risposte"),
        righe(c->tentativi, "1 tentativo", "%1 tentativi"),
        righe(c->daInviare, "1 alunno in coda per il server", "%1 alunni in coda per il server"),
        righe(c->messiDaParte, "1 alunno messo da parte dal server",
              "%1 alunni messi da parte dal server"),
        righe(c->preferenze, "1 riga di preferenze", "%1 righe di preferenze"),
    }
        .join(QStringLiteral(", "));
}

// The folder for the school's copy: a new one, numbered when the name is taken.
QString cartellaNuova(const QString& destinazione, const QString& anno) {
    const QString base = QDir(destinazione).filePath(QStringLiteral("zantoria-") + anno);
    QString scelta = base;
    // Tries zantoria-2026-27, then zantoria-2026-27-2, -3 and so on until the name is free; an
    // existing file of that name also counts as taken.
    for (int n = 2; QFileInfo::exists(scelta); ++n)
        scelta = base + QStringLiteral("-%1").arg(n);
    return scelta;
}

// Copies one class's file and checks the copy table by table; the refusal, empty when done.
QString copiaVerificata(const QString& file, const QString& copia, qint64& alunni) {
    // The class subfolder of the copy is made first, since VACUUM INTO creates no folders.
    if (!QDir().mkpath(QFileInfo(copia).absolutePath()))
        return QStringLiteral("non riesco a creare la cartella %1")
            .arg(nativo(QFileInfo(copia).absolutePath()));
    const ConnessioneFile origine(file, false);
    if (!origine.aperta())
        return QStringLiteral("il file %1 non si apre").arg(nativo(file));
    {
        // One consistent copy, also of what a write-ahead log still holds.
        QSqlQuery copiaIntera(origine.db());
        // The target path is bound as a parameter, so quotes in it need no escaping; SQLite fails
        // VACUUM INTO when the target exists and is not empty.
        copiaIntera.prepare(QStringLiteral("VACUUM INTO ?"));
        copiaIntera.addBindValue(copia);
        if (!copiaIntera.exec())
            return QStringLiteral("la copia di %1 non riesce: %2")
                .arg(nativo(file), copiaIntera.lastError().text());
    }
    const ConnessioneFile copiato(copia, false);
    // The school may open the copy from a network folder: the rollback journal works there.
    QSqlQuery giornale(copiato.db());
    if (!copiato.aperta() || !giornale.exec(QStringLiteral("PRAGMA journal_mode = DELETE")))
        return QStringLiteral("la copia %1 non si apre").arg(nativo(copia));
    const auto prima = origine.conteggi();
    const auto dopo = copiato.conteggi();
    // Both lists are in name order, so equality means the same tables with the same row counts; a
    // count that fails on either side also refuses the copy.
    if (!prima || !dopo || *prima != *dopo)
        return QStringLiteral("la copia di %1 non ha tutte le righe").arg(nativo(file));
    // Pupils are the rows of tabzantoria, added to the caller's running total across all classes.
    for (const auto& [tabella, n] : *dopo)
        if (tabella == QLatin1String("tabzantoria"))
            alunni += n;
    return {};
}

} // namespace

std::optional<Conteggi> contaFile(const QString& path) {
    // Not read-only: a file left in write-ahead mode can then be read without its side files.
    const ConnessioneFile c(path, false);
    if (!c.aperta())
        return std::nullopt;
    const auto tabelle = c.conteggi();
    if (!tabelle)
        return std::nullopt;
    QHash<QString, qint64> per;
    for (const auto& [tabella, n] : *tabelle)
        per.insert(tabella, n);
    // A file without tabzantoria is not taken for a results archive and gives nothing, even though
    // it reads.
    if (!per.contains(QStringLiteral("tabzantoria")))
        return std::nullopt;
    const std::optional<qint64> risultati = conta(c, risultatiSql());
    if (!risultati)
        return std::nullopt;
    Conteggi out;
    out.alunni = per.value(QStringLiteral("tabzantoria"));
    out.risultati = *risultati;
    // A table the file lacks counts as 0, the default of QHash::value.
    out.risposte = per.value(QString::fromLatin1(ArchivioRisposte::TabellaRisposte));
    out.tentativi = per.value(QString::fromLatin1(ArchivioRisposte::TabellaTentativi));
    out.daInviare = per.value(QStringLiteral("zantoria_da_inviare"));
    out.messiDaParte = per.value(QStringLiteral("zantoria_messi_da_parte"));
    out.preferenze = per.value(QStringLiteral("preferenze_alunni")) +
                     per.value(QStringLiteral("tempo_risultati"));
    return out;
}

QList<Archivio> archivi(const QString& cartella) {
    QList<Archivio> trovati;
    // An empty path gives no archives instead of searching the working directory, which QDir would
    // take it for.
    if (cartella.isEmpty())
        return trovati;
    if (const QString senza = classi::archivioSenzaClassi(cartella); QFileInfo(senza).isFile())
        trovati << Archivio{Archivio::Tipo::SenzaClassi, {}, {}, senza, contaFile(senza)};
    // Each file set aside when classes came, numbered when there were more.
    const QString daParte = QFileInfo(classi::archivioPrimaDelleClassi(cartella)).fileName();
    // chopped(7) removes the last seven characters, the length of .sqlite, and the wildcard then
    // matches that stem followed by anything before .sqlite.
    for (const QString& nome : QDir(cartella).entryList(
             {daParte.chopped(7) + QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name)) {
        const QString file = QDir(cartella).filePath(nome);
        trovati << Archivio{Archivio::Tipo::PrimaDelleClassi, {}, {}, file, contaFile(file)};
    }
    // Years come from anni, so only year folders holding at least one class file are walked.
    for (const QString& anno : anni(cartella))
        for (const QString& classe : classiDellAnno(cartella, anno)) {
            const QString file = classi::archivioClasse(cartella, anno, classe);
            trovati << Archivio{Archivio::Tipo::Classe, anno, classe, file, contaFile(file)};
        }
    return trovati;
}

QStringList anni(const QString& cartella) {
    QStringList trovati;
    if (cartella.isEmpty())
        return trovati;
    for (const QString& nome : sottocartelle(cartella))
        if (annoScolastico(nome) && !classiDellAnno(cartella, nome).isEmpty())
            trovati << nome;
    return trovati;
}

QString riepilogo(const QString& cartella, const QString& cartellaImpostazioni,
                  const QString& server) {
    QStringList testo;
    testo
        << QStringLiteral("I risultati degli alunni sono nella cartella %1.").arg(nativo(cartella));
    const QList<Archivio> trovati = archivi(cartella);
    if (trovati.isEmpty())
        testo << QStringLiteral("Su questo computer non c'è ancora nessun risultato.");
    // anno holds the last year printed, so each year heading appears once, before its classes,
    // which archivi returns grouped by year.
    QString anno;
    for (const Archivio& a : trovati) {
        QString chi;
        if (a.tipo == Archivio::Tipo::SenzaClassi)
            chi = QStringLiteral("Senza classe");
        else if (a.tipo == Archivio::Tipo::PrimaDelleClassi)
            chi = QStringLiteral("Archivio di prima delle classi");
        else {
            if (a.anno != anno)
                testo << QString() << QStringLiteral("Anno scolastico %1").arg(a.anno);
            anno = a.anno;
            chi = QStringLiteral("  Classe %1").arg(a.classe);
        }
        testo << QStringLiteral("%1: %2.").arg(chi, descriviConteggi(a.conteggi))
              << QStringLiteral("    file %1").arg(nativo(a.file));
    }
    testo << QString();
    if (!cartellaImpostazioni.isEmpty())
        testo << QStringLiteral("Questo computer ricorda anche la classe scelta, nella cartella "
                                "%1 (nessun nome di alunno).")
                     .arg(nativo(cartellaImpostazioni));
    testo << (server.isEmpty()
                  ? QStringLiteral("Server della classe: nessuno. I risultati sono solo su "
                                   "questo computer.")
                  : QStringLiteral("Server della classe: %1. I risultati sono anche lì, finché "
                                   "l'insegnante non li cancella.")
                        .arg(describeConnection(server)));
    return testo.join('\n');
}

Chiusura chiudiAnno(const QString& cartella, const QString& anno, const QString& destinazione) {
    Chiusura esito;
    const QStringList classi = classiDellAnno(cartella, anno);
    // The empty-folder test is needed because classiDellAnno would otherwise look for the year
    // relative to the working directory.
    if (cartella.isEmpty() || !annoScolastico(anno) || classi.isEmpty()) {
        esito.errore =
            QStringLiteral("Su questo computer non ci sono dati dell'anno scolastico %1.")
                .arg(anno);
        return esito;
    }
    // A copy inside the archive folder would go with what it copies, or stay where pupils are.
    const QString dentro = QDir(cartella).canonicalPath() + '/';
    // Canonical paths resolve links and .., and the trailing slash keeps a sibling folder such as
    // /dati2 from matching /dati.
    if ((QDir(destinazione).canonicalPath() + '/').startsWith(dentro)) {
        esito.errore = QStringLiteral("L'anno scolastico %1 non è stato chiuso: scegli una "
                                      "cartella fuori da %2, dove il programma tiene i risultati. "
                                      "Nessun dato è stato cancellato.")
                           .arg(anno, nativo(cartella));
        return esito;
    }
    const QString radice = cartellaNuova(destinazione, anno);
    // Every call comes before any original is deleted, so removing radice takes away only copies
    // made by this close.
    const auto rifiuto = [&](const QString& perche) {
        // What was written of the copy goes: the school keeps only a complete one.
        QDir(radice).removeRecursively();
        esito.errore = QStringLiteral("L'anno scolastico %1 non è stato chiuso (%2): nessun dato "
                                      "è stato cancellato.")
                           .arg(anno, perche);
        return esito;
    };
    if (!QDir().mkpath(radice))
        return rifiuto(QStringLiteral("non riesco a creare la cartella %1").arg(nativo(radice)));
    // Each class is copied and verified before anything is deleted; the first failure stops the
    // loop and discards every copy made so far.
    for (const QString& classe : classi) {
        const QString perche = copiaVerificata(
            classi::archivioClasse(cartella, anno, classe),
            QDir(radice).filePath(classe + QStringLiteral("/dbzantoria.sqlite")), esito.alunni);
        if (!perche.isEmpty())
            return rifiuto(perche);
    }
    esito.copia = radice;
    esito.classi = classi;
    // From here on the copy is complete and kept: a file that cannot be removed does not undo it,
    // and only the first such file is recorded.
    for (const QString& classe : classi) {
        const QString file = classi::archivioClasse(cartella, anno, classe);
        for (const QString& suffisso : Accanto)
            if (QFileInfo::exists(file + suffisso) && !QFile::remove(file + suffisso) &&
                esito.nonCancellato.isEmpty())
                esito.nonCancellato = file + suffisso;
        // rmdir removes only empty folders, so a class or year folder still holding anything else
        // stays in place.
        QDir(cartella).rmdir(anno + '/' + classe);
    }
    QDir(cartella).rmdir(anno);
    // errore is set while copia and classi stay filled, so ok() is false even though the school's
    // copy exists.
    if (!esito.nonCancellato.isEmpty())
        esito.errore = QStringLiteral("La copia dell'anno scolastico %1 è completa in %2, ma il "
                                      "file %3 non si può cancellare: cancellalo a mano.")
                           .arg(anno, nativo(radice), nativo(esito.nonCancellato));
    return esito;
}

} // namespace dati_conservati
