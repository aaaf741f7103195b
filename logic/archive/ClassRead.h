// The class read from the server for an export: its rows, in the server's order, become the
// rows of a private file of the local archive's layout, which is then merged as a computer's
// archive is.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

struct [[nodiscard]] ClassRead {
    enum class Result { Read, ServerDown, Failed, Cancelled };
    Result result = Result::Failed;
    QString path;   // the private file, while folder lives
    QString detail; // what the server said when it did not answer
    std::unique_ptr<QTemporaryDir> folder;

    // Reads the class kept in the schema from the server of this libpq connection string;
    // cancel stops it.
    static ClassRead fromServer(const QString& connection, const QString& schema,
                                const std::atomic<bool>& cancel);
};
