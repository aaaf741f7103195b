// The state every screen shares for the whole run, and the services behind it.
#pragma once

#include "app/Insegnante.h"
#include "app/Provenienza.h"
#include "app/SceltaClasse.h"
#include "archive/PreferenzeAlunno.h"
#include "rules/insegnante/AccessoInsegnante.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include <memory>

class ClassArchive;
class ResultsArchive;
class SqliteArchive;
class Random;
class Today;
class Dialogs;
class DataFolder;
class Voce;
class RuoloInsegnanteServer;
class QWidget;

struct Session {
    Session(ResultsArchive& archive_, SqliteArchive& local_, Random& random_, Today& today_,
            Dialogs& dialogs_, DataFolder& data_)
        : archive(archive_)
        , local(local_)
        , random(random_)
        , today(today_)
        , dialogs(dialogs_)
        , data(data_) {}

    // The registered pupil: upper case, at most 50 characters, or "Anonimo".
    QString nomeAlunno;
    // Where the pupil came from; decides where a Torno button leads.
    Provenienza provenienza;
    // The lesson page on show, 1 to 19.
    qint16 paginaLezione = 1;
    // The class server's connection string when the lab has one: the export reads the class
    // from it.
    QString classServer;
    // With a class server, the archive that sends to it: it follows the class whose file is
    // open, and reads the other classes for the teacher.
    ClassArchive* classArchive = nullptr;
    // Whether the teacher was warned that the class server's certificate is not checked.
    bool avvisoReteDato = false;

    // The archive the screens write to, which tells the user of any refusal, and the local
    // file behind it (the export copies it).
    ResultsArchive& archive;
    SqliteArchive& local;
    Random& random;
    Today& today;
    Dialogs& dialogs;
    DataFolder& data;
    // Each pupil's preferences and extra-time marks, kept in the local file, and those of the
    // registered pupil.
    PreferenzeAlunni preferenze{local};
    PreferenzeAlunno alunno;
    // The voice that reads texts aloud; null, or not available, where the computer has none:
    // then nothing offers to read.
    Voce* voce = nullptr;
    // Classes on this computer. Where the archives are kept (empty: no classes, as in most
    // tests), this computer's settings, and the class whose file is open (empty without
    // classes); the school year comes from today.
    QString cartellaArchivi;
    QString cartellaImpostazioni;
    QString classe;
    // The teacher writes the classes, one a line; nothing when she cancels. Then, once, the class
    // the pupils already in the archive belong to; empty when she cancels. Tests answer instead.
    std::function<std::optional<QStringList>(QWidget* parent, const QStringList& classi,
                                             const QString& anno)>
        chiediClassi = chiediClassiConDialogo;
    std::function<QString(QWidget* parent, const QStringList& classi, int alunni)>
        chiediClasseArchivio = chiediClasseArchivioConDialogo;

    // Who may see other pupils' data, and how the teacher's password is asked.
    AccessoInsegnante insegnante{today};
    ChiediCredenziali chiediCredenziali = chiediConDialogo;
    // With a class server, the teacher's role while she is signed in: the class is read and a
    // pupil erased as her.
    std::shared_ptr<RuoloInsegnanteServer> ruoloServer;
};
