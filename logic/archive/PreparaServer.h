// zantoria --prepara-server: makes a PostgreSQL database ready to be a class server, with the
// roles, tables, functions and rights that keep each pupil's results from the lab's other users.
// Run again, it changes nothing.
#pragma once

#include "archive/ServerSchema.h"

#include <QStringList>

class QTextStream;

// The statements of an SQL text, each without its semicolon; a semicolon inside quotes, a
// dollar-quoted body or a comment does not end one.
QStringList istruzioniSql(const QString& testo);

// The set-up's SQL for the schema, every mark filled in.
QString sqlPreparazione(const ServerSchema& schema);

struct PreparazioneServer {
    bool riuscita = false;
    QString messaggio; // Italian: what was done, or why nothing was
};

// Runs the set-up on the database of the connection string, as one transaction.
PreparazioneServer preparaServer(const QString& connessione, const ServerSchema& schema);

// The command line after the program's name: --prepara-server [STRINGA] [--classe C --anno A].
// Without a string the configured one is used, without its user (the set-up runs as the
// server's administrator). The exit status: 0 done, 1 refused, 2 a wrong command line.
int preparaServerDaRigaDiComando(const QStringList& argomenti, const QString& configurata,
                                 QTextStream& uscita);
