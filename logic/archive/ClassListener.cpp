#include "archive/ClassListener.h"

#include "archive/Libpq.h"
#include "archive/PostgresArchive.h"
#include "services/Log.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QTimer>
#include <QUuid>

namespace {

// How long going away waits for the thread; it is at rest unless a connection is being made.
constexpr int StopWaitMs = 50;

// The listening connection, on the listener's thread.
class ListeningConnection final : public QObject {
    Q_OBJECT
public:
    explicit ListeningConnection(QString connection)
        : connection_(std::move(connection))
        , name_("ascolto-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
        , check_(new QTimer(this)) {
        check_->setInterval(ClassListener::CheckMs);
        connect(check_, &QTimer::timeout, this, &ListeningConnection::check);
    }
    ~ListeningConnection() override { close(); }

    void start() {
        open();
        check_->start();
    }

signals:
    void heard();
    void ready();

private:
    bool open() {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name_);
        db.setConnectOptions(PostgresArchive::withDeadlines(connection_));
        if (!db.open() || !db.driver()->subscribeToNotification(ClassListener::Channel)) {
            // Tried again at every check: told once until it works.
            if (!failing_)
                qCWarning(logServer)
                    << "the class server's news cannot be followed:" << db.lastError().text();
            failing_ = true;
            close();
            return false;
        }
        failing_ = false;
        connect(db.driver(), &QSqlDriver::notification, this, [this](const QString& channel) {
            if (channel == QLatin1String(ClassListener::Channel))
                emit heard();
        });
        emit ready();
        return true;
    }

    // Only the connection's state is asked: a statement could take in news that the driver
    // would then never hand on.
    void check() {
        const Libpq* pq = Libpq::get();
        void* connection = Libpq::connectionOf(QSqlDatabase::database(name_, false));
        if (pq && connection && pq->status(connection) == Libpq::ConnectionOk)
            return;
        close();
        // News may have come while there was no connection.
        if (open())
            emit heard();
    }

    void close() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (db.isValid())
                db.close();
        }
        if (QSqlDatabase::contains(name_))
            QSqlDatabase::removeDatabase(name_);
    }

    QString connection_;
    QString name_;
    QTimer* check_;
    bool failing_ = false;
};

} // namespace

QString ClassListener::tellStatement() {
    return QStringLiteral("SELECT pg_notify('%1', '')").arg(Channel);
}

ClassListener::ClassListener(const QString& connection, QObject* parent)
    : QObject(parent)
    , thread_(new QThread) {
    thread_->setObjectName(QStringLiteral("notizie della classe"));
    auto* ear = new ListeningConnection(connection);
    ear->moveToThread(thread_);
    connect(thread_, &QThread::started, ear, &ListeningConnection::start);
    connect(thread_, &QThread::finished, ear, &QObject::deleteLater);
    connect(ear, &ListeningConnection::heard, this, &ClassListener::changed);
    connect(ear, &ListeningConnection::ready, this, &ClassListener::listening);
    thread_->start();
}

ClassListener::~ClassListener() {
    thread_->quit();
    if (thread_->wait(StopWaitMs)) {
        delete thread_;
        return;
    }
    // Held by a server that does not answer: the thread ends by itself within the connection's
    // deadlines, and is deleted then.
    qCWarning(logServer) << "the class server's news thread is left to end";
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
}

#include "ClassListener.moc"
