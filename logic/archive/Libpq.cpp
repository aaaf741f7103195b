/*
 * Finds libpq's functions in the copy of the library already in the process and keeps them in one
 * table, built once. get hands the table out only when every entry was found. connectionOf reaches
 * the libpq connection under a Qt PostgreSQL connection, so those functions can be called on it.
 */
#include "archive/Libpq.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <dlfcn.h>
#include <type_traits>

namespace {

Libpq load() {
    Libpq pq;
    // RTLD_NOLOAD makes dlopen find the library only if it is already loaded, so nothing is loaded
    // here; without it every entry stays null.
    void* lib = ::dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
    if (!lib)
        return pq;
    bool all = true;
    auto find = [lib, &all](auto& entry, const char* name) {
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(::dlsym(lib, name));
        all = all && entry;
    };
    find(pq.execParams, "PQexecParams");
    find(pq.resultStatus, "PQresultStatus");
    find(pq.ntuples, "PQntuples");
    find(pq.nfields, "PQnfields");
    find(pq.ftype, "PQftype");
    find(pq.getisnull, "PQgetisnull");
    find(pq.getvalue, "PQgetvalue");
    find(pq.getlength, "PQgetlength");
    find(pq.errorField, "PQresultErrorField");
    find(pq.connectionError, "PQerrorMessage");
    find(pq.status, "PQstatus");
    find(pq.clear, "PQclear");
    // A null clear marks the table as incomplete, and get tests clear alone.
    if (!all)
        pq.clear = nullptr;
    return pq;
}

} // namespace

const Libpq* Libpq::get() {
    // The static is built once, on the first call, and the same table is reused by every later
    // call.
    static const Libpq lib = load();
    return lib.clear ? &lib : nullptr;
}

void* Libpq::connectionOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Qt 6 names the handle's type by libpq's struct.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<void* const*>(handle.constData());
}
