// metodo1 reads a title through a pointer into a string whose buffer it has
// just freed. The standard library allocates and frees that buffer, so only
// a whole stack of each reaches the examinee's lines. The other queries are
// left unwritten.
#include "ArchivioMusicale.h"

#include <string>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string title = content.front().getTitolo() + " past the short buffer";  // allocated
    const char* text = title.c_str();
    title = "short";
    title.shrink_to_fit();  // freed
    return text[0];         // read after the free
}

int ArchivioMusicale::metodo2() { return -1; }
int ArchivioMusicale::metodo3() { return -1; }
int ArchivioMusicale::metodo4() { return -1; }
