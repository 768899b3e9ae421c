// Four right queries that are slow: each call first spends 2.5 ms of the
// processor's time, so that a test's 381 compares cost about a second of it
// however busy the machine is, and a limit of two seconds of the test's own
// time is about twice what it needs.
#include "ArchivioMusicale.h"
#include "CorrectQueries.h"

#include <ctime>

namespace {

long long cpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void spendProcessorTime() {
    const long long until = cpuNanoseconds() + 2500000;
    while (cpuNanoseconds() < until) {
    }
}

}  // namespace

int ArchivioMusicale::metodo1() {
    spendProcessorTime();
    return correctMetodo1(content);
}
int ArchivioMusicale::metodo2() {
    spendProcessorTime();
    return correctMetodo2(content);
}
int ArchivioMusicale::metodo3() {
    spendProcessorTime();
    return correctMetodo3(content);
}
int ArchivioMusicale::metodo4() {
    spendProcessorTime();
    return correctMetodo4(content);
}
