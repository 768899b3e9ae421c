// Starts a child that runs a piece of this program in a copy of the
// process. A template, compiled where it is used: a caller built without the
// sanitizers, whose child runs under a program's limits, keeps them out of
// that child.
#pragma once

#include "Child.h"

#include <cerrno>
#include <unistd.h>

// `inChild` runs in the child and ends it, with exec or _exit; it never
// returns into the parent's code. Between fork and exec in a process with
// threads it may make async-signal-safe calls only.
template <typename InChild>
Started forkChild(InChild&& inChild) {
    pid_t pid = fork();
    if (pid < 0) {
        int error = errno;
        return {Child(), error};
    }
    if (pid == 0) {
        inChild();
        _exit(127);
    }
    return {Child(pid), 0};
}
