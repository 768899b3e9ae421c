// One submission's page for its student: the row of its grade, the compiler's
// messages when it did not build, and for each failed test what went wrong on
// the smallest list found.
#pragma once

#include "Grade.h"

#include <string>

std::string feedbackPage(const Grade& grade);
