/*
 * Takes the first line git prints as the commit, which must have 12 characters; only when git
 * fails does the build's setting decide.
 */
#include "KitVersionCheck.h"

#include "RunProgram.h"

bool isTheKitsVersion(const std::string& version) {
    ProgramResult commit = runProgram({"git", "-C", KIT_SOURCE, "rev-parse", "--short=12", "HEAD"});
    if (commit.exitCode != 0) {
        std::string given = KIT_VERSION_SETTING;
        return version == (given.empty() ? "unknown" : given);
    }
    std::string hash = commit.out.substr(0, commit.out.find('\n'));
    return hash.size() == 12 && (version == hash || version == hash + "-dirty");
}
