// An examinee who never wrote metodo4: the source compiles but does not link.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

int ArchivioMusicale::metodo1() { return correctMetodo1(content); }
int ArchivioMusicale::metodo2() { return correctMetodo2(content); }
int ArchivioMusicale::metodo3() { return correctMetodo3(content); }
