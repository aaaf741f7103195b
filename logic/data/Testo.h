// A text of the program's tables as Qt reads it: the tables hold UTF-8.
#pragma once

#include <QString>

#include <string_view>

inline QString testo(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
