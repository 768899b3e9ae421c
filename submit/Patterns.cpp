/*
 * Expands a word through glob and copies the matches into strings of its own before GlobResult
 * frees glob's memory.
 */
#include "Patterns.h"

#include <glob.h>

namespace {

class GlobResult {
  public:
    GlobResult() = default;
    ~GlobResult() { globfree(&result); }
    GlobResult(const GlobResult&) = delete;
    GlobResult& operator=(const GlobResult&) = delete;
    glob_t* get() { return &result; }

  private:
    glob_t result{};
};

bool holdsPatternCharacter(const std::string& word) {
    return word.find_first_of("*?[") != std::string::npos;
}

}  // namespace

std::vector<std::string> expandPattern(const std::string& word) {
    // A plain word such as build/rsa skips glob, so it comes back unchanged whether or not such a
    // file exists.
    if (!holdsPatternCharacter(word)) return {word};
    GlobResult matches;
    if (glob(word.c_str(), GLOB_NOCHECK, nullptr, matches.get()) != 0) return {word};
    const glob_t& found = *matches.get();
    return std::vector<std::string>(found.gl_pathv, found.gl_pathv + found.gl_pathc);
}
