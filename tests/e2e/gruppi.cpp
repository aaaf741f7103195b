// Prints the archive prefix of every questionnaire group, one a line, for the real-window run
// to read the archive by.
#include "data/GruppiEsercizi.h"

#include <cstdio>

int main() {
    for (const GruppoEsercizi& g : GruppiEsercizi)
        if (g.questionario)
            std::printf("%.*s\n", int(g.prefisso.size()), g.prefisso.data());
    return 0;
}
