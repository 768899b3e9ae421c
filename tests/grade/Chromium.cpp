/*
 * Finds a Chromium program, runs it on a local page through runProgram and checks what comes back.
 * renderedDom and takeScreenshot both go through runChromium, which asks chromiumPath for the
 * program. The checks are gtest expectations, which record a failure but do not stop, so callers
 * still get the output.
 */
#include "Chromium.h"

#include "Files.h"
#include "TemporaryFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

std::string chromiumPath() {
    // A set variable wins without a look at the disk. Set but empty, it gives the same answer as
    // no browser at all.
    if (const char* chosen = std::getenv("KIT_CHROMIUM")) return chosen;
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "";
    std::size_t start = 0;
    // With "/a:/b" the rounds cover 0 to 2 and 3 to 5, then start is 6 and the loop ends. The min
    // turns a missing last colon into the end of the string.
    while (start <= folders.size()) {
        std::size_t end = std::min(folders.find(':', start), folders.size());
        for (const char* name : {"chromium", "chromium-browser"}) {
            fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
            // An empty PATH element is skipped, as it would make the candidate a name relative to
            // the current folder.
            if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate.string();
        }
        start = end + 1;
    }
    return "";
}

ProgramResult runChromium(const std::vector<std::string>& arguments,
                          const std::filesystem::path& page) {
    TemporaryFolder home;
    std::vector<std::string> argv = {"timeout",
                                     "--kill-after=10",
                                     "120",
                                     chromiumPath(),
                                     "--headless",
                                     "--disable-gpu",
                                     "--disable-quic",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--user-data-dir=" + (home.path / "profile").string()};
    // Chromium's own sandbox refuses to start as root.
    if (geteuid() == 0) argv.push_back("--no-sandbox");
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back("file://" + page.string());
    ProgramOptions options;
    options.environment = {"HOME=" + home.path.string(),
                           "XDG_CONFIG_HOME=" + (home.path / "config").string(),
                           "XDG_CACHE_HOME=" + (home.path / "cache").string()};
    ProgramResult result = runProgram(argv, options);
    // timeout exits with 124 when the limit ran out and the TERM signal sufficed. After a KILL the
    // code differs, which the callers' check for 0 catches.
    EXPECT_NE(result.exitCode, 124) << "chromium did not finish within 120 s";
    return result;
}

std::string renderedDom(const std::filesystem::path& page) {
    ProgramResult result = runChromium({"--dump-dom"}, page);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("</html>"), std::string::npos) << result.err;
    return result.out;
}

namespace {

// A PNG's width and height, from its header chunk.
std::pair<unsigned, unsigned> pngSize(const std::string& png) {
    // Reads four bytes, highest first: 00 00 03 20 gives 800. The cast keeps bytes above 0x7f from
    // turning negative. The caller must make sure that the string has at least 24 bytes.
    auto number = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png[i]);
        return value;
    };
    // The signature takes 8 bytes, the chunk's length and type 4 each, so the width starts at 16
    // and the height at 20.
    return {number(16), number(20)};
}

}  // namespace

std::string takeScreenshot(const fs::path& page, const fs::path& screenshot, unsigned width,
                           unsigned height) {
    std::string size = std::to_string(width) + "," + std::to_string(height);
    ProgramResult result = runChromium({"--screenshot=" + screenshot.string(), "--dump-dom",
                                        "--window-size=" + size, "--hide-scrollbars"},
                                       page);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("</html>"), std::string::npos) << result.err;
    std::string png = readFile(screenshot);
    EXPECT_GT(png.size(), 24u);
    // The expectation above does not stop the function, and pngSize would read past the end of a
    // shorter file.
    if (png.size() <= 24) return result.out;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(pngSize(png), (std::pair<unsigned, unsigned>{width, height}));
    return result.out;
}
