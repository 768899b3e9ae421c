// The build step that names the kit's version: the git commit of a checkout,
// marked when its files differ, or the version the build was given.
#include "Files.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The source that the build step writes for the sources in `folder`.
std::string versionSource(const fs::path& folder, const std::string& fallback,
                          const fs::path& output) {
    // CMake runs the script alone, without configuring a project; the -D settings have to come
    // before -P for the script to see them.
    ProgramResult result =
        runProgram({CMAKE_PROGRAM, "-DSOURCE_DIR=" + folder.string(), "-DFALLBACK=" + fallback,
                    "-DOUTPUT=" + output.string(), "-P", VERSION_SCRIPT});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return readFile(output);
}

// Cuts from "return " up to the semicolon, which is left out: return "2.1"; gives return "2.1".
// Without a return the result is empty, which no case expects. A version with a semicolon in it
// would be cut short.
std::string returned(const std::string& source) {
    std::size_t start = source.find("return ");
    if (start == std::string::npos) return "";
    return source.substr(start, source.find(';', start) - start);
}

void git(const fs::path& folder, std::vector<std::string> arguments) {
    // The name and email go with each call, so the commit works on a machine where git has no
    // identity set.
    arguments.insert(arguments.begin(), {"git", "-C", folder.string(), "-c", "user.name=Kit", "-c",
                                         "user.email=kit@example.org"});
    ProgramResult result = runProgram(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.err;
}

TEST(KitVersionTest, OutsideACheckoutTheBuildsSettingIsTheVersion) {
    struct Case {
        std::string description;
        std::string fallback;
        std::string returned;
    };
    const std::vector<Case> cases = {
        {"a version given", "2.1", "return \"2.1\""},
        {"none given", "", "return \"unknown\""},
        {"quotes and backslashes stay in the literal", "a\"b\\c", "return \"a\\\"b\\\\c\""},
    };
    // Git also searches the parent folders, so this case holds only while the temporary folder
    // lies outside every checkout.
    TemporaryFolder sources;
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        // All cases write to the same file, so each run has to replace what the one before left.
        std::string source =
            versionSource(sources.path, current.fallback, sources.path / "KitVersion.cpp");
        EXPECT_EQ(returned(source), current.returned) << source;
    }
}

TEST(KitVersionTest, InACheckoutTheCommitIsTheVersionMarkedWhenFilesDiffer) {
    TemporaryFolder checkout;
    // The output lies inside the checkout but is never added: an untracked file must not mark the
    // version as dirty.
    fs::path output = checkout.path / "out" / "KitVersion.cpp";
    fs::create_directory(checkout.path / "out");
    std::ofstream(checkout.path / "a.txt") << "one\n";
    git(checkout.path, {"init", "-q"});
    git(checkout.path, {"add", "a.txt"});
    git(checkout.path, {"commit", "-q", "-m", "first"});
    ProgramResult head = runProgram({"git", "-C", checkout.path.string(), "rev-parse", "HEAD"});
    std::string commit = head.out.substr(0, 12);

    EXPECT_EQ(returned(versionSource(checkout.path, "2.1", output)), "return \"" + commit + "\"");
    // Another build with nothing changed leaves the file alone, so nothing is rebuilt.
    fs::file_time_type written = fs::last_write_time(output);
    // Set back an hour, the time shows a rewrite even where the file system's clock is coarse: a
    // file written again would carry the present time.
    fs::last_write_time(output, written - std::chrono::hours(1));
    versionSource(checkout.path, "2.1", output);
    EXPECT_EQ(fs::last_write_time(output), written - std::chrono::hours(1));

    // Changed but not committed, so HEAD stays the same and only the mark is added.
    std::ofstream(checkout.path / "a.txt") << "two\n";
    EXPECT_EQ(returned(versionSource(checkout.path, "2.1", output)),
              "return \"" + commit + "-dirty\"");
}

}  // namespace
