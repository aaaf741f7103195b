// The class server's connection on a thread of its own: a server that stops answering holds
// that thread, never the window's. Jobs run in the order they are posted; their answers come
// back on the poster's thread.
#pragma once

#include "archive/PostgresArchive.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

// The server as the worker's thread uses it: connecting again when the connection was lost,
// once per job, and resting a while after a server that let the program wait for nothing.
class ServerSide {
public:
    ServerSide(Today& today, QString connection, const ServerSchema& schema = ServerSchema());

    PostgresArchive& archive() { return archive_; }
    // Connects when not connected; a refusal while resting after a slow failure.
    PostgresArchive::Opened ensure();
    // A read, done again once on a fresh connection when the old one turns out lost (a server
    // restarted in between).
    template <typename R, typename F> R read(const F& reader) {
        if (ensure().error != PostgresArchive::OpenError::None)
            return R::failed({ResultsArchive::Failure::Unreachable, {}});
        R got = reader(static_cast<const ResultsArchive&>(archive_));
        if (got.failure != ResultsArchive::Failure::Unreachable)
            return got;
        archive_.close();
        if (ensure().error != PostgresArchive::OpenError::None)
            return got;
        return reader(static_cast<const ResultsArchive&>(archive_));
    }
    // Sends rows in order; once the server is found unreachable the rest are not tried.
    QList<PostgresArchive::SendOutcome> send(const QList<ArchiveRow>& rows);

    // The server as the teacher's role, connected when not yet with this string; null when it
    // cannot be. An empty string closes the teacher's connection.
    PostgresArchive* asTeacher(const QString& connection);

    // Whether the server, when last reached, was one prepared for the lab; from any thread.
    bool throughFunctions() const { return throughFunctions_; }

private:
    PostgresArchive archive_;
    PostgresArchive teacher_;
    QString teacherConnection_;
    QString connection_;
    QDeadlineTimer resting_;
    std::atomic<bool> throughFunctions_ = false;
};

class ServerWorker {
public:
    ServerWorker(Today& today, QString connection, const ServerSchema& schema = ServerSchema());
    // Waits a moment for the job under way; a server that holds it longer is cut off.
    ~ServerWorker();
    ServerWorker(const ServerWorker&) = delete;
    ServerWorker& operator=(const ServerWorker&) = delete;

    // Runs job on the server's thread, then done on context's thread unless context is gone.
    void post(std::function<void(ServerSide&)> job, QObject* context, std::function<void()> done);

    // Runs work on the server's thread and waits up to waitMs for its value, the caller's
    // timers and paints going on meanwhile (the user's input waits). No value when the server
    // took longer: its statement is then cut short.
    template <typename T> std::optional<T> run(std::function<T(ServerSide&)> work, int waitMs) {
        auto value = std::make_shared<std::optional<T>>();
        QEventLoop loop;
        bool finished = false;
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        post([value, work = std::move(work)](ServerSide& side) { *value = work(side); }, &loop,
             [&finished, &loop] {
                 finished = true;
                 loop.quit();
             });
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!finished) {
            abort();
            return std::nullopt;
        }
        return std::move(*value);
    }

    // Cuts short the statement under way, if any; from any thread.
    void abort();
    bool throughFunctions() const { return side_->throughFunctions(); }

private:
    std::unique_ptr<ServerSide> side_;
    QThread* thread_;
    QObject* worker_;               // lives on thread_
    std::unique_ptr<QObject> home_; // on the thread that made the worker: answers arrive there
};
