// Whether the examinee's source compiles, asked of the compiler once the
// hand-in is done, which it never changes: a source that does not compile is
// handed in as it is (the deadline comes first), and the examinee is told
// that the examiner will see a compile error.
#pragma once

#include <chrono>

enum class SourceCheck { Compiles, DoesNotCompile, Unknown };

// The source that the grader builds.
extern const char* const checkedSource;

// Runs g++ -fsyntax-only on checkedSource with the kit's include folders
// (build/ and archive/, as the kit compiles it), silently and for at most
// `limit`. Unknown when there is no such source, or the compiler could not
// run or did not end in time.
SourceCheck checkSource(std::chrono::seconds limit);
