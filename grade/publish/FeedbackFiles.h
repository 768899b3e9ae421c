// Where a submission's feedback page lies: its file name in the feedback
// folder, and the link to it from the class report's rows and groups.
#pragma once

#include "Html.h"

#include <string>

// A file name for the page of an archive: letters, digits, ".", "-" and "_"
// only, different for every archive name, ending in ".html".
std::string feedbackFileName(const std::string& archive);

// The archive's name, linked to its feedback page in `feedbackFolder` (a URL
// path ending in "/") unless that is empty.
void archiveLink(HtmlWriter& page, const std::string& archive, const std::string& feedbackFolder);
