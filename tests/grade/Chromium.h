// Headless Chromium for the tests that look at the grader's pages as a
// browser renders them.
#pragma once

#include "RunProgram.h"

#include <filesystem>
#include <string>
#include <vector>

// `chromium` or `chromium-browser` on PATH, or the program named by
// KIT_CHROMIUM; empty when there is none.
std::string chromiumPath();

// Runs headless Chromium on the page with the extra arguments, in a profile
// and a home of its own that are thrown away afterwards. A page whose markup
// escaped can block it (an alert waits forever), so it gets a time limit.
ProgramResult runChromium(const std::vector<std::string>& arguments,
                          const std::filesystem::path& page);

// The page's DOM after its scripts ran, as Chromium serializes it.
std::string renderedDom(const std::filesystem::path& page);

// Takes a screenshot of the page into `screenshot`, `width` by `height`
// pixels, expects a PNG of that size there, and returns the page's DOM as
// Chromium serialized it in the same run, once the page's scripts had run:
// what the picture shows (a picture of the asked size alone could be of a
// blank page).
std::string takeScreenshot(const std::filesystem::path& page,
                           const std::filesystem::path& screenshot, unsigned width,
                           unsigned height);
