/*
 * Wraps one prepared statement of the SQLite engine. The constructor prepares it, each bind call
 * fills a parameter and returns the statement so calls chain, and next or run steps it, keeping
 * the step's result code for error(). A failed prepare leaves the handle null, after which every
 * bind does nothing and stepping reports an error.
 */
#include "archive/SqliteStatement.h"

#include <QDate>

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) {
    const QByteArray text = sql.toUtf8();
    // Only the first statement in sql is prepared, and no tail is asked for, so text after it is
    // ignored.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK)
        stmt_ = nullptr;
}

SqliteStatement& SqliteStatement::bind(int i, sqlite3_int64 value) {
    if (stmt_)
        sqlite3_bind_int64(stmt_, i, value);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int i, const QString& value) {
    if (stmt_) {
        const QByteArray text = value.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because text is destroyed when this block
        // ends.
        sqlite3_bind_text(stmt_, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    return *this;
}

SqliteStatement& SqliteStatement::bindUtf8(int i, std::string_view text) {
    if (stmt_)
        sqlite3_bind_text(stmt_, i, text.data(), int(text.size()), SQLITE_STATIC);
    return *this;
}

SqliteStatement& SqliteStatement::bindNull(int i) {
    if (stmt_)
        sqlite3_bind_null(stmt_, i);
    return *this;
}

SqliteStatement& SqliteStatement::bindStored(int i, const QVariant& value) {
    if (!stmt_)
        return *this;
    // The driver hands an empty field out typed as its column.
    if (value.isNull()) {
        sqlite3_bind_null(stmt_, i);
        return *this;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Bool:
        // Every integer-like type, bool included, is stored as a 64-bit integer, so true binds as
        // 1.
        sqlite3_bind_int64(stmt_, i, value.toLongLong());
        return *this;
    case QMetaType::Double:
        sqlite3_bind_double(stmt_, i, value.toDouble());
        return *this;
    default:
        break;
    }
    // Dates bind as ISO yyyy-MM-dd text, the form the local archive keeps; any other type goes
    // through its string conversion.
    const QString text = value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate)
                                                            : value.toString();
    // A type with no string form converts to a null string, which binds as NULL rather than as
    // empty text.
    if (text.isNull()) {
        sqlite3_bind_null(stmt_, i);
        return *this;
    }
    return bind(i, text);
}

bool SqliteStatement::next() {
    // An unprepared statement counts as an error, so error() is true afterwards.
    rc_ = stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR;
    return rc_ == SQLITE_ROW;
}

bool SqliteStatement::run() {
    // A statement that yields a row still counts as run.
    next();
    return rc_ == SQLITE_DONE || rc_ == SQLITE_ROW;
}

QString SqliteStatement::text(int column) const {
    // A NULL column gives a null pointer, which becomes a null QString.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)));
}
