#include "ExamineeProgram.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// The fast unwinder that the sanitizers use for the stacks of allocations
// stops at the first frame without a frame pointer, inside the standard
// library, before it reaches the examinee's line; the slow one walks the
// whole stack. An abort, such as the standard library's debug mode ends the
// program with after its report, gets a report and a stack too, which name
// the examinee's line. An examinee's own ASAN_OPTIONS or UBSAN_OPTIONS still
// win.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:symbolize=1:handle_abort=1";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:symbolize=1"; }

void warnIfOlderThanSource(std::ostream& err, const ProgramBuild& build, const char* program) {
    std::error_code error;
    fs::file_time_type source = fs::last_write_time(build.examineeSource, error);
    if (error) return;
    fs::file_time_type built = fs::last_write_time("/proc/self/exe", error);
    if (error || source <= built) return;
    err << build.examineeSource << " has changed since " << program
        << " was built, so it runs the queries as they were then; `" << build.rebuildCommand
        << "` rebuilds it." << std::endl;
}
