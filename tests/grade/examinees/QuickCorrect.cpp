// An examinee whose four queries are right and quick.
#include "ArchivioMusicale.h"
#include "QuickQueries.h"

int ArchivioMusicale::metodo1() { return correctMetodo1(content); }
int ArchivioMusicale::metodo2() { return correctMetodo2(content); }
int ArchivioMusicale::metodo3() { return quickMetodo3(content); }
int ArchivioMusicale::metodo4() { return quickMetodo4(content); }
