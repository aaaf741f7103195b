// How far the connection to the class server can be trusted: whether the server's certificate
// is checked, and what the user is told when it is not or when it is refused.
#pragma once

#include <QString>

// Whether the connection string's server is this computer: a Unix socket (a host that is a
// path, or no host at all), localhost, 127.0.0.1 or ::1. Every host of a list must be local.
bool isLocalServer(const QString& connection);

// Whether libpq checks the server's certificate: sslmode verify-full or verify-ca.
bool verifiesServer(const QString& connection);

// The warning for the teacher when results travel to a server on the network without a checked
// certificate, in Italian; empty for a local server or a verified one.
QString unverifiedServerWarning(const QString& connection);

// The Italian cause when libpq refused the server's certificate (an unknown authority, another
// host name, no CA file, a server without TLS); empty for any other failure.
QString tlsRefusal(const QString& libpqError);

// What the user is told when the server named server was refused for its certificate; empty
// when libpqError is about something else.
QString tlsRefusalNotice(const QString& libpqError, const QString& server);
