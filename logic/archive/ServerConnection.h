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
