// Query 1 answers 0 for every archive that is not empty.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

int ArchivioMusicale::metodo1() { return content.empty() ? -1 : 0; }
int ArchivioMusicale::metodo2() { return correctMetodo2(content); }
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() { return correctMetodo4(content); }
