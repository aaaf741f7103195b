/*
 * Wraps the local SQLite archive so every write lands on this computer first and is then sent to
 * the class server in batches through a ServerWorker. Reads go to the server while it answers and
 * fall back to the local file otherwise. Two local tables carry state across restarts: names still
 * to send, and names set aside with a reason. A write marks its name, sendUnsent posts at most one
 * batch, and answered unlists or keeps the names. inFlight_ and again_ track the batch that is
 * out. The retry_ timer brings the server back, and the watch_ timer cuts off a send that hangs.
 * stalled_, readsClass_ and told_ record how the server last behaved. Notices pile up in notice_
 * until takeNotice hands them over.
 */
#include "archive/ClassArchive.h"

#include "archive/Risposte.h"
#include "archive/ServerConnection.h"
#include "archive/ServerTls.h"
#include "services/Log.h"

#include <QDateTime>
#include <QEventLoop>
#include <QSqlQuery>

#include <utility>

namespace {

// Beside tabzantoria, whose fields never change: the pupils whose row the server lacks, and
// those whose row the server cannot take, with why.
constexpr const char* UnsentTable =
    "CREATE TABLE IF NOT EXISTS zantoria_da_inviare (nome TEXT PRIMARY KEY)";
// Both tables are keyed by name, so a pupil appears at most once in each.
constexpr const char* SetAsideTable =
    "CREATE TABLE IF NOT EXISTS zantoria_messi_da_parte (nome TEXT PRIMARY KEY, motivo TEXT NOT "
    "NULL, quando INTEGER NOT NULL)";

// A name as a message shows it: a control character would end or garble the line.
QString shownName(const QString& nome) {
    QString out;
    for (const QChar c : nome)
        out += c.unicode() < 0x20 || c.unicode() == 0x7f ? QChar(0xfffd) : c;
    return out;
}

} // namespace

// The tables are created on every construction; a failure is only logged. context_ receives the
// timer lambdas and the worker's answers, so resetting it cuts them all off.
ClassArchive::ClassArchive(SqliteArchive& local, Today& today, QString connection,
                           const ServerSchema& schema)
    : local_(local)
    , connection_(std::move(connection))
    , worker_(std::make_unique<ServerWorker>(today, connection_, schema))
    , context_(std::make_unique<QObject>()) {
    QSqlQuery q(local_.database());
    if (!q.exec(UnsentTable) || !q.exec(SetAsideTable))
        qCWarning(logArchive) << "the lists of rows to send cannot be made:"
                              << q.lastError().text();
    // Both timers are single-shot: each retry or watch is started explicitly by the code that
    // needs it.
    retry_.setSingleShot(true);
    retry_.setInterval(RetryMs);
    QObject::connect(&retry_, &QTimer::timeout, context_.get(), [this] { retry(); });
    watch_.setSingleShot(true);
    watch_.setInterval(SendWaitMs);
    QObject::connect(&watch_, &QTimer::timeout, context_.get(), [this] { sendWatch(); });
}

ClassArchive::~ClassArchive() {
    // Answers still on their way find no context and are dropped; the rows stay listed.
    context_.reset();
    worker_.reset();
}

PostgresArchive::Opened ClassArchive::start() {
    // A run that gets no answer within StartWaitMs yields no value. It is then treated as
    // CannotConnect with an empty reason, which noticeFor words as "non risponde", and stalled_
    // keeps later reads local.
    std::optional<PostgresArchive::Opened> opened = worker_->run<PostgresArchive::Opened>(
        [](ServerSide& side) { return side.ensure(); }, StartWaitMs);
    if (!opened) {
        stalled_ = true;
        opened = PostgresArchive::Opened{
            PostgresArchive::OpenError::CannotConnect, QStringLiteral("no answer at start-up"), {}};
    }
    // The notice is added only once per outage, because told_ stays set until serverBack. The
    // retry_ timer then keeps trying.
    if (opened->error != PostgresArchive::OpenError::None) {
        qCWarning(logServer) << "results stay on this computer for now:" << int(opened->error)
                             << opened->detail;
        readsClass_ = false;
        if (!told_) {
            told_ = true;
            tell(noticeFor(*opened, describeConnection(connection_)));
        }
        retry_.start();
        return *opened;
    }
    // Rows listed by an earlier run, or while the server was away, go out as soon as the server
    // opens.
    serverBack();
    sendUnsent();
    return *opened;
}

QString ClassArchive::takeNotice() {
    // std::exchange hands the notices over and empties them, so each notice is shown once.
    return std::exchange(notice_, {});
}

void ClassArchive::tell(const QString& notice) {
    notice_ = notice_.isEmpty() ? notice : notice_ + "\n\n" + notice;
}

// A certificate refusal outranks every other cause. Each template with %1 for the server either
// ends in a full stop and is complete, or gets ": reason." or ": avvisa l'insegnante." appended.
// For example, Guarded with reason "x" gives "Il server della classe (srv) non si può usare: x."
// followed by the sentence about keeping results here.
QString ClassArchive::noticeFor(const PostgresArchive::Opened& problem, const QString& server) {
    if (const QString refused = tlsRefusalNotice(problem.detail, server); !refused.isEmpty())
        return refused;
    QString why;
    switch (problem.error) {
    case PostgresArchive::OpenError::CannotCreate:
        why = problem.reason.isEmpty()
                  ? QStringLiteral("Sul server della classe (%1) manca la tabella dei risultati e "
                                   "il programma non può crearla")
                  : QStringLiteral("Il server della classe (%1) non si può usare");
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
    case PostgresArchive::OpenError::Guarded:
    case PostgresArchive::OpenError::NoRight:
        why = QStringLiteral("Il server della classe (%1) non si può usare");
        break;
    // None shares the CannotConnect wording. An empty reason, or the unreachable() reason, reads
    // as "non risponde".
    case PostgresArchive::OpenError::None:
    case PostgresArchive::OpenError::CannotConnect:
        why = problem.reason.isEmpty() || problem.reason == PostgresArchive::unreachable()
                  ? QStringLiteral("Il server della classe (%1) non risponde.")
                  : QStringLiteral("Il server della classe (%1) non si può "
                                   "usare");
        break;
    }
    QString notice = why.arg(server);
    if (!why.endsWith('.'))
        notice += problem.reason.isEmpty() ? QStringLiteral(": avvisa l'insegnante.")
                                           : ": " + problem.reason + '.';
    // The server's own words are English: they go to the log, never to the pupil.
    return notice + QStringLiteral("\nI risultati vengono conservati su questo computer e saranno "
                                   "inviati al server appena sarà possibile.");
}

// The timer is started only if idle, so a string of losses does not keep pushing the next retry
// later.
void ClassArchive::serverLost(const QString& reason) {
    qCWarning(logServer) << "results stay on this computer for now:" << reason;
    readsClass_ = false;
    if (!retry_.isActive())
        retry_.start();
    if (told_)
        return;
    told_ = true;
    tell(noticeFor({PostgresArchive::OpenError::CannotConnect, {}, reason},
                   describeConnection(connection_)));
}

// Clearing told_ lets the next outage tell the user again.
void ClassArchive::serverBack() {
    stalled_ = false;
    told_ = false;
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
    // FULL is restored whatever the change did, so the result writes that follow keep their own
    // full sync.
    q.exec("PRAGMA synchronous = FULL");
    return done;
}

bool ClassArchive::markUnsent(const QString& nome) {
    // OR IGNORE makes a repeated mark a no-op, and the rowid keeps the order of the first mark.
    return changeUnsent("INSERT OR IGNORE INTO zantoria_da_inviare (nome) VALUES (?)", nome);
}

void ClassArchive::putAside(const QString& nome, const QString& reason) {
    qCWarning(logServer) << "a row the class server cannot take is set aside:" << reason;
    QSqlQuery q(local_.database());
    // OR REPLACE gives a name set aside again its new reason and time.
    q.prepare("INSERT OR REPLACE INTO zantoria_messi_da_parte (nome, motivo, quando) VALUES (?, ?, "
              "?)");
    q.addBindValue(nome);
    q.addBindValue(reason);
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    if (!q.exec()) {
        // Without the note the row stays listed, and is tried again.
        qCWarning(logArchive) << "a row cannot be set aside:" << q.lastError().text();
        return;
    }
    // The row is unlisted only after its note is stored, so it is never in neither table.
    changeUnsent("DELETE FROM zantoria_da_inviare WHERE nome = ?", nome);
    tell(QStringLiteral("Il risultato di \"%1\" non può essere inviato al server della classe: "
                        "%2.\nÈ conservato su questo computer, messo da parte; gli altri "
                        "risultati vengono inviati. Avvisa l'insegnante.")
             .arg(shownName(nome), reason));
}

ResultsArchive::Read<QStringList> ClassArchive::unsent() const {
    QStringList out;
    QSqlQuery q(local_.database());
    // Ordering by rowid sends pupils in the order they were first marked.
    if (!q.exec("SELECT nome FROM zantoria_da_inviare ORDER BY rowid"))
        return Read<QStringList>::failed(SqliteArchive::readFailure(q.lastError()));
    while (q.next())
        out << q.value(0).toString();
    return Read<QStringList>::of(std::move(out));
}

ResultsArchive::Read<QList<ClassArchive::SetAside>> ClassArchive::setAside() const {
    QList<SetAside> out;
    QSqlQuery q(local_.database());
    if (!q.exec("SELECT nome, motivo FROM zantoria_messi_da_parte ORDER BY quando, rowid"))
        return Read<QList<SetAside>>::failed(SqliteArchive::readFailure(q.lastError()));
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString()});
    return Read<QList<SetAside>>::of(std::move(out));
}

// A batch sent here reports through answered. The probe below runs only when nothing is out and
// the server is stalled or not yet read.
void ClassArchive::retry() {
    sendUnsent();
    if (!inFlight_.isEmpty() || (!stalled_ && readsClass_))
        return;
    // Nothing to send: whether the server answers again is asked on its own.
    auto answers = std::make_shared<bool>(false);
    worker_->post(
        [answers](ServerSide& side) {
            *answers =
                side.ensure().error == PostgresArchive::OpenError::None && side.archive().answers();
        },
        context_.get(),
        [this, answers] {
            // A successful probe ends the stall, so the next reads try the server again.
            if (*answers) {
                serverBack();
                readsClass_ = true;
            } else {
                retry_.start();
            }
        });
}

// Each listed name goes one of four ways. An unreadable row is skipped but stays listed. A row no
// longer stored locally, such as an erased one, is unlisted. A row the server would refuse is set
// aside. Any other row joins the batch.
void ClassArchive::sendUnsent() {
    // One batch at a time: the rows of a batch still out are sent again after it.
    if (!inFlight_.isEmpty())
        return;
    // What cannot be read now stays listed, and is sent once it can.
    const Read<QStringList> waiting = unsent();
    if (!waiting.ok())
        return;
    QList<ArchiveRow> batch;
    QStringList names;
    for (const QString& nome : waiting.value) {
        const Read<std::optional<ArchiveRow>> stored = local_.row(nome);
        if (!stored.ok())
            continue;
        if (!stored.value) {
            changeUnsent("DELETE FROM zantoria_da_inviare WHERE nome = ?", nome);
            continue;
        }
        // Checked before it leaves: a value the server would refuse, or a NUL that would cut
        // the name short on the way, sets the row aside.
        if (const QString problem = PostgresArchive::rowProblem(*stored.value);
            !problem.isEmpty()) {
            putAside(nome, problem);
            continue;
        }
        batch << *stored.value;
        names << nome;
    }
    if (batch.isEmpty())
        return;
    // The names of the batch go into inFlight_, so a later write to one of them is caught in
    // again_. For example, if "Ana" is rewritten while her batch is out, she stays listed and goes
    // out again.
    inFlight_ = QSet<QString>(names.cbegin(), names.cend());
    auto outcomes = std::make_shared<QList<PostgresArchive::SendOutcome>>();
    worker_->post([batch, outcomes](ServerSide& side) { *outcomes = side.send(batch); },
                  context_.get(), [this, names, outcomes] { answered(names, *outcomes); });
    // If no answer has come by the time watch_ fires, sendWatch cuts the batch off.
    watch_.start();
}

// An answer stops watch_ and empties inFlight_, so a late timeout does nothing.
void ClassArchive::sendWatch() {
    if (inFlight_.isEmpty())
        return;
    // The server holds the statement past its time: it is cut short, and the result waits here.
    stalled_ = true;
    worker_->abort();
    serverLost(PostgresArchive::unreachable());
}

// Outcomes match names by index. Names past the end of outcomes got no answer and stay listed. A
// name rewritten while out (again) is neither unlisted nor set aside: the server may hold an older
// row, so it counts as left and is sent again.
void ClassArchive::answered(const QStringList& names,
                            const QList<PostgresArchive::SendOutcome>& outcomes) {
    watch_.stop();
    inFlight_.clear();
    bool left = false;
    bool reached = false;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& nome = names.at(i);
        // again_ loses every name of the batch, answered or not, since any name still listed is
        // sent anew whole.
        const bool again = again_.remove(nome);
        if (i >= outcomes.size()) {
            left = true;
            continue;
        }
        const PostgresArchive::SendOutcome& o = outcomes.at(i);
        switch (o.sent) {
        case PostgresArchive::Sent::Done:
            reached = true;
            if (!again) {
                changeUnsent("DELETE FROM zantoria_da_inviare WHERE nome = ?", nome);
                changeUnsent("DELETE FROM zantoria_messi_da_parte WHERE nome = ?", nome);
            }
            left = left || again;
            break;
        case PostgresArchive::Sent::Refused:
            reached = true;
            if (!again)
                putAside(nome, o.reason);
            left = left || again;
            break;
        case PostgresArchive::Sent::Unreachable:
            serverLost(o.reason);
            left = true;
            break;
        case PostgresArchive::Sent::Blocked:
            // The whole server refuses: every row waits, and the teacher is told why.
            serverLost(o.reason);
            left = true;
            break;
        }
    }
    // Any row that reached the server, taken or refused, proves the server answers.
    if (reached) {
        serverBack();
        readsClass_ = true;
    }
    // When names are left, the timer spaces the next attempt. When all were settled, rows written
    // during the batch go out at once.
    if (left)
        retry_.start();
    else if (reached)
        sendUnsent(); // what was recorded while the batch was out
}

ResultsArchive::Outcome ClassArchive::createRow(const QString& nome, int indice) {
    // Marked before the write: a program stopped in between sends the row again, harmlessly.
    markUnsent(nome);
    const Outcome written = local_.createRow(nome, indice);
    if (!written)
        return written;
    if (inFlight_.contains(nome))
        again_.insert(nome);
    sendUnsent();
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
    // An empty name returns a default Outcome and touches neither the list nor the file.
    if (nome.isEmpty())
        return {};
    markUnsent(nome);
    const Outcome written = local_.recordAttempt(nome, values, dateFields, tentativo);
    if (!written)
        return written;
    if (inFlight_.contains(nome))
        again_.insert(nome);
    sendUnsent();
    return written;
}

// The server is erased first and synchronously, using the teacher's role when one is held. The
// local row goes only after the server confirms, so a later send cannot bring the row back. A
// timeout keeps the local row, stalls reads and starts the retry timer. Once the local row is
// gone, sendUnsent finds no row and unlists the name.
ResultsArchive::Outcome ClassArchive::erase(const QString& nome) {
    const QString teacher = teacherConnection();
    const std::optional<Outcome> onServer = worker_->run<Outcome>(
        [nome, teacher](ServerSide& side) -> Outcome {
            if (!teacher.isEmpty()) {
                PostgresArchive* asTeacher = side.asTeacher(teacher);
                return asTeacher ? asTeacher->erase(nome) : Outcome{Failure::Unreachable, {}};
            }
            if (side.ensure().error != PostgresArchive::OpenError::None)
                return {Failure::Unreachable, {}};
            return side.archive().erase(nome);
        },
        SendWaitMs);
    if (!onServer) {
        stalled_ = true;
        retry_.start();
        return {Failure::Unreachable, {}};
    }
    if (!onServer->ok())
        return *onServer;
    again_.remove(nome);
    return local_.erase(nome);
}

// Runs a nested event loop that polls every 5 ms, ignoring user input. The deadline is checked
// only while no batch is out. With rows still listed, the loop resends at most every 200 ms; again
// starts expired, so the first idle poll sends at once. It returns true only when nothing is out
// and the list reads as empty.
bool ClassArchive::flush(int waitMs) {
    QDeadlineTimer deadline(waitMs);
    QDeadlineTimer again;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!inFlight_.isEmpty())
            return;
        const Read<QStringList> left = unsent();
        if (deadline.hasExpired() || !left.ok() || left.value.isEmpty()) {
            loop.quit();
        } else if (again.hasExpired()) {
            sendUnsent();
            again.setRemainingTime(200);
        }
    });
    poll.start(5);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const Read<QStringList> left = unsent();
    return inFlight_.isEmpty() && left.ok() && left.value.isEmpty();
}

// A whole-class read uses the teacher's role when one is held; if that role cannot open, the read
// falls back to this computer. A failed read only logs. A timeout sets stalled_, so reads stay
// local until retry's probe calls serverBack. Both flags change inside a const method.
template <typename T, typename Reader>
ResultsArchive::Read<T> ClassArchive::readEither(Reader read, bool wholeClass) const {
    if (!stalled_) {
        const QString teacher = wholeClass ? teacherConnection() : QString();
        const std::optional<Read<T>> fromServer = worker_->run<Read<T>>(
            [read, teacher](ServerSide& side) {
                PostgresArchive* asTeacher = side.asTeacher(teacher);
                if (!teacher.isEmpty())
                    return asTeacher ? read(static_cast<const ResultsArchive&>(*asTeacher))
                                     : Read<T>::failed({Failure::Unreachable, {}});
                return side.read<Read<T>>(read);
            },
            ReadWaitMs);
        if (fromServer && fromServer->ok()) {
            readsClass_ = true;
            return *fromServer;
        }
        // Whatever kept the server from answering, this computer's file answers in its words.
        if (fromServer)
            qCWarning(logServer) << "a read from the class server failed:" << fromServer->detail;
        // Too slow: until the server answers again, reads stay on this computer.
        if (!fromServer) {
            stalled_ = true;
            retry_.start();
        }
    }
    readsClass_ = false;
    return read(static_cast<const ResultsArchive&>(local_));
}

ResultsArchive::Read<QStringList> ClassArchive::names() const {
    return readEither<QStringList>([](const ResultsArchive& from) { return from.names(); }, true);
}

// A single row is not a whole-class read, so it always uses the lab's role.
ResultsArchive::Read<std::optional<ArchiveRow>> ClassArchive::row(const QString& nome) const {
    return readEither<std::optional<ArchiveRow>>(
        [nome](const ResultsArchive& from) { return from.row(nome); });
}

ResultsArchive::Read<QList<ArchiveRow>> ClassArchive::rows() const {
    return readEither<QList<ArchiveRow>>([](const ResultsArchive& from) { return from.rows(); },
                                         true);
}
