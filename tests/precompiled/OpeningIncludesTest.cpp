// The reader of the include lines that open an examinee's source: it takes
// exactly the lines that the file's compile meets before anything else, so
// that the header precompiled from them changes nothing of what compiles.
#include "Files.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string description;
    std::string source;
    std::string taken;
    // A copy of ArchivioMusicale.h beside the source, when not empty.
    std::string besideHeader;
};

std::string openingIncludes(const TemporaryFolder& folder, const Case& current) {
    std::ofstream(folder.path / "ArchivioMusicale.cpp") << current.source;
    if (!current.besideHeader.empty()) {
        std::ofstream(folder.path / "ArchivioMusicale.h") << current.besideHeader;
    }
    ProgramResult result =
        runProgram({"awk", "-v", "dir=" + folder.path.string(), "-f", OPENING_INCLUDES_SCRIPT,
                    (folder.path / "ArchivioMusicale.cpp").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
}

const std::string kitHeader = "#include \"ArchivioMusicale.h\"\n";

TEST(OpeningIncludes, TakesTheLinesThatOpenTheFileAndNoOther) {
    const std::vector<Case> cases = {
        {"the usual opening", kitHeader + "\n#include <algorithm>\n#include <vector>\n\nint x;\n",
         kitHeader + "#include <algorithm>\n#include <vector>\n", ""},
        {"comments and blank lines before and between",
         "// My queries.\n\n" + kitHeader + "  // sorting:\n#include <algorithm>\nint x;\n",
         kitHeader + "#include <algorithm>\n", ""},
        {"a comment after an include", "#include <map>  // counts\nint x;\n",
         "#include <map>  // counts\n", ""},
        {"spaces inside the directive", "  #  include  <set>\n", "  #  include  <set>\n", ""},
        {"lines that end with a carriage return", "#include <map>\r\n#include <set>\r\nint x;\r\n",
         "#include <map>\n#include <set>\n", ""},
        {"nothing after the first line of code", "int x;\n#include <map>\n", "", ""},
        {"nothing after a macro", "#define NDEBUG\n#include <cassert>\n", "", ""},
        {"nothing from a header of the examinee's own on",
         kitHeader + "#include \"Helpers.h\"\n#include <map>\n", kitHeader, ""},
        {"nothing after a block comment", "/* queries */\n#include <map>\n", "", ""},
        {"nothing after a comment that a backslash goes on with",
         "// see \\\n#include <map>\n#include <set>\n", "", ""},
        {"the kit's header beside the source, guarded", kitHeader + "#include <map>\n",
         kitHeader + "#include <map>\n", "#pragma once\nclass ArchivioMusicale {};\n"},
        {"nothing from a copy of the kit's header that does not guard itself",
         "#include <map>\n" + kitHeader + "#include <set>\n", "#include <map>\n",
         "class ArchivioMusicale {};\n"},
        {"an empty file", "", "", ""},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        TemporaryFolder folder;
        EXPECT_EQ(openingIncludes(folder, current), current.taken);
    }
}

// The kit's own build reads them for the programs it builds with the
// precompiled header, the examinee's runner among them.
TEST(OpeningIncludes, AreWhatTheKitsBuildPrecompiles) {
    EXPECT_EQ(readFile(LINE_BY_LINE_HEADER),
              kitHeader +
                  "#include <algorithm>\n#include <map>\n#include <set>\n#include "
                  "<string>\n#include <vector>\n");
}

}  // namespace
