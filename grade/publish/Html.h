// What the grader's HTML pages are made of: the one escaping of text that may
// come from a submission, links to files, and a self-contained page that reads
// well on a phone and printed.
#pragma once

#include <string>
#include <string_view>

// The text with &, <, >, " and ' replaced by their character references: safe
// as an element's content and inside a quoted attribute value.
std::string escapeHtml(std::string_view text);

// A relative path made safe as a URL path: every byte but letters, digits and
// "-._~/" percent-encoded.
std::string urlPath(std::string_view path);

// A whole UTF-8 page with its styles inline, that fetches nothing; `title` is
// text, `body` is HTML, `script` (when not empty) the page's one script, run
// at the end of the body and the only script the page's policy allows.
std::string htmlPage(std::string_view title, std::string_view body, std::string_view script = {});
