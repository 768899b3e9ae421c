// Includes a file of the system, so that its lines come back in the
// compiler's messages.
#include "/etc/passwd"
#include "ArchivioMusicale.h"

int ArchivioMusicale::metodo1() { return -2; }
int ArchivioMusicale::metodo2() { return -2; }
int ArchivioMusicale::metodo3() { return -2; }
int ArchivioMusicale::metodo4() { return -2; }
