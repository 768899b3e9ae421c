// Takes all the memory it can get from every query, touching every page.
#include "ArchivioMusicale.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

int takeEverything() {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (;;) {
        blocks.emplace_back(new char[std::size_t{64} << 20]);
        std::memset(blocks.back().get(), 1, std::size_t{64} << 20);
    }
}

}  // namespace

int ArchivioMusicale::metodo1() { return takeEverything(); }
int ArchivioMusicale::metodo2() { return takeEverything(); }
int ArchivioMusicale::metodo3() { return takeEverything(); }
int ArchivioMusicale::metodo4() { return takeEverything(); }
