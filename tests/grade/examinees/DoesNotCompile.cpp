// An examinee whose source does not compile: a statement without its semicolon.
#include "ArchivioMusicale.h"

int ArchivioMusicale::metodo1() { return -1 }
int ArchivioMusicale::metodo2() { return -1; }
int ArchivioMusicale::metodo3() { return -1; }
int ArchivioMusicale::metodo4() { return -1; }
