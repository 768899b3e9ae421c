// The members of an example examinee's submission, for the tests that grade
// whole folders.
#pragma once

#include "ArchiveWriter.h"

#include <filesystem>
#include <string>
#include <vector>

// An example examinee of tests/examinees, and one of the grader's own in
// tests/grade/examinees.
std::filesystem::path examinee(const std::string& name);
std::filesystem::path gradeExaminee(const std::string& name);

// build/NAME holding the bytes of `source`.
Member fileFrom(const std::string& name, const std::filesystem::path& source);

// What an examinee's build/ holds: the source, the kit's header, the helper
// headers the example sources share; and the signature the packager adds.
std::vector<Member> submission(const Member& source, const std::string& signature);
std::vector<Member> submission(const std::filesystem::path& examinee, const std::string& signature);

// The kit's two headers copied into `folder` as --kit wants them laid out: a
// grader run by an ordinary user cannot read the kit that root's build laid
// out, which is root's alone.
std::filesystem::path kitCopyIn(const std::filesystem::path& folder);
