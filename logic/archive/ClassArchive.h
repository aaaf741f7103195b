// The archive of a lab that records on a class server. Every result is written to this
// computer's file first, so nothing waits on the network; the pupil's row is then sent to the
// server from a thread of its own. A row the server did not take is listed as not yet sent in
// the file, and sent again a few seconds later, at the next recording or at start-up. A row the
// server refuses for its own values is set aside with the reason, kept in the file, and the
// teacher is told; the other rows go on being sent.
#pragma once

#include "archive/PostgresArchive.h"
#include "archive/ServerWorker.h"
#include "archive/SqliteArchive.h"

#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

class ClassArchive final : public ResultsArchive {
public:
    // How long the window's thread waits for the server: connecting at start-up, a read, and a
    // send before its statement is cut short and the result stays here for later.
    static constexpr int StartWaitMs = 3000;
    static constexpr int ReadWaitMs = 2000;
    static constexpr int SendWaitMs = 3000;
    static constexpr int RetryMs = 5000;

    // schema: where the class's tables are on the server (a class and school year may have
    // their own).
    ClassArchive(SqliteArchive& local, Today& today, QString connection,
                 const ServerSchema& schema = ServerSchema());
    ~ClassArchive() override;

    // Connects and sends what is waiting. Failing leaves the local archive in use and a notice.
    PostgresArchive::Opened start();

    Outcome createRow(const QString& nome, int indice) override;
    Outcome record(const QString& nome, const QList<FieldValue>& values,
                   const QStringList& dateFields) override;
    // The answers stay in this computer's file: the server does not carry them yet.
    Outcome recordAttempt(const QString& nome, const QList<FieldValue>& values,
                          const QStringList& dateFields, const Tentativo& tentativo) override;
    // On the server first, within its deadline: a server that does not answer leaves the
    // pupil everywhere, so nothing is half erased, and the teacher tries again later.
    Outcome erase(const QString& nome) override;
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
    // The connection string of the teacher signed in, empty when none is: reading the whole
    // class and erasing a pupil then connect as her, since the lab's role may do neither on a
    // server prepared for it.
    void setTeacherConnection(std::function<QString()> teacher) { teacher_ = std::move(teacher); }
    // Whether the server, when last reached, was one prepared for the lab: its role then reads
    // one pupil only, and the whole class needs the teacher's.
    bool throughFunctions() const { return worker_->throughFunctions(); }

    // The names of the rows not yet sent.
    Read<QStringList> unsent() const;
    // The rows set aside, each with why the server cannot take it.
    struct SetAside {
        QString nome;
        QString reason;
    };
    Read<QList<SetAside>> setAside() const;

    // Sends what waits; what the retry timer does.
    void retry();
    // Sends what waits and waits up to waitMs for the answers; whether nothing is left unsent.
    bool flush(int waitMs = 10'000);

private:
    bool changeUnsent(const char* sql, const QString& nome);
    bool markUnsent(const QString& nome);
    void putAside(const QString& nome, const QString& reason);
    void sendUnsent();
    void sendWatch();
    void answered(const QStringList& names, const QList<PostgresArchive::SendOutcome>& outcomes);
    void serverLost(const QString& reason);
    void serverBack();
    void tell(const QString& notice);
    // Reads from the server while it answers in time, otherwise from this computer's file.
    // wholeClass: read as the teacher when she is signed in.
    template <typename T, typename Reader>
    Read<T> readEither(Reader read, bool wholeClass = false) const;
    QString teacherConnection() const { return teacher_ ? teacher_() : QString(); }

    SqliteArchive& local_;
    QString connection_;
    std::unique_ptr<ServerWorker> worker_;
    // Answers of the server's thread arrive here; gone with the archive.
    std::unique_ptr<QObject> context_;
    mutable QTimer retry_;
    QTimer watch_;
    mutable bool readsClass_ = false;
    // The server let a statement run past its time; until it answers again, reads stay here.
    mutable bool stalled_ = false;
    bool told_ = false;
    QSet<QString> inFlight_;
    QSet<QString> again_; // recorded again while being sent
    QString notice_;
    std::function<QString()> teacher_;
};
