// What the grader must report as the kit's version, worked out the way an
// examiner would: the commit of the sources, or the version the build was given.
#pragma once

#include <string>

// True when `version` is the sources' git commit (12 hex digits, with
// "-dirty" when tracked files differ), or, outside a checkout, the build's
// KIT_VERSION ("unknown" when that was empty).
bool isTheKitsVersion(const std::string& version);
