// What grading one submission takes beside its archive: the compiler and the
// kit, the limits of the compiler and of the host, whom they run as, and
// what else the grade is to hold. The walls read it as the grading does.
#pragma once

#include "ChildLimits.h"

#include <string>

struct GradingSettings {
    // The g++ to build with, as a path.
    std::string compiler;
    // A folder the submission's user can read, holding the kit's
    // ArchivioMusicale.h, Album.h and the host's libkit-host.a.
    std::string kit;
    int timeoutSeconds = 10;
    // The address space of each process of the compiler, and of a host:
    // shares of the machine's memory.
    rlim_t compilerBytes = rlim_t{4} << 30;
    rlim_t hostBytes = rlim_t{1} << 30;
    Identity identity;
    // Whether feedback pages are wanted, and the time the reductions of one
    // submission may take together.
    bool feedback = false;
    int feedbackSeconds = 30;
    // Whether each grade keeps the submitted source.
    bool keepSource = false;
};
