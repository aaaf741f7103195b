// The results archive as the screens use it: the table tabzantoria, one row per pupil, in which
// every exercise overwrites its own group of fields with its latest score and the date. Behind
// it a store keeps the rows (the local SQLite file today); a refusal comes back as a value and
// the user interface tells it.
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

class QSqlDatabase;
struct Tentativo;
class QSqlError;
class QSqlQuery;

// One row of tabzantoria, its 62 values in field order; an empty field is a null QVariant.
struct ArchiveRow {
    QList<QVariant> values;
    // When each group was recorded, by the group's date field: milliseconds since the epoch,
    // UTC. Kept beside the 62 fields (the table tempizantoria); rows of older files have none.
    QHash<QString, qint64> times;

    QVariant at(int position) const { return values.value(position); }
    QVariant field(const QString& name) const;
};

// A field and the value to store in it.
struct FieldValue {
    QString name;
    QVariant value;
};

class ResultsArchive {
public:
    static constexpr int FieldCount = 62;

    // The fields in their fixed order; the order is part of the file format.
    static const QStringList& fieldNames();
    static int fieldPosition(const QString& name);
    // The SQL statement that creates the table (used for the export database too).
    static QString createTableSql(const QString& table, bool uniqueIndex);

    // The side table of the instants each group was recorded at: one row per pupil and date
    // field, so the 62 fields stay as they are.
    static constexpr const char* TimesTable = "tempizantoria";
    static QString createTimesTableSql(const QString& table);

    // When one group of a row was recorded: its date field and, where known, the instant.
    struct Stamp {
        QDate date;
        std::optional<qint64> msecs; // since the epoch, UTC
        static Stamp of(const ArchiveRow& row, const QString& dateField);
    };
    // Whether an incoming result of a group replaces the stored one. The later instant wins; a
    // result known only by its day (from a file older than the times) counts as recorded at the
    // start of that day in UTC, so a timed result of the same day is newer. An empty group is
    // always replaced, and on a tie the incoming result wins: a result sent again is the same.
    static bool replaces(const Stamp& incoming, const Stamp& stored);

    // Why a write or a read was refused.
    enum class Failure {
        None,
        DiskFull,
        ReadOnly,    // the file or the disk takes no writes
        Locked,      // another program holds the archive; trying again may succeed
        Unreachable, // the class server does not answer
        Damaged,     // the file is damaged or no longer an archive
        Other,
    };
    struct [[nodiscard]] Outcome {
        Failure failure = Failure::None;
        QString detail; // the engine's own words, for Other
        bool ok() const { return failure == Failure::None; }
        explicit operator bool() const { return ok(); }
    };

    // What a read found, or why it could not read: a locked or damaged archive, or a server
    // that does not answer, must never pass for an empty one.
    template <typename T> struct [[nodiscard]] Read : Outcome {
        T value{}; // empty when the read failed
        static Read of(T found) {
            Read r;
            r.value = std::move(found);
            return r;
        }
        static Read failed(Outcome why) {
            Read r;
            static_cast<Outcome&>(r) = std::move(why);
            return r;
        }
        // Read or found? The caller says which it asks.
        explicit operator bool() const = delete;
    };

    virtual ~ResultsArchive() = default;

    // Makes sure a row named nome exists; a new row gets indice.
    virtual Outcome createRow(const QString& nome, int indice) = 0;
    // Overwrites the given fields of nome's row and sets each date field to today, all or
    // nothing; adds the row when missing. An empty nome records nothing.
    virtual Outcome record(const QString& nome, const QList<FieldValue>& values,
                           const QStringList& dateFields) = 0;
    // The same, with the attempt and the answers that made the result, all or nothing. A store
    // that keeps no answers (the class server, so far) records the result alone.
    virtual Outcome recordAttempt(const QString& nome, const QList<FieldValue>& values,
                                  const QStringList& dateFields, const Tentativo& tentativo) {
        (void)tentativo;
        return record(nome, values, dateFields);
    }
    // Removes every trace of nome that the store keeps, all or nothing; a pupil it does not
    // know is no failure.
    virtual Outcome erase(const QString& nome) {
        (void)nome;
        return {Failure::Other, QStringLiteral("questo archivio non può cancellare un alunno")};
    }
    // Every nome in stored order.
    virtual Read<QStringList> names() const = 0;
    // nome's row; no value when the archive has no such pupil.
    virtual Read<std::optional<ArchiveRow>> row(const QString& nome) const = 0;
    // Every row in stored order; a store overrides it when it can read them at once.
    virtual Read<QList<ArchiveRow>> rows() const;
    // Where the rows are kept, as a message names it (the file's path).
    virtual QString location() const = 0;
    // Where names and rows were last read: this computer's file with no server configured, the
    // class server, or the file because the server did not answer.
    enum class Source { File, Server, FileServerDown };
    virtual Source source() const { return Source::File; }
    // A notice the user is to be told once, such as results kept on this computer for later;
    // empty when there is none. Taking it clears it.
    virtual QString takeNotice() { return {}; }

protected:
    // A refused statement as the store words it.
    using Refusal = Outcome (*)(const QSqlError&);
    // What both stores read alike: the names in the given order, and one pupil's row.
    static Read<QStringList> storedNames(const QSqlDatabase& db, const QString& order,
                                         Refusal refused);
    static Read<std::optional<ArchiveRow>> storedRow(const QSqlDatabase& db, const QString& nome,
                                                     Refusal refused);
    // The row a SELECT * of tabzantoria stands on.
    static ArchiveRow rowAt(const QSqlQuery& q);
};
