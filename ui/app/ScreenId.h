// The program's screens by id. The name is the screen's objectName, which is also what the
// return tag holds when a screen sends the pupil elsewhere.
#pragma once

#include "data/Testo.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

enum class ScreenId {
    FrmNOME,
    Fmenu,
    Fschemi2,
    Fmercato2,
    FQuestionario,
    FRisultati,
    Fclassificare,
    FLezioni,
    frmgeoda,
    Classe,
};

inline constexpr std::size_t ScreenCount = std::size_t(ScreenId::Classe) + 1;

inline constexpr std::array<std::string_view, ScreenCount> ScreenNames{
    "FrmNOME",    "Fmenù",         "Fschemi2", "Fmercato2", "FQuestionario",
    "FRisultati", "Fclassificare", "FLezioni", "frmgeoda",  "Classe",
};

inline QString screenName(ScreenId id) {
    return testo(ScreenNames[std::size_t(id)]);
}

// The screen a return tag names; none for a lesson tag or anything else.
inline std::optional<ScreenId> screenByName(const QString& name) {
    for (std::size_t i = 0; i < ScreenCount; ++i)
        if (screenName(ScreenId(i)) == name)
            return ScreenId(i);
    return std::nullopt;
}
