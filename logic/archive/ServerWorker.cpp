#include "archive/ServerWorker.h"

#include "services/Log.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include <utility>

namespace {

// A host that is off is found only when the connect timeout runs out; once that has happened the
// next attempts wait a while. A refusal comes at once and costs nothing to try again.
constexpr qint64 SlowFailureMs = 1000;
constexpr qint64 RestMs = 10'000;
// Twice this at most at the program's end.
constexpr unsigned long StopWaitMs = 80;

} // namespace

ServerSide::ServerSide(Today& today, QString connection, const ServerSchema& schema)
    : archive_(today, schema)
    , teacher_(today, schema)
    , connection_(std::move(connection)) {}

PostgresArchive* ServerSide::asTeacher(const QString& connection) {
    if (connection != teacherConnection_ || connection.isEmpty()) {
        teacher_.close();
        teacherConnection_ = connection;
    }
    if (connection.isEmpty())
        return nullptr;
    if (!teacher_.isOpen() && teacher_.open(connection).error != PostgresArchive::OpenError::None)
        return nullptr;
    return &teacher_;
}

PostgresArchive::Opened ServerSide::ensure() {
    if (archive_.isOpen())
        return {};
    if (!resting_.hasExpired())
        return {PostgresArchive::OpenError::CannotConnect, {}, PostgresArchive::unreachable()};
    QElapsedTimer waited;
    waited.start();
    const PostgresArchive::Opened opened = archive_.open(connection_);
    if (opened.error == PostgresArchive::OpenError::None)
        throughFunctions_ = archive_.throughFunctions();
    if (opened.error == PostgresArchive::OpenError::CannotConnect &&
        waited.elapsed() >= SlowFailureMs)
        resting_.setRemainingTime(RestMs);
    return opened;
}

QList<PostgresArchive::SendOutcome> ServerSide::send(const QList<ArchiveRow>& rows) {
    QList<PostgresArchive::SendOutcome> out;
    bool retried = false;
    for (const ArchiveRow& row : rows) {
        PostgresArchive::SendOutcome sent;
        const PostgresArchive::Opened opened = ensure();
        if (opened.error != PostgresArchive::OpenError::None) {
            sent = {PostgresArchive::Sent::Unreachable, opened.reason};
        } else {
            sent = archive_.send(row);
            // A connection lost since the last use (a restarted server) is made again once.
            if (sent.sent == PostgresArchive::Sent::Unreachable && !retried) {
                retried = true;
                archive_.close();
                if (ensure().error == PostgresArchive::OpenError::None)
                    sent = archive_.send(row);
            }
        }
        if (sent.sent == PostgresArchive::Sent::Unreachable)
            archive_.close();
        out << sent;
        if (sent.sent == PostgresArchive::Sent::Unreachable)
            break;
    }
    return out;
}

ServerWorker::ServerWorker(Today& today, QString connection, const ServerSchema& schema)
    : side_(std::make_unique<ServerSide>(today, std::move(connection), schema))
    , thread_(new QThread)
    , worker_(new QObject)
    , home_(new QObject) {
    thread_->setObjectName(QStringLiteral("server della classe"));
    worker_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

ServerWorker::~ServerWorker() {
    ServerSide* side = side_.get();
    QThread* thread = thread_;
    // After the jobs already posted.
    QMetaObject::invokeMethod(
        worker_,
        [side, thread] {
            side->archive().close();
            thread->quit();
        },
        Qt::QueuedConnection);
    if (!thread_->wait(StopWaitMs)) {
        abort();
        if (!thread_->wait(StopWaitMs)) {
            // Still held by a server that answers nothing: the thread and what it uses are left
            // to the process's end rather than waited for.
            qCWarning(logServer) << "the class server's thread is left running";
            (void)side_.release();
            (void)home_.release();
            return;
        }
    }
    // The worker was deleted as the thread finished.
    delete thread_;
}

void ServerWorker::post(std::function<void(ServerSide&)> job, QObject* context,
                        std::function<void()> done) {
    ServerSide* side = side_.get();
    QObject* home = home_.get();
    // Checked on context's own thread, where it can be gone.
    QPointer<QObject> back(context);
    QMetaObject::invokeMethod(
        worker_,
        [side, home, job = std::move(job), back, done = std::move(done)] {
            job(*side);
            QMetaObject::invokeMethod(
                home,
                [back, done] {
                    if (back)
                        done();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void ServerWorker::abort() {
    side_->archive().abortStatement();
}
