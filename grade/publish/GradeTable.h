// The table of grades that the class report and a feedback page share: the
// CSV's columns, one row a grade, every cell escaped.
#pragma once

#include "Grade.h"
#include "Html.h"

#include <string>
#include <vector>

// The class report's table shows each digest short, with the whole in the
// cell's title, and its headings say how each column sorts; a feedback page
// shows its one row whole, for the student to compare with a receipt.
enum class TableUse { ClassReport, FeedbackPage };

// How many hex digits of a digest the class report shows.
constexpr std::size_t shortDigestLength = 12;

// `feedbackFolder`, a URL path ending in "/", links each archive to its
// feedback page there; empty, the archives are not links.
void gradesTable(HtmlWriter& page, const std::vector<Grade>& grades,
                 const std::string& feedbackFolder, TableUse use);
