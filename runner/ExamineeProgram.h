// What every program built from an examinee's source does for the examinee:
// it says when that source has changed since the program was built, and a
// sanitizer build reports with whole stacks. The entry points of the runner
// and of explain link it.
#pragma once

#include "ProgramBuild.h"

#include <ostream>

// One line on `err` when the examinee's source is newer than the running
// program (`program` is its name as typed), with the command that rebuilds
// it; nothing when the source cannot be found.
void warnIfOlderThanSource(std::ostream& err, const ProgramBuild& build, const char* program);
