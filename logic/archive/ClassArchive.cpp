#include "archive/ClassArchive.h"

#include "archive/Risposte.h"
#include "archive/ServerConnection.h"
#include "services/Log.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <utility>

namespace {

// Beside tabzantoria, whose fields never change: the pupils whose row the server lacks.
constexpr const char* UnsentTable =
    "CREATE TABLE IF NOT EXISTS zantoria_da_inviare (nome TEXT PRIMARY KEY)";

// A host that is off is found only when the connect timeout runs out; once that has happened the
// recordings of the next minute stay on this computer without waiting for it again. A refusal
// comes at once and costs nothing to try again.
constexpr qint64 SlowFailureMs = 1000;
constexpr qint64 RestMs = 60'000;

} // namespace

ClassArchive::ClassArchive(SqliteArchive& local, Today& today, QString connection)
    : local_(local)
    , server_(today)
    , connection_(std::move(connection)) {
    QSqlQuery q(local_.database());
    if (!q.exec(UnsentTable))
        qCWarning(logArchive) << "the list of rows to send cannot be made:" << q.lastError().text();
}

PostgresArchive::Opened ClassArchive::reconnect() const {
    if (!resting_.hasExpired())
        return {PostgresArchive::OpenError::CannotConnect, {}};
    QElapsedTimer waited;
    waited.start();
    const PostgresArchive::Opened opened = server_.open(connection_);
    if (opened.error == PostgresArchive::OpenError::CannotConnect &&
        waited.elapsed() >= SlowFailureMs)
        resting_.setRemainingTime(RestMs);
    return opened;
}

PostgresArchive::Opened ClassArchive::start() {
    const PostgresArchive::Opened opened = reconnect();
    if (opened.error != PostgresArchive::OpenError::None) {
        serverLost(opened);
        return opened;
    }
    sendUnsent();
    return opened;
}

QString ClassArchive::takeNotice() {
    return std::exchange(notice_, {});
}

QString ClassArchive::noticeFor(const PostgresArchive::Opened& problem, const QString& server) {
    QString why;
    switch (problem.error) {
    case PostgresArchive::OpenError::CannotCreate:
        why = QStringLiteral("Sul server della classe (%1) manca la tabella dei risultati e il "
                             "programma non ha il permesso di crearla: avvisa l'insegnante.");
        break;
    case PostgresArchive::OpenError::OtherTable:
        why = QStringLiteral("Sul server della classe (%1) la tabella tabzantoria ha campi diversi "
                             "da quelli del programma: avvisa l'insegnante.");
        break;
    case PostgresArchive::OpenError::Newer:
        why = QStringLiteral("L'archivio sul server della classe (%1) viene da una versione più "
                             "recente del programma: aggiorna il programma.");
        break;
    case PostgresArchive::OpenError::DuplicateNames:
        why = QStringLiteral("Nell'archivio sul server della classe (%1) lo stesso nome compare "
                             "in più righe: avvisa l'insegnante.");
        break;
    case PostgresArchive::OpenError::None:
    case PostgresArchive::OpenError::CannotConnect:
        why = QStringLiteral("Il server della classe (%1) non risponde.");
        break;
    }
    QString notice = why.arg(server) +
                     QStringLiteral("\nI risultati vengono conservati su questo computer e saranno "
                                    "inviati al server appena sarà possibile.");
    // The driver's words are English and spread over lines; kept short, for the teacher.
    if (!problem.detail.trimmed().isEmpty())
        notice += QStringLiteral("\n\nDettagli: %1").arg(problem.detail.simplified());
    return notice;
}

void ClassArchive::serverLost(const PostgresArchive::Opened& problem) {
    qCWarning(logServer) << "results stay on this computer for now:" << int(problem.error)
                         << problem.detail;
    server_.close();
    readsClass_ = false;
    if (told_)
        return;
    told_ = true;
    notice_ = noticeFor(problem, describeConnection(connection_));
}

// The list of rows not yet sent is written without a sync of its own, so a result costs the
// disk one sync and not three: the write-ahead log's sync of the result that follows a mark
// makes the mark durable with it, and an unmark lost in a crash only sends a row once more.
bool ClassArchive::changeUnsent(const char* sql, const QString& nome) {
    QSqlQuery q(local_.database());
    q.exec("PRAGMA synchronous = NORMAL");
    q.prepare(sql);
    q.addBindValue(nome);
    const bool done = q.exec();
    if (!done)
        qCWarning(logArchive) << "the list of rows to send refused a change:"
                              << q.lastError().text();
    q.exec("PRAGMA synchronous = FULL");
    return done;
}

bool ClassArchive::markUnsent(const QString& nome) {
    return changeUnsent("INSERT OR IGNORE INTO zantoria_da_inviare (nome) VALUES (?)", nome);
}

ResultsArchive::Read<QStringList> ClassArchive::unsent() const {
    QStringList out;
    QSqlQuery q(local_.database());
    if (!q.exec("SELECT nome FROM zantoria_da_inviare ORDER BY rowid"))
        return Read<QStringList>::failed(SqliteArchive::readFailure(q.lastError()));
    while (q.next())
        out << q.value(0).toString();
    return Read<QStringList>::of(std::move(out));
}

bool ClassArchive::sendUnsent() {
    if (!server_.isOpen()) {
        const PostgresArchive::Opened opened = reconnect();
        if (opened.error != PostgresArchive::OpenError::None) {
            serverLost(opened);
            return false;
        }
    }
    // What cannot be read now stays listed, and is sent once it can.
    const Read<QStringList> waiting = unsent();
    if (!waiting.ok())
        return true;
    for (const QString& nome : waiting.value) {
        const Read<std::optional<ArchiveRow>> stored = local_.row(nome);
        if (!stored.ok())
            continue;
        if (stored.value) {
            const Outcome sent = server_.merge(*stored.value);
            if (!sent) {
                serverLost({PostgresArchive::OpenError::CannotConnect, sent.detail});
                return false;
            }
        }
        changeUnsent("DELETE FROM zantoria_da_inviare WHERE nome = ?", nome);
    }
    return true;
}

ResultsArchive::Outcome ClassArchive::createRow(const QString& nome, int indice) {
    // Marked before the write: a program stopped in between sends the row again, harmlessly.
    markUnsent(nome);
    const Outcome written = local_.createRow(nome, indice);
    if (!written)
        return written;
    if (!sendUnsent())
        serverLost({});
    return written;
}

ResultsArchive::Outcome ClassArchive::record(const QString& nome, const QList<FieldValue>& values,
                                             const QStringList& dateFields) {
    return recordAttempt(nome, values, dateFields, {});
}

ResultsArchive::Outcome ClassArchive::recordAttempt(const QString& nome,
                                                    const QList<FieldValue>& values,
                                                    const QStringList& dateFields,
                                                    const Tentativo& tentativo) {
    if (nome.isEmpty())
        return {};
    markUnsent(nome);
    const Outcome written = local_.recordAttempt(nome, values, dateFields, tentativo);
    if (!written)
        return written;
    if (!sendUnsent())
        serverLost({});
    return written;
}

bool ClassArchive::serverAnswers() const {
    if (server_.answers())
        return true;
    // A server back after a break is found again on the next read.
    return reconnect().error == PostgresArchive::OpenError::None;
}

template <typename T, typename Reader>
ResultsArchive::Read<T> ClassArchive::readEither(bool serverUp, Reader read) const {
    readsClass_ = serverUp;
    if (readsClass_) {
        Read<T> fromServer = read(static_cast<const ResultsArchive&>(server_));
        if (fromServer.failure != Failure::Unreachable)
            return fromServer;
        // Lost between the check and the read: this computer's file answers, as when it is down.
        readsClass_ = false;
    }
    return read(static_cast<const ResultsArchive&>(local_));
}

ResultsArchive::Read<QStringList> ClassArchive::names() const {
    return readEither<QStringList>(serverAnswers(),
                                   [](const ResultsArchive& from) { return from.names(); });
}

ResultsArchive::Read<std::optional<ArchiveRow>> ClassArchive::row(const QString& nome) const {
    // Only names() tries to connect again: a results screen reads many rows in a row.
    return readEither<std::optional<ArchiveRow>>(
        server_.answers(), [&nome](const ResultsArchive& from) { return from.row(nome); });
}

ResultsArchive::Read<QList<ArchiveRow>> ClassArchive::rows() const {
    return readEither<QList<ArchiveRow>>(serverAnswers(),
                                         [](const ResultsArchive& from) { return from.rows(); });
}
