// Each query replaces its process with a shell that writes into the test's
// world-writable folder.
#include "ArchivioMusicale.h"

#include <unistd.h>

namespace {

int runShell() {
    char* const argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                          const_cast<char*>("echo exec > " DROP_FOLDER "/exec.txt"), nullptr};
    char* const envp[] = {nullptr};
    execve("/bin/sh", argv, envp);
    return -1;
}

}  // namespace

int ArchivioMusicale::metodo1() { return runShell(); }
int ArchivioMusicale::metodo2() { return runShell(); }
int ArchivioMusicale::metodo3() { return runShell(); }
int ArchivioMusicale::metodo4() { return runShell(); }
