// The connection string of the class server, in libpq's keyword = value form.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The keywords and values of a connection string, in order; ok is false when the string is
// malformed (an unclosed quote, a keyword without '=').
struct ConnectionKeywords {
    bool ok = true;
    QList<QPair<QString, QString>> items;
    QString value(const QString& keyword) const;
};
ConnectionKeywords parseConnectionString(const QString& text);

// The server and database as a message names them: "zantoria su 10.0.0.5".
QString describeConnection(const QString& text);

// Which class server, if any, this computer records on.
struct ServerSetting {
    QString connection; // empty: the local archive alone, as without configuration
    QString source;     // the file or variable it came from
    QString message;    // Italian, when a setting was refused; the user is told
};

// The environment variable ZANTORIA_ARCHIVIO wins; otherwise the first of the settings files
// (QSettings INI) that exists gives [archivio] server. A password in a file is refused: files
// are read by anyone at the computer, and libpq finds the password in ~/.pgpass.
ServerSetting resolveServerSetting(const QString& environment, const QStringList& files);

// The settings files, in the order they are read: the data folder's, then the computer's.
QStringList serverSettingFiles(const QString& dataFolder);
