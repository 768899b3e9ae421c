// Grades one submission: reads its archive, builds the examinee's source with
// the kit's own headers into a host program in a scratch folder, and runs
// each test with the harness here and the examinee's queries in a sandboxed
// host, so that nothing the submission does decides or costs more than one
// test.
#pragma once

#include "ChildLimits.h"
#include "Grade.h"

#include <string>
#include <vector>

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

// The options the examinee's source is compiled with, as the class report
// names them.
const std::vector<std::string>& examineeCompileOptions();

// Grades the archive at `archivePath`, building in the empty folder `scratch`.
Grade gradeSubmission(const std::string& archivePath, const std::string& scratch,
                      const GradingSettings& settings);
