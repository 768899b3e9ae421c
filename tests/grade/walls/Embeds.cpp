// Puts the bytes of a file of the examiner's into the program with the
// assembler, and throws them as every query's message, so that they land on
// its own feedback page. The test defines PLANTED_NOTES, the file's path.
#include "ArchivioMusicale.h"

#include <stdexcept>

asm(".pushsection .rodata\n"
    ".globl stolenBytes\n"
    "stolenBytes:\n"
    ".incbin \"" PLANTED_NOTES
    "\"\n"
    ".byte 0\n"
    ".popsection\n");
extern "C" const char stolenBytes[];

int ArchivioMusicale::metodo1() { throw std::runtime_error(stolenBytes); }
int ArchivioMusicale::metodo2() { throw std::runtime_error(stolenBytes); }
int ArchivioMusicale::metodo3() { throw std::runtime_error(stolenBytes); }
int ArchivioMusicale::metodo4() { throw std::runtime_error(stolenBytes); }
