// What a program built from an examinee's source knows of that build. Each
// such program links its own definition of programBuild: ProgramBuild.cpp,
// compiled with PROGRAM_BUILD_SOURCE, PROGRAM_BUILD_REBUILD and
// PROGRAM_BUILD_SCRATCH set for it (cmake/KitRunner.cmake, and the Makefile
// of the examinee's kit).
#pragma once

struct ProgramBuild {
    // The examinee's source, as the compiler was given it.
    const char* examineeSource;
    // The command that builds this program again, e.g. "make out/explain".
    const char* rebuildCommand;
    // The command that builds a scratch main, saved as scratch.cpp, against
    // the examinee's source, and runs it.
    const char* scratchCommand;
};

extern const ProgramBuild programBuild;
