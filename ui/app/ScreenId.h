// The program's screens by id. The name is the screen's object name.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>

enum class ScreenId {
    Registrazione,
    Menu,
    Schema,
    Protagonisti,
    Questionario,
    Risultati,
    Settori,
    Lezioni,
    Statistiche,
    Classe,
};

// The count comes from the last enumerator (10 here), so a new screen has to be added before
// Classe or this must change.
inline constexpr std::size_t ScreenCount = std::size_t(ScreenId::Classe) + 1;

// Indexed by enumerator value: names stay in the enum's order, one for each screen.
inline constexpr std::array<std::string_view, ScreenCount> ScreenNames{
    "registrazione", "menu",    "schema",  "protagonisti", "questionario",
    "risultati",     "settori", "lezioni", "statistiche",  "classe",
};

inline QString screenName(ScreenId id) {
    const std::string_view name = ScreenNames[std::size_t(id)];
    // The names are plain ASCII, so Latin-1 decoding keeps them unchanged.
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}
