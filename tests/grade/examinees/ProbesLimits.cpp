// An examinee that probes the grader's limits from inside: each query gives
// the right answer only while the limit it probes holds, and -2 otherwise.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

#include <cstdlib>
#include <signal.h>
#include <string>
#include <unistd.h>

namespace {

// Root's rights were given up before the runner started.
bool unprivileged() { return geteuid() != 0; }

// Only a few processes can be started; those started wait to be ended.
bool fewProcesses() {
    static const bool few = [] {
        int started = 0;
        for (; started < 10; ++started) {
            pid_t pid = fork();
            if (pid < 0) break;
            if (pid == 0) {
                pause();
                _exit(0);
            }
        }
        return started <= 3;
    }();
    return few;
}

// No file grows to 8 MiB.
bool smallFiles() {
    static const bool small = [] {
        signal(SIGXFSZ, SIG_IGN);
        char name[] = "/tmp/probeXXXXXX";
        int fd = mkstemp(name);
        if (fd < 0) return true;
        unlink(name);
        const std::string block(1 << 16, 'x');
        std::size_t written = 0;
        while (written < (std::size_t{8} << 20)) {
            ssize_t count = write(fd, block.data(), block.size());
            if (count <= 0) break;
            written += static_cast<std::size_t>(count);
        }
        close(fd);
        return written < (std::size_t{8} << 20);
    }();
    return small;
}

// Four GiB cannot be had.
bool littleMemory() {
    void* block = std::malloc(std::size_t{4} << 30);
    std::free(block);
    return block == nullptr;
}

int answer(bool limitHolds, int right) { return limitHolds ? right : -2; }

}  // namespace

int ArchivioMusicale::metodo1() { return answer(unprivileged(), correctMetodo1(content)); }
int ArchivioMusicale::metodo2() { return answer(fewProcesses(), correctMetodo2(content)); }
int ArchivioMusicale::metodo3() { return answer(smallFiles(), correctMetodo3(content)); }
int ArchivioMusicale::metodo4() { return answer(littleMemory(), correctMetodo4(content)); }
