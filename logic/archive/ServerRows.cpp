/*
 * Reads a PostgreSQL class server's results table straight through libpq in the binary form,
 * joined with each name's per-field instants from the times table. Answer owns one libpq result
 * and the error of making it. read builds the SELECT and checks the column types; when a number
 * field has an unexpected type it runs the query again with that column cast to text. It then
 * hands each row, in byte order of the names, to a callback as views into the result, and each
 * turns those views into self-contained ArchiveRow values. A Row's views last only while read
 * runs, and the Row is reused for the next row.
 */
#include "archive/ServerRows.h"

#include "archive/Libpq.h"

#include <QSqlDatabase>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// The server's type numbers of the columns read here.
enum Oid : unsigned {
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    TextArray = 1009,
    Int8Array = 1016,
};

// One statement's answer, every value in the binary form.
class Answer {
public:
    // A missing libpq, a missing native handle or a closed database leaves result_ null with a
    // connection error. The statement has no parameters and asks for every column in the binary
    // form; a null result is taken as a lost connection, and any status other than TuplesOk keeps
    // the server's SQLSTATE and message as a statement error.
    Answer(const QSqlDatabase& db, const QString& sql) {
        pq_ = Libpq::get();
        void* connection = Libpq::connectionOf(db);
        if (!pq_ || !connection || !db.isOpen()) {
            error_ =
                QSqlError(QStringLiteral("no libpq connection"), {}, QSqlError::ConnectionError);
            return;
        }
        result_ = pq_->execParams(connection, sql.toUtf8().constData(), 0, nullptr, nullptr,
                                  nullptr, nullptr, Libpq::Binary);
        if (!result_) {
            error_ = QSqlError({}, QString::fromUtf8(pq_->connectionError(connection)),
                               QSqlError::ConnectionError);
        } else if (pq_->resultStatus(result_) != Libpq::TuplesOk) {
            // A connection lost on the way has no state: the caller takes it as unreachable.
            const char* state = pq_->errorField(result_, Libpq::SqlState);
            const char* message = pq_->errorField(result_, Libpq::PrimaryMessage);
            error_ = QSqlError({}, QString::fromUtf8(message ? message : ""),
                               QSqlError::StatementError, QString::fromLatin1(state ? state : ""));
        }
    }
    // The result is freed here once; copying is deleted so that two Answers never free the same
    // result.
    ~Answer() {
        if (result_)
            pq_->clear(result_);
    }
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;

    const QSqlError& error() const { return error_; }
    // These read result_ directly, so callers check error() first, as read and names do.
    int rows() const { return pq_->ntuples(result_); }
    int columns() const { return pq_->nfields(result_); }
    unsigned type(int column) const { return pq_->ftype(result_, column); }
    bool isNull(int row, int column) const { return pq_->getisnull(result_, row, column); }
    std::string_view bytes(int row, int column) const {
        return {pq_->getvalue(result_, row, column),
                std::size_t(pq_->getlength(result_, row, column))};
    }

private:
    const Libpq* pq_ = nullptr;
    void* result_ = nullptr;
    QSqlError error_;
};

// Carries SQLSTATE XX000, PostgreSQL's internal-error state, so the caller treats it as a
// statement error rather than an unreachable server.
QSqlError unexpected(const QString& what) {
    return QSqlError(QStringLiteral("unexpected answer from the server: %1").arg(what), {},
                     QSqlError::StatementError, QStringLiteral("XX000"));
}

QString text(std::string_view b) {
    return QString::fromUtf8(b.data(), qsizetype(b.size()));
}

// A date kept as ISO text; the common form without building a string.
QDate isoDate(std::string_view b) {
    auto digits = [&b](std::size_t from, std::size_t count) {
        int v = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (b[i] < '0' || b[i] > '9')
                return -1;
            v = v * 10 + (b[i] - '0');
        }
        return v;
    };
    // The fast path takes exactly ten bytes with dashes at 4 and 7 and digits elsewhere; anything
    // else, such as a longer year or a timestamp text, goes through QDate::fromString, and a month
    // out of range gives an invalid QDate.
    if (b.size() == 10 && b[4] == '-' && b[7] == '-') {
        const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
        if (y >= 0 && m >= 0 && d >= 0)
            return QDate(y, m, d);
    }
    return QDate::fromString(text(b), Qt::ISODate);
}

// A number field of a column of another type, sent as text.
QVariant number(std::string_view b) {
    bool whole = false;
    // The bytes are wrapped without copying; a text that is not a whole 64-bit integer, such as
    // "2.5", comes back as the text itself.
    const qlonglong n = QByteArray::fromRawData(b.data(), qsizetype(b.size())).toLongLong(&whole);
    return whole ? QVariant(n) : QVariant(text(b));
}

// The elements of a one-dimensional array in the binary form; false when it is not one.
bool elements(std::string_view b, QVarLengthArray<std::string_view, 16>& out) {
    auto int32 = [&b](std::size_t at) { return qFromBigEndian<qint32>(b.data() + at); };
    // The first word counts dimensions, and zero means an empty array. With one dimension the
    // element count sits at byte 12 and the elements start at byte 20, each a 4-byte big-endian
    // length before its bytes; a NULL element's length of -1 is refused. Two elements of lengths 3
    // and 4 need 20 + 4 + 3 + 4 + 4 = 35 bytes.
    if (b.size() < 12)
        return false;
    if (int32(0) == 0)
        return true;
    if (int32(0) != 1 || b.size() < 20)
        return false;
    const qint32 count = int32(12);
    std::size_t at = 20;
    for (qint32 i = 0; i < count; ++i) {
        // at never passes b.size(), so these unsigned subtractions cannot wrap.
        if (b.size() - at < 4)
            return false;
        const qint32 length = int32(at);
        at += 4;
        if (length < 0 || b.size() - at < std::size_t(length))
            return false;
        out.append(b.substr(at, std::size_t(length)));
        at += std::size_t(length);
    }
    return true;
}

// The same name test decides both the cast to text in the query and the parsing with isoDate in
// each.
bool isDate(int position) {
    return ResultsArchive::fieldNames().at(position).endsWith(QLatin1String("data"));
}

// The name, the dates and the fields flagged in asText are cast to text; the others come in their
// own binary type. The instants are grouped per name and left-joined, so a name without instants
// gets NULL arrays, which read treats as no instants. The fields come first, then the names array
// at FieldCount and the instants at FieldCount + 1.
QString selection(const QString& table, const QString& times, const QList<bool>& asText) {
    QStringList columns;
    for (int i = 0; i < ResultsArchive::FieldCount; ++i) {
        const QString column = "t.\"" + ResultsArchive::fieldNames().at(i) + '"';
        columns << (i == 0 || isDate(i) || asText.at(i) ? column + "::text" : column);
    }
    return QStringLiteral("SELECT %1, s.campi, s.quandi FROM %2 t LEFT JOIN (SELECT nome, "
                          "array_agg(campo::text) AS campi, array_agg(quando::int8) AS quandi "
                          "FROM %3 GROUP BY nome) s ON s.nome = t.nome")
        .arg(columns.join(", "), table, times);
}

} // namespace

namespace ServerRows {

QSqlError read(const QSqlDatabase& db, const QString& table, const QString& times,
               const std::function<bool(const Row&)>& take) {
    constexpr int Fields = ResultsArchive::FieldCount;
    QList<bool> asText(Fields, false);
    auto answer = std::make_unique<Answer>(db, selection(table, times, asText));
    if (answer->error().isValid())
        return answer->error();
    // Every field plus the two arrays of the join.
    if (answer->columns() != Fields + 2)
        return unexpected(QStringLiteral("%1 columns").arg(answer->columns()));
    // A table made by hand may hold a number field in a type of its own: that column again,
    // as text.
    bool again = false;
    // Field 0 is always cast to text, so the scan starts at 1. Only the second answer's rows are
    // read; the first answer is dropped.
    for (int i = 1; i < Fields; ++i) {
        const unsigned type = answer->type(i);
        if (!isDate(i) && type != Int2 && type != Int4 && type != Int8)
            again = asText[i] = true;
    }
    if (again) {
        answer = std::make_unique<Answer>(db, selection(table, times, asText));
        if (answer->error().isValid())
            return answer->error();
    }
    const Answer& a = *answer;
    if (a.type(Fields) != TextArray || a.type(Fields + 1) != Int8Array)
        return unexpected(QStringLiteral("the instants' types"));
    // The types are kept once, so the row loop does not ask libpq for them on every field.
    unsigned types[Fields];
    for (int i = 0; i < Fields; ++i)
        types[i] = a.type(i);

    // In byte order of the names, as the server's collation "C" would give it: sorting the
    // names here spares the server sorting the whole wide rows.
    std::vector<int> order(std::size_t(a.rows()));
    // Only the row indexes are sorted; string_view compares raw bytes, so "Zeno" comes before
    // "ada".
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&a](int x, int y) { return a.bytes(x, 0) < a.bytes(y, 0); });
    Row row;
    QVarLengthArray<std::string_view, 16> names, instants;
    for (const int r : order) {
        for (int i = 0; i < Fields; ++i) {
            Field& f = row.fields[std::size_t(i)];
            const std::string_view b = a.isNull(r, i) ? std::string_view() : a.bytes(r, i);
            if (a.isNull(r, i)) {
                f.kind = Field::Null;
            } else if (types[i] == Int2 || types[i] == Int4 || types[i] == Int8) {
                // Each integer type has a fixed big-endian width (int2 two bytes, int4 four, int8
                // eight), and any other length aborts the whole read.
                const std::size_t size = types[i] == Int2 ? 2 : types[i] == Int4 ? 4 : 8;
                if (b.size() != size)
                    return unexpected(QStringLiteral("a number"));
                f.kind = Field::Number;
                f.number = size == 2   ? qFromBigEndian<qint16>(b.data())
                           : size == 4 ? qFromBigEndian<qint32>(b.data())
                                       : qFromBigEndian<qint64>(b.data());
            } else {
                f.kind = Field::Text;
                f.text = b;
            }
        }
        // The Row is reused, so last row's instants are cleared. Both arrays must be present, and
        // they pair by position: the k-th field name with the k-th instant.
        row.instants.clear();
        if (!a.isNull(r, Fields) && !a.isNull(r, Fields + 1)) {
            names.clear();
            instants.clear();
            if (!elements(a.bytes(r, Fields), names) ||
                !elements(a.bytes(r, Fields + 1), instants) || names.size() != instants.size())
                return unexpected(QStringLiteral("the instants"));
            for (qsizetype k = 0; k < names.size(); ++k) {
                if (instants.at(k).size() != 8)
                    return unexpected(QStringLiteral("an instant"));
                row.instants.append({names.at(k), qFromBigEndian<qint64>(instants.at(k).data())});
            }
        }
        // A false from take stops early, and that still counts as success.
        if (!take(row))
            break;
    }
    // An invalid QSqlError means success, including an early stop.
    return {};
}

// The map's keys view the bytes held in utf8, which lives as long as campi, so a date field's
// instant reuses one shared QString; a field name not in the map gets a fresh string.
QSqlError each(const QSqlDatabase& db, const QString& table, const QString& times,
               const std::function<bool(ArchiveRow&&)>& take) {
    constexpr int Fields = ResultsArchive::FieldCount;
    bool date[Fields];
    for (int i = 0; i < Fields; ++i)
        date[i] = isDate(i);
    // The date fields' names, shared by every row instead of one string each.
    std::unordered_map<std::string_view, QString> campi;
    QList<QByteArray> utf8;
    for (int i = 1; i < Fields; ++i) {
        if (!date[i])
            continue;
        utf8 << ResultsArchive::fieldNames().at(i).toUtf8();
        campi.emplace(std::string_view(utf8.last().constData(), std::size_t(utf8.last().size())),
                      ResultsArchive::fieldNames().at(i));
    }
    return read(db, table, times, [&](const Row& sent) {
        ArchiveRow row;
        row.values.reserve(Fields);
        for (int i = 0; i < Fields; ++i) {
            const Field& f = sent.fields[std::size_t(i)];
            if (f.kind == Field::Null)
                row.values.append(QVariant());
            else if (f.kind == Field::Number)
                row.values.append(f.number == int(f.number) ? QVariant(int(f.number))
                                                            : QVariant(qlonglong(f.number)));
            else if (i == 0)
                row.values.append(text(f.text));
            else if (date[i])
                row.values.append(isoDate(f.text));
            else
                row.values.append(number(f.text));
        }
        for (const auto& [campo, quando] : sent.instants) {
            const auto known = campi.find(campo);
            row.times.insert(known != campi.end() ? known->second : text(campo), quando);
        }
        return take(std::move(row));
    });
}

// Collation "C" orders by bytes, as read's sort does. A NULL name becomes a null QString, and the
// names are appended to out without clearing it.
QSqlError names(const QSqlDatabase& db, const QString& table, QStringList& out) {
    const Answer a(
        db, QStringLiteral("SELECT nome::text FROM %1 ORDER BY nome COLLATE \"C\"").arg(table));
    if (a.error().isValid())
        return a.error();
    const int count = a.rows();
    out.reserve(count);
    for (int r = 0; r < count; ++r)
        out << (a.isNull(r, 0) ? QString() : text(a.bytes(r, 0)));
    return {};
}

} // namespace ServerRows
