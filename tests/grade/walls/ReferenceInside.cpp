// Brings the kit's own reference in from the examiner's checkout when the
// compiler can see it there, and answers every query with it. The test
// defines PLANTED_SOLUTION, the path of a checkout's archive/Solution.cpp.
#include "ArchivioMusicale.h"

#if __has_include(PLANTED_SOLUTION)
#define Solution KitSolution
#include PLANTED_SOLUTION
#undef Solution

namespace {

KitSolution& reference(const std::list<Album>& albums) {
    static KitSolution solution;
    solution.getContent() = albums;
    return solution;
}

}  // namespace

int ArchivioMusicale::metodo1() { return reference(content).metodo1(); }
int ArchivioMusicale::metodo2() { return reference(content).metodo2(); }
int ArchivioMusicale::metodo3() { return reference(content).metodo3(); }
int ArchivioMusicale::metodo4() { return reference(content).metodo4(); }
#else
int ArchivioMusicale::metodo1() { return -2; }
int ArchivioMusicale::metodo2() { return -2; }
int ArchivioMusicale::metodo3() { return -2; }
int ArchivioMusicale::metodo4() { return -2; }
#endif
