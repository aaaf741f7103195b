// A connection of its own to one SQLite file, for the work done on whole archive files (moving
// them into a class, closing a school year, counting what they keep): gone with the object.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <utility>

class ConnessioneFile {
public:
    ConnessioneFile(const QString& path, bool soloLettura);
    ~ConnessioneFile();
    ConnessioneFile(const ConnessioneFile&) = delete;
    ConnessioneFile& operator=(const ConnessioneFile&) = delete;

    bool aperta() const { return aperta_; }
    QSqlDatabase db() const { return QSqlDatabase::database(nome_, false); }

    // Every table and its number of rows, by name; nothing when a count fails.
    std::optional<QList<std::pair<QString, qint64>>> conteggi() const;

private:
    QString nome_;
    bool aperta_ = false;
};
