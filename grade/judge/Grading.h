// Grades one submission: reads its archive, builds the examinee's source with
// the kit's own headers into a host program in a scratch folder, and runs
// each test with the harness here and the examinee's queries in a sandboxed
// host, so that nothing the submission does decides or costs more than one
// test.
#pragma once

#include "Grade.h"
#include "GradingSettings.h"

#include <string>
#include <vector>

// The options the examinee's source is compiled with, as the class report
// names them.
const std::vector<std::string>& examineeCompileOptions();

// Grades the archive at `archivePath`, building in the empty folder `scratch`.
Grade gradeSubmission(const std::string& archivePath, const std::string& scratch,
                      const GradingSettings& settings);
