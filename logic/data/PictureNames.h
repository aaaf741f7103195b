// Pictures of the data folder that no content table names: the backgrounds and decorations of
// the screens and the pictures the exercises show. (The lesson pictures are in PagineLezione.)
#pragma once

#include <array>
#include <string_view>

namespace PictureNames {

// Each constant is a bare file name with its .jpg extension and no folder part. As constexpr
// string_views they point at string literals, so they can be used in constant expressions such as
// the arrays below.
inline constexpr std::string_view SfondoNome = "sfondo-nome.jpg";
inline constexpr std::string_view SfondoMenu = "sfondo-menu.jpg";
inline constexpr std::string_view MenuMercato = "menu-mercato.jpg";
inline constexpr std::string_view SfondoLezioni = "sfondo-lezioni.jpg";
inline constexpr std::string_view SfondoQuestionario = "sfondo-questionario.jpg";
inline constexpr std::string_view QuestionarioArea = "questionario-area.jpg";
inline constexpr std::string_view QuestionarioEsercizio = "questionario-esercizio.jpg";
inline constexpr std::string_view SfondoGeoda = "sfondo-geoda.jpg";
inline constexpr std::string_view GeodaDecoro = "geoda-decoro.jpg";
inline constexpr std::string_view SfondoSchemi = "sfondo-schemi.jpg";
inline constexpr std::string_view ClassificareDeco1 = "classificare-deco1.jpg";
inline constexpr std::string_view ClassificareDeco2 = "classificare-deco2.jpg";
inline constexpr std::string_view SfondoMercato = "sfondo-mercato.jpg";
inline constexpr std::string_view SfondoRisultati = "sfondo-risultati.jpg";
inline constexpr std::string_view RisultatiTorna = "risultati-torna.jpg";
inline constexpr std::string_view Stop = "stop.jpg";
inline constexpr std::string_view Via = "via.jpg";

// Lists, in declaration order, all seventeen decorative constants declared above. Class template
// argument deduction gives std::array<std::string_view, 17>. A new decorative name declared above
// is left out of this array until it is also added here.
inline constexpr std::array Decorative = {
    SfondoNome,
    SfondoMenu,
    MenuMercato,
    SfondoLezioni,
    SfondoQuestionario,
    QuestionarioArea,
    QuestionarioEsercizio,
    SfondoGeoda,
    GeodaDecoro,
    SfondoSchemi,
    ClassificareDeco1,
    ClassificareDeco2,
    SfondoMercato,
    SfondoRisultati,
    RisultatiTorna,
    Stop,
    Via,
};

// The sector buttons of the classification game, normal and highlighted.
inline constexpr std::array SettoreNormale = {std::string_view("aprim_a.jpg"),
                                              std::string_view("asec_a.jpg"),
                                              std::string_view("ater_a.jpg")};
// Index i here is the highlighted form of index i in SettoreNormale; the two files differ only in
// the _a/_b suffix. The three sectors must keep the same order in both arrays, or a button would
// switch to another sector's picture.
inline constexpr std::array SettoreEvidenziato = {std::string_view("aprim_b.jpg"),
                                                  std::string_view("asec_b.jpg"),
                                                  std::string_view("ater_b.jpg")};
// The small arrows of the market schema.
inline constexpr std::string_view FrecciaGiu = "afrecciagiu.jpg";
// Each arrow direction has its own picture; the code names no rotated or shared one.
inline constexpr std::string_view FrecciaSu = "afrecciasu.jpg";
inline constexpr std::string_view FrecciaDestra = "afrecciades.jpg";
inline constexpr std::string_view FrecciaSinistra = "afrecciasin.jpg";
// The feedback of the statistics exercise.
inline constexpr std::string_view Giusto = "giusto.jpg";
// Giusto and Sbagliato are the two feedback pictures; the code declares no others.
inline constexpr std::string_view Sbagliato = "sbagliato.jpg";

// Gathers the twelve exercise pictures: the six sector buttons by index, then the four arrows and
// the two feedback pictures. With Decorative, it covers every picture name in this namespace, and
// the two lists share no entry.
inline constexpr std::array Exercise = {
    SettoreNormale[0],
    SettoreNormale[1],
    SettoreNormale[2],
    SettoreEvidenziato[0],
    SettoreEvidenziato[1],
    SettoreEvidenziato[2],
    FrecciaGiu,
    FrecciaSu,
    FrecciaDestra,
    FrecciaSinistra,
    Giusto,
    Sbagliato,
};

} // namespace PictureNames
