// The teacher's password on a computer without a class server: a slow salted hash kept in a file
// only the administrator may write, one line "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64).
#pragma once

#include <QByteArray>
#include <QString>

namespace password_insegnante {

// Where the line is kept: pupils can read it, not change it.
inline constexpr char PercorsoDiSistema[] = "/etc/zantoria/insegnante";
// About a second on a lab computer: slow for guessing, quick enough for signing in.
inline constexpr int Iterazioni = 600000;

// The line for a password; a random 16-byte salt unless one is given.
QString riga(const QString& password, int iterazioni = Iterazioni, QByteArray sale = {});
// Whether the password is the one of the line; false for a malformed line.
bool verifica(const QString& riga, const QString& password);

// The file in use: the system's one; only where it does not exist, the one the variable names
// (a test's or a single computer's), so a pupil's variable cannot replace the school's password.
QString percorso(const QString& percorsoDiSistema, const QString& variabile);

// Reads the line of the file; empty when missing or unreadable.
QString leggi(const QString& file);
// Writes the line, readable by everyone, writable by the owner only; an Italian message when
// it could not be written, else empty.
QString scrivi(const QString& file, const QString& riga);

} // namespace password_insegnante
