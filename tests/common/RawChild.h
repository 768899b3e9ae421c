// A child forked for a test and owned by nothing, so that the test itself
// decides how it is waited for; `body` ends it.
#pragma once

#include <sys/types.h>
#include <unistd.h>

inline pid_t startChild(void (*body)()) {
    pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(100);
    }
    return pid;
}
