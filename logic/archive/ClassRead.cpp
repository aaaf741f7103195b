/*
 * Copies the class from the server into a private SQLite file laid out like the local archive.
 * fromServer opens a PostgresArchive on the given schema and creates the file in a temporary
 * folder, with journaling off and one open transaction. It then streams each server row into the
 * results table, and each row's per-field instants into the times table, and commits at the end.
 * The result says whether the server did not answer, the copy was cancelled or failed, or the file
 * is ready at path; that file lasts only as long as folder.
 */
#include "archive/ClassRead.h"

#include "archive/ExportFile.h"
#include "archive/PostgresArchive.h"
#include "archive/SqliteStatement.h"
#include "services/Log.h"
#include "services/Services.h"

#include <QScopeGuard>

ClassRead ClassRead::fromServer(const QString& connection, const QString& schema,
                                const std::atomic<bool>& cancel) {
    ClassRead out;
    SystemToday today; // the server store dates what it records; an export records nothing
    PostgresArchive server(today, ServerSchema(schema));
    const PostgresArchive::Opened opened = server.open(connection);
    // A server that cannot be opened gives ServerDown with its detail, before any file is made.
    if (opened.error != PostgresArchive::OpenError::None) {
        out.result = Result::ServerDown;
        out.detail = opened.detail;
        return out;
    }
    out.folder = std::make_unique<QTemporaryDir>();
    // Returning here leaves result at its default, Failed.
    if (!out.folder->isValid()) {
        qCWarning(logExport) << "no private folder for the class:" << out.folder->errorString();
        return out;
    }
    const QString path = out.folder->filePath(QStringLiteral("classe.sqlite"));
    sqlite3* file = nullptr;
    // The guard closes the file on every return, including each failed one.
    const auto closeFile = qScopeGuard([&file] { sqlite3_close_v2(file); });
    // Logs the step with SQLite's message and hands back out with result still Failed.
    auto failed = [&out, &file](const char* step) {
        qCWarning(logExport) << "the class could not be copied," << step << ":"
                             << (file ? sqlite3_errmsg(file) : "");
        return std::move(out);
    };
    if (sqlite3_open_v2(ExportFile::native(path).constData(), &file,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return failed("open");
    // A scratch copy: lost with the export if the computer stops.
    for (const QString& s :
         QStringList{"PRAGMA journal_mode = OFF", "PRAGMA synchronous = OFF"} +
             ResultsArchive::createTableSql("tabzantoria", false).split(';', Qt::SkipEmptyParts) +
             QStringList{ResultsArchive::createTimesTableSql(ResultsArchive::TimesTable),
                         "BEGIN"}) {
        if (!s.trimmed().isEmpty() && !SqliteStatement(file, s).run())
            return failed("create");
    }
    // One numbered placeholder per field: with three fields this would read "?1, ?2, ?3".
    QStringList marks;
    for (int i = 1; i <= ResultsArchive::FieldCount; ++i)
        marks << QStringLiteral("?%1").arg(i);
    SqliteStatement insert(file, "INSERT INTO tabzantoria VALUES (" + marks.join(", ") + ")");
    // The instants go with the rows, so the merge on the disk knows which result is newer.
    SqliteStatement time(file, QStringLiteral("INSERT OR REPLACE INTO %1 (nome, campo, quando) "
                                              "VALUES (?1, ?2, ?3)")
                                   .arg(ResultsArchive::TimesTable));
    bool written = insert.prepared() && time.prepared();
    bool cancelled = false;
    // Every value goes into the file as the server sent it: numbers as numbers, text and
    // dates as their UTF-8 text.
    const ResultsArchive::Outcome answered = server.eachRow([&](const ServerRows::Row& row) {
        // cancelled records that the stop came from cancel, since a failed write also returns
        // false.
        if (cancel) {
            cancelled = true;
            return false;
        }
        insert.reset();
        for (int i = 0; i < ResultsArchive::FieldCount; ++i) {
            const ServerRows::Field& f = row.fields[std::size_t(i)];
            if (f.kind == ServerRows::Field::Number)
                insert.bind(i + 1, f.number);
            else if (f.kind == ServerRows::Field::Text)
                insert.bindUtf8(i + 1, f.text);
            else
                insert.bindNull(i + 1);
        }
        // Once a write fails, written stays false, and that row's instants and later ones are not
        // written.
        written = written && insert.run();
        for (const auto& [campo, quando] : row.instants) {
            if (!written)
                break;
            time.reset();
            // Each instant is keyed by the text of the row's first field, together with the field
            // it belongs to.
            time.bindUtf8(1, row.fields[0].text).bindUtf8(2, campo).bind(3, quando);
            written = time.run();
        }
        return written;
    });
    // A server error met while reading is reported before a cancel or a failed write.
    if (!answered.ok()) {
        out.result = Result::ServerDown;
        out.detail = answered.detail;
        return out;
    }
    if (cancelled) {
        out.result = Result::Cancelled;
        return out;
    }
    // Every insert ran inside the BEGIN above, so nothing is kept in the file unless this COMMIT
    // succeeds.
    if (!written || !SqliteStatement(file, "COMMIT").run())
        return failed("write");
    out.result = Result::Read;
    out.path = path;
    return out;
}
