// A source of some 400 bytes whose every parse instantiates templates without
// end, for measure-grader-memory.sh: a compiler or a parser that reads it
// grows until a limit stops it.
#include "ArchivioMusicale.h"

template <int Depth, long Index>
struct Grow {
    static constexpr long value =
        Grow<Depth - 1, 2 * Index>::value + Grow<Depth - 1, 2 * Index + 1>::value;
};
template <long Index>
struct Grow<0, Index> {
    static constexpr long value = Index;
};

int ArchivioMusicale::metodo1() { return static_cast<int>(Grow<40, 1>::value); }
int ArchivioMusicale::metodo2() { return 0; }
int ArchivioMusicale::metodo3() { return 0; }
int ArchivioMusicale::metodo4() { return 0; }
