// The frame of every page the grader writes: a self-contained UTF-8 page,
// its styles inline, that fetches nothing, runs no script but its own, and
// reads well on a phone and printed.
#pragma once

#include <string>
#include <string_view>

// `title` is text, `body` is HTML, `script` (when not empty) the page's one
// script, run at the end of the body and the only script the page's policy
// allows.
std::string htmlPage(std::string_view title, std::string_view body, std::string_view script = {});
