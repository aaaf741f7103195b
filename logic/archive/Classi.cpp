/*
 * Keeps the lab's list of classes and the class chosen, and places each class's archive on disk
 * and on the server. validaClasse checks and normalizes class names. Elenco reads and writes the
 * list and the remembered choice as UTF-8 text files with one name per line, each replaced whole.
 * The path helpers put a class's archive under year and class, and with no class fall back to the
 * single archive. portaNellaClasse moves an archive into a class by a checked copy and keeps the
 * original under another name.
 */
#include "archive/Classi.h"
#include "archive/ServerSchema.h"

#include "archive/ConnessioneFile.h"
#include "archive/SqliteArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

namespace classi {

namespace {

constexpr const char* NomeArchivio = "dbzantoria.sqlite";

// A missing or unreadable file reads as no lines; each line is trimmed and blank ones are dropped.
QStringList righe(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lette;
    for (const QString& riga : QString::fromUtf8(file.readAll()).split('\n'))
        if (const QString r = riga.trimmed(); !r.isEmpty())
            lette << r;
    return lette;
}

// Creates the folder first; QSaveFile replaces the file only on commit, so a failed write leaves
// the old file. Returns an empty string on success, otherwise the Italian message.
QString scrivi(const QString& path, const QStringList& righe) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) ||
        file.write(righe.join('\n').toUtf8() + '\n') < 0 || !file.commit())
        return QStringLiteral("Non riesco a scrivere il file %1: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

} // namespace

QString annoScolastico(QDate giorno) {
    // The school year starts in September: 15 March 2025 gives 2024 and "2024-25", and a year
    // ending in 99 gives a two-digit "00".
    const int inizio = giorno.month() >= 9 ? giorno.year() : giorno.year() - 1;
    return QStringLiteral("%1-%2").arg(inizio).arg((inizio + 1) % 100, 2, 10, QLatin1Char('0'));
}

// Spaces anywhere are removed and letters upper-cased, so " 2 a " becomes "2A"; accented letters
// then fail the check below.
NomeClasse validaClasse(const QString& scritto) {
    QString nome;
    for (const QChar c : scritto)
        if (!c.isSpace())
            nome += c.toUpper();
    if (nome.isEmpty())
        return {{}, QStringLiteral("Scrivi il nome della classe, ad esempio 2A.")};
    for (const QChar c : nome)
        if (!(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9'))
            return {{},
                    QStringLiteral("Il nome della classe \"%1\" può avere solo lettere senza "
                                   "accento e cifre, ad esempio 2A o 3B.")
                        .arg(scritto.trimmed())};
    // The length is counted after spaces are removed.
    if (nome.size() > LunghezzaMassima)
        return {{},
                QStringLiteral("Il nome della classe \"%1\" è troppo lungo: al massimo %2 "
                               "lettere e cifre.")
                    .arg(nome)
                    .arg(LunghezzaMassima)};
    return {nome, {}};
}

QString schemaServer(const QString& anno, const QString& classe) {
    // No class means the default schema.
    return classe.isEmpty() ? ServerSchema().name() : ServerSchema::forClass(classe, anno);
}

QString archivioClasse(const QString& cartella, const QString& anno, const QString& classe) {
    if (classe.isEmpty())
        return archivioSenzaClassi(cartella);
    // For example the folder, then 2024-25/2A/dbzantoria.sqlite.
    return QDir(cartella).filePath(anno + '/' + classe + '/' + NomeArchivio);
}

QString archivioSenzaClassi(const QString& cartella) {
    return QDir(cartella).filePath(NomeArchivio);
}

QString archivioPrimaDelleClassi(const QString& cartella) {
    return QDir(cartella).filePath(QStringLiteral("dbzantoria-prima-delle-classi.sqlite"));
}

QString cartellaSuDisco(const QString& disco, const QString& classe) {
    return classe.isEmpty() ? disco : QDir(disco).filePath(classe);
}

Elenco::Elenco(QString fileClassi, QString fileScelta)
    : fileClassi_(std::move(fileClassi))
    , fileScelta_(std::move(fileScelta)) {}

Elenco Elenco::in(const QString& cartella, const QString& cartellaImpostazioni) {
    return Elenco(QDir(cartella).filePath(QStringLiteral("classi.txt")),
                  QDir(cartellaImpostazioni).filePath(QStringLiteral("classe-scelta.txt")));
}

QStringList Elenco::classi() const {
    // A line edited by hand that is not a class is left out, not guessed at.
    QStringList valide;
    for (const QString& riga : righe(fileClassi_))
        if (const NomeClasse c = validaClasse(riga); c.ok() && !valide.contains(c.nome))
            valide << c.nome;
    return valide;
}

// Blank entries are skipped; the first invalid or repeated name stops the save with its message,
// and nothing is written.
QString Elenco::salva(const QStringList& scritte) {
    QStringList nomi;
    for (const QString& scritta : scritte) {
        if (scritta.trimmed().isEmpty())
            continue;
        const NomeClasse c = validaClasse(scritta);
        if (!c.ok())
            return c.errore;
        if (nomi.contains(c.nome))
            return QStringLiteral("La classe %1 è scritta due volte.").arg(c.nome);
        nomi << c.nome;
    }
    return scrivi(fileClassi_, nomi);
}

QString Elenco::scelta() const {
    // A remembered class that is no longer in the list reads as no choice.
    const QString ricordata = righe(fileScelta_).value(0);
    return classi().contains(ricordata) ? ricordata : QString();
}

QString Elenco::ricorda(const QString& classe) {
    // The file is written only when the choice changes.
    if (classe == righe(fileScelta_).value(0))
        return {};
    return scrivi(fileScelta_, {classe});
}

int alunniNelFile(const QString& path) {
    // Gives -1 when the file does not open or the count query fails.
    const ConnessioneFile c(path, true);
    if (!c.aperta())
        return -1;
    QSqlQuery q(c.db());
    if (!q.exec(QStringLiteral("SELECT count(*) FROM tabzantoria")) || !q.next())
        return -1;
    return q.value(0).toInt();
}

QString portaNellaClasse(const QString& vecchio, const QString& nuovo, const QString& accanto) {
    const QString nativo = QDir::toNativeSeparators(vecchio);
    // An existing class archive is never overwritten.
    if (QFileInfo::exists(nuovo))
        return QStringLiteral("La classe ha già il suo archivio %1: i risultati di %2 non "
                              "vengono spostati.")
            .arg(QDir::toNativeSeparators(nuovo), nativo);
    if (!QDir().mkpath(QFileInfo(nuovo).absolutePath()))
        return QStringLiteral("Non riesco a creare la cartella %1.")
            .arg(QDir::toNativeSeparators(QFileInfo(nuovo).absolutePath()));
    const QString copia = nuovo + QStringLiteral(".tmp");
    // Leftovers of an earlier copy, and their SQLite side files, are removed so VACUUM INTO can
    // write a new file.
    for (const char* suffisso : {"", "-journal", "-wal", "-shm"})
        QFile::remove(copia + suffisso);
    const auto rifiuto = [&nativo](const QString& perche) {
        return QStringLiteral("I risultati di %1 non sono stati spostati nella classe (%2): "
                              "l'archivio resta com'era.")
            .arg(nativo, perche);
    };
    {
        // The block closes both connections before the copy is renamed and the original moved
        // away.
        const ConnessioneFile origine(vecchio, false);
        if (!origine.aperta())
            return rifiuto(QStringLiteral("il file non si apre"));
        // One consistent copy, also of what a write-ahead log still holds.
        QSqlQuery copiaIntera(origine.db());
        copiaIntera.prepare(QStringLiteral("VACUUM INTO ?"));
        copiaIntera.addBindValue(copia);
        if (!copiaIntera.exec()) {
            QFile::remove(copia);
            return rifiuto(copiaIntera.lastError().text());
        }
        const ConnessioneFile copiato(copia, true);
        const auto prima = origine.conteggi();
        const auto dopo = copiato.conteggi();
        // The copy counts as whole only when both sets of counts are read and equal, and the
        // results table is there.
        if (!prima || !dopo || *prima != *dopo || !SqliteArchive::hasResultsTable(copiato.db())) {
            QFile::remove(copia);
            return rifiuto(QStringLiteral("la copia non ha tutte le righe"));
        }
    }
    if (!QFile::rename(copia, nuovo)) {
        QFile::remove(copia);
        return rifiuto(QStringLiteral("la copia non prende il suo nome"));
    }
    // The original is kept, under a name the program no longer opens.
    QString messoDaParte = accanto;
    // accanto ends in ".sqlite": if x.sqlite exists, x-2.sqlite is tried, then x-3.sqlite, and so
    // on.
    for (int n = 2; QFileInfo::exists(messoDaParte); ++n)
        messoDaParte = accanto.chopped(7) + QStringLiteral("-%1.sqlite").arg(n);
    // The class already has its copy here, so a failure leaves both files and only asks the user
    // to act.
    if (!QFile::rename(vecchio, messoDaParte))
        return QStringLiteral("I risultati sono stati copiati nella classe, ma %1 non si può "
                              "rinominare: cancellalo o spostalo a mano.")
            .arg(nativo);
    return {};
}

} // namespace classi
