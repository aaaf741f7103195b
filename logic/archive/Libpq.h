// libpq's entry points the program calls itself, beside Qt's driver: found in the library the
// driver has already loaded, so the build needs no libpq headers of its own.
#pragma once

class QSqlDatabase;

struct Libpq {
    void* (*execParams)(void*, const char*, int, const unsigned*, const char* const*, const int*,
                        const int*, int) = nullptr;
    int (*resultStatus)(const void*) = nullptr;
    int (*ntuples)(const void*) = nullptr;
    int (*nfields)(const void*) = nullptr;
    unsigned (*ftype)(const void*, int) = nullptr;
    int (*getisnull)(const void*, int, int) = nullptr;
    char* (*getvalue)(const void*, int, int) = nullptr;
    int (*getlength)(const void*, int, int) = nullptr;
    char* (*errorField)(const void*, int) = nullptr;
    char* (*connectionError)(const void*) = nullptr;
    int (*status)(const void*) = nullptr;
    void (*clear)(void*) = nullptr;

    static constexpr int ConnectionOk = 0;
    static constexpr int TuplesOk = 2;
    static constexpr int SqlState = 'C';
    static constexpr int PrimaryMessage = 'M';
    static constexpr int Binary = 1;

    // Null when the driver's libpq is not loaded, or lacks one of them.
    static const Libpq* get();
    // The libpq connection under a QPSQL connection; null for another driver or none.
    static void* connectionOf(const QSqlDatabase& db);
};
