// The examinee's kit as the examinee gets it: unpacked in a scratch folder it
// builds and runs with make and g++ alone, and it holds no reference source.
#include "Files.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class DistTest : public testing::Test {
  protected:
    void SetUp() override {
        ProgramResult unpacked =
            runProgram({"tar", "xzf", KIT_ARCHIVE, "-C", scratch.path.string()});
        ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    }

    // Plain make, as the examinee types it: what it prints besides the
    // program's own output would show up in the expected outputs.
    ProgramResult make(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{"make"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        ProgramOptions options;
        options.workingDirectory = kit().string();
        return runProgram(argv, options);
    }

    fs::path kit() const { return scratch.path / KIT_NAME; }

    TemporaryFolder scratch;
};

TEST_F(DistTest, BuildsAsShippedAndPassesWithARightSource) {
    ProgramResult shipped = make({});
    ASSERT_EQ(shipped.exitCode, 0) << shipped.err;
    EXPECT_TRUE(fs::is_regular_file(kit() / "out" / "main"));

    fs::copy_file(fs::path(EXAMINEES) / "Correct.cpp", kit() / "build" / "ArchivioMusicale.cpp",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(EXAMINEES) / "CorrectQueries.h", kit() / "build" / "CorrectQueries.h");
    ProgramResult run = make({"run"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ALL: 1111\nTOT: 4\n");
}

TEST_F(DistTest, HoldsTheExamineesFilesTheLibrariesAndThePackagerOnly) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kit())) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), kit()).string());
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Makefile",
                                               "README.md",
                                               "archive/Album.h",
                                               "build/ArchivioMusicale.cpp",
                                               "build/ArchivioMusicale.h",
                                               "compile_flags.txt",
                                               "lib/libkit-explain-sanitize.a",
                                               "lib/libkit-explain.a",
                                               "lib/libkit-sanitize.a",
                                               "lib/libkit.a",
                                               "submit/ChildProcess.cpp",
                                               "submit/ChildProcess.h",
                                               "submit/Destination.h",
                                               "submit/Patterns.cpp",
                                               "submit/Patterns.h",
                                               "submit/StepSignals.cpp",
                                               "submit/StepSignals.h",
                                               "submit/Steps.cpp",
                                               "submit/Steps.h",
                                               "submit/TransferCommand.cpp",
                                               "submit/TransferCommand.h",
                                               "submit/submit.cpp"}));
}

TEST_F(DistTest, ExplainsAndSanitizesWithThePrecompiledVariants) {
    struct Case {
        std::string description;
        fs::path examinee;
        std::vector<std::string> arguments;
        std::string outStart;
        std::string errPart;
    };
    const std::vector<Case> cases = {
        {"the smallest failing list of a walk from the last album",
         fs::path(EXAMINEES) / "LastAlbumStart.cpp",
         {"explain", "T=4"},
         "Test 4 (metodo4) fails.\nFirst failing compare: after adding album 7 of 190.\n",
         ""},
        {"a read past the end that every verdict misses",
         fs::path(EXPLAIN_EXAMINEES) / "OverreadsPrices.cpp",
         {"sanitize"},
         "ALL: 0",
         "SUMMARY: AddressSanitizer: heap-buffer-overflow build/ArchivioMusicale.cpp:19 in "
         "ArchivioMusicale::metodo2()"},
    };
    fs::copy_file(fs::path(EXAMINEES) / "CorrectQueries.h", kit() / "build" / "CorrectQueries.h");
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        fs::copy_file(current.examinee, kit() / "build" / "ArchivioMusicale.cpp",
                      fs::copy_options::overwrite_existing);
        ProgramResult result = make(current.arguments);
        EXPECT_EQ(result.out.substr(0, current.outStart.size()), current.outStart) << result.out;
        EXPECT_NE(result.err.find(current.errPart), std::string::npos) << result.err;
    }
}

TEST_F(DistTest, ItsPackagerSendsToTheDestinationTheKitWasMadeFor) {
    ProgramResult built = make({});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    std::ofstream(kit() / "transfer") << RECORDING_CLIENT << "\n";
    ProgramOptions options;
    options.workingDirectory = kit().string();
    ProgramResult handedIn = runProgram(
        {(kit() / "out" / "submit").string(), "echo Exam Taker", "mine", "transfer"}, options);
    EXPECT_EQ(handedIn.exitCode, 0) << handedIn.err;
    EXPECT_EQ(handedIn.out, "build/ArchivioMusicale.cpp\nbuild/ArchivioMusicale.h\n");
    std::string client = RECORDING_CLIENT;
    EXPECT_EQ(readFile(kit() / "client-argv"), client + '\0' + "-i" + '\0' + "build/rsa" + '\0' +
                                                   "mine.tar.gz" + '\0' + KIT_DESTINATION + '\0');
    EXPECT_EQ(readFile(kit() / "client-copy"), readFile(kit() / "mine.tar.gz"));
}

// Every line of a secret source long enough to say something, less comments,
// includes and what the headers given to the examinee hold as well.
std::vector<std::string> telltaleLines(const fs::path& source) {
    std::string shared = readFile(fs::path(PROJECT_SOURCE) / "build/ArchivioMusicale.h") +
                         readFile(fs::path(PROJECT_SOURCE) / "archive/Album.h");
    std::vector<std::string> lines;
    std::istringstream text(readFile(source));
    std::string line;
    while (std::getline(text, line)) {
        line.erase(0, line.find_first_not_of(" \t"));
        bool commentOrInclude = line.rfind("//", 0) == 0 || line.rfind("#include", 0) == 0;
        bool given = shared.find(line) != std::string::npos;
        if (line.size() >= 16 && !commentOrInclude && !given) lines.push_back(line);
    }
    return lines;
}

TEST_F(DistTest, NoMemberHoldsTheReferencesOrTheTestsSource) {
    const std::vector<std::string> secrets = {"archive/Solution.cpp",
                                              "archive/LiteralQueries.cpp",
                                              "harness/Datafold.cpp",
                                              "harness/Tester.cpp",
                                              "harness/Taskbind.cpp",
                                              "runner/CommandLine.cpp",
                                              "tests/examinees/CorrectQueries.h"};
    for (const auto& entry : fs::recursive_directory_iterator(kit())) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        std::string member = readFile(entry.path());
        for (const auto& secret : secrets) {
            EXPECT_NE(entry.path().filename(), fs::path(secret).filename());
            for (const auto& line : telltaleLines(fs::path(PROJECT_SOURCE) / secret)) {
                EXPECT_EQ(member.find(line), std::string::npos) << secret << ": " << line;
            }
        }
    }
}

}  // namespace
