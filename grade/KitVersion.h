// The kit's version, as the grader reports it: the git commit it was built
// from (with "-dirty" when the sources differed from it), or else the version
// the build was given (the CMake setting KIT_VERSION).
#pragma once

const char* kitVersion();
