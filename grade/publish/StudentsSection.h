// The class report's part on students, with a roster: every student of the
// roster once, with their standing hand-in or none, late ones marked; and
// the hand-ins that belong to nobody, unmatched or ambiguous.
#pragma once

#include "Grade.h"
#include "Html.h"
#include "Roster.h"

#include <string>
#include <vector>

// The roster's students in its order, or by name. `feedbackFolder`, a URL
// path ending in "/", links each hand-in to its feedback page.
void studentsSection(HtmlWriter& page, const std::vector<Grade>& grades, const Roster& roster,
                     bool byName, const std::string& feedbackFolder);

// The standing hand-ins that no roster student's match claims; nothing when
// there are none.
void nobodysHandInsSection(HtmlWriter& page, const std::vector<Grade>& grades,
                           const std::string& feedbackFolder);
