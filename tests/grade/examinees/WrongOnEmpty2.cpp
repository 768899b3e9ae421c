// Query 2 answers 0 for the empty archive instead of -1; the rest is right.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

int ArchivioMusicale::metodo1() { return correctMetodo1(content); }
int ArchivioMusicale::metodo2() { return content.empty() ? 0 : correctMetodo2(content); }
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
int ArchivioMusicale::metodo4() { return correctMetodo4(content); }
