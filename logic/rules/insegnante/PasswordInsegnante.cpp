/*
 * Builds and checks the teacher's password line. riga derives a PBKDF2-HMAC-SHA256 key from the
 * password and a salt, then joins the schema, iterations, salt and key with '$'. verifica splits
 * such a line, bounds each field and compares a freshly derived key without an early exit. leggi
 * and scrivi move the line to and from the file that percorso picks; scrivi replaces the file in
 * one step through QSaveFile.
 */
#include "rules/insegnante/PasswordInsegnante.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringList>

namespace password_insegnante {

namespace {
const QString Schema = QStringLiteral("pbkdf2-sha256");
constexpr int LunghezzaChiave = 32;
// A damaged line must not keep the program busy for minutes.
constexpr int IterazioniMassime = 10'000'000;

// PBKDF2-HMAC-SHA256 for one block, which is the whole key: written here so the program needs
// no network library at start-up for it.
QByteArray chiave(const QString& password, int iterazioni, const QByteArray& sale) {
    static_assert(LunghezzaChiave == 32, "one SHA-256 block");
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password.toUtf8());
    hmac.addData(sale);
    // The salt is followed by the block index 1 as a 4-byte big-endian integer, giving U1; with a
    // single iteration the key is U1 itself.
    hmac.addData("\0\0\0\1", 4);
    QByteArray u = hmac.result();
    QByteArray key = u;
    for (int i = 1; i < iterazioni; ++i) {
        // reset keeps the password as the HMAC key, so each round hashes the previous U into the
        // next one, which is XORed into the key.
        hmac.reset();
        hmac.addData(u);
        u = hmac.result();
        for (int j = 0; j < LunghezzaChiave; ++j)
            key[j] = char(key[j] ^ u[j]);
    }
    return key;
}

// Time independent of where the two differ.
bool uguali(const QByteArray& a, const QByteArray& b) {
    // Only a length mismatch returns early; otherwise every byte is visited and the differences
    // are ORed together.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QByteArray base64(const QString& text, bool* ok) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    *ok = bool(decoded) && !decoded.decoded.isEmpty();
    return decoded.decoded;
}
} // namespace

QString riga(const QString& password, int iterazioni, QByteArray sale) {
    // A given salt makes the line reproducible; otherwise 16 bytes come from the system's random
    // generator.
    if (sale.isEmpty()) {
        sale.resize(16);
        QRandomGenerator::system()->generate(sale.begin(), sale.end());
    }
    // Base64 never contains '$', so verifica can split the line back into exactly four fields.
    return QStringList{Schema, QString::number(iterazioni), QString::fromLatin1(sale.toBase64()),
                       QString::fromLatin1(chiave(password, iterazioni, sale).toBase64())}
        .join('$');
}

bool verifica(const QString& riga, const QString& password) {
    const QStringList parti = riga.trimmed().split('$');
    if (parti.size() != 4 || parti[0] != Schema)
        return false;
    bool ok = false;
    const int iterazioni = parti[1].toInt(&ok);
    // A count outside 1 to IterazioniMassime marks the line as damaged before any hashing starts.
    if (!ok || iterazioni < 1 || iterazioni > IterazioniMassime)
        return false;
    bool saleOk = false, hashOk = false;
    const QByteArray sale = base64(parti[2], &saleOk);
    const QByteArray atteso = base64(parti[3], &hashOk);
    if (!saleOk || !hashOk || atteso.size() != LunghezzaChiave)
        return false;
    return uguali(chiave(password, iterazioni, sale), atteso);
}

QString percorso(const QString& percorsoDiSistema, const QString& variabile) {
    if (QFileInfo::exists(percorsoDiSistema) || variabile.isEmpty())
        return percorsoDiSistema;
    return variabile;
}

QString leggi(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Only the first line is taken, and trimmed drops the newline that scrivi appends.
    return QString::fromLatin1(f.readLine(4096)).trimmed();
}

QString scrivi(const QString& file, const QString& riga) {
    const QString cartella = QFileInfo(file).absolutePath();
    QSaveFile f(file);
    // commit replaces the file only once the whole line is written, so a failed write leaves the
    // old line in place.
    if (QDir().mkpath(cartella) && f.open(QIODevice::WriteOnly)) {
        f.write(riga.toLatin1() + '\n');
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
        if (f.commit())
            return {};
    }
    return QStringLiteral("Non posso scrivere la password dell'insegnante in %1: %2. Serve "
                          "l'amministratore del computer (root).")
        .arg(QDir::toNativeSeparators(file), f.errorString());
}

} // namespace password_insegnante
