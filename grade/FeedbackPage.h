// One submission's page for its student: the row of its grade, the compiler's
// messages when it did not build, and for each failed test what went wrong on
// the smallest list found.
#pragma once

#include "Grade.h"

#include <string>

// A file name for the page of an archive: letters, digits, ".", "-" and "_"
// only, different for every archive name, ending in ".html".
std::string feedbackFileName(const std::string& archive);

std::string feedbackPage(const Grade& grade);
