// The archive of a lab that records on a class server. Every result is written to this
// computer's file first, so nothing waits on the network; the pupil's row is then sent to the
// server. A row the server did not take is listed as not yet sent in the file, and sent at the
// next recording or start-up that reaches the server.
#pragma once

#include "archive/PostgresArchive.h"
#include "archive/SqliteArchive.h"

#include <QDeadlineTimer>

class ClassArchive final : public ResultsArchive {
public:
    ClassArchive(SqliteArchive& local, Today& today, QString connection);

    // Connects and sends what is waiting. Failing leaves the local archive in use and a notice.
    PostgresArchive::Opened start();

    Outcome createRow(const QString& nome, int indice) override;
    Outcome record(const QString& nome, const QList<FieldValue>& values,
                   const QStringList& dateFields) override;
    // The answers stay in this computer's file: the server does not carry them yet.
    Outcome recordAttempt(const QString& nome, const QList<FieldValue>& values,
                          const QStringList& dateFields, const Tentativo& tentativo) override;
    Read<QStringList> names() const override;
    Read<std::optional<ArchiveRow>> row(const QString& nome) const override;
    Read<QList<ArchiveRow>> rows() const override;
    QString location() const override { return local_.location(); }
    Source source() const override { return readsClass_ ? Source::Server : Source::FileServerDown; }
    QString takeNotice() override;

    // What the user is told when the server cannot be used, in Italian.
    static QString noticeFor(const PostgresArchive::Opened& problem, const QString& server);

    // The server's libpq connection string.
    const QString& connection() const { return connection_; }

    // The names of the rows not yet sent.
    Read<QStringList> unsent() const;

private:
    bool changeUnsent(const char* sql, const QString& nome);
    bool markUnsent(const QString& nome);
    // Sends every unsent row when the server can be reached; false when it cannot.
    bool sendUnsent();
    void serverLost(const PostgresArchive::Opened& problem);
    bool serverAnswers() const;
    // Connects again unless a recent attempt waited long for a server that never answered.
    PostgresArchive::Opened reconnect() const;
    // Reads from the server while it answers, otherwise from this computer's file.
    template <typename T, typename Reader> Read<T> readEither(bool serverUp, Reader read) const;

    SqliteArchive& local_;
    mutable PostgresArchive server_;
    QString connection_;
    mutable bool readsClass_ = false;
    mutable QDeadlineTimer resting_;
    bool told_ = false;
    QString notice_;
};
