// The class report's section on where the class went wrong: for each test,
// the groups of submissions that failed it for one reason, largest first,
// with the smallest failing list or the kind of failure and both answers.
#pragma once

#include "Grade.h"
#include "Html.h"

#include <string>
#include <vector>

// `feedbackFolder`, a URL path ending in "/", links each member to its
// feedback page there; empty, the members are not links.
void failuresSection(HtmlWriter& page, const std::vector<Grade>& grades,
                     const std::string& feedbackFolder);
