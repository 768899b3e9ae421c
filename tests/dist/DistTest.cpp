// The examinee's kit as the examinee gets it: unpacked in a scratch folder it
// builds and runs with make and g++ alone, and it holds no reference source.
#include "Files.h"
#include "RunProgram.h"
#include "ScratchMain.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each test gets its own fixture object and so its own unpacked kit. Tests can overwrite sources,
// build and change file times there without touching what another test sees.
class DistTest : public testing::Test {
  protected:
    // A failed assertion here is fatal, and GoogleTest then skips the test's body, so no test runs
    // on a kit that was not unpacked.
    void SetUp() override {
        ProgramResult unpacked =
            runProgram({"tar", "xzf", KIT_ARCHIVE, "-C", scratch.path.string()});
        ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    }

    // Plain make, as the examinee types it: what it prints besides the
    // program's own output would show up in the expected outputs. Run
    // from `make test`, it would inherit that make's level and flags.
    ProgramResult make(const std::vector<std::string>& arguments) {
        // The three variables are removed for this child only; the rest of the environment, PATH
        // included, stays as it is. The arguments follow as separate elements, so a value with
        // spaces or quotes needs no quoting for a shell.
        std::vector<std::string> argv{"env",       "-u", "MAKELEVEL", "-u",
                                      "MAKEFLAGS", "-u", "MFLAGS",    "make"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        ProgramOptions options;
        options.workingDirectory = kit().string();
        return runProgram(argv, options);
    }

    fs::path kit() const { return scratch.path / KIT_NAME; }

    // Replaces the source that the kit ships at this path, hence the overwrite option: without it
    // copy_file fails on an existing target. Call it before the make that should see the source.
    void useExaminee(const fs::path& source) {
        fs::copy_file(source, kit() / "build" / "ArchivioMusicale.cpp",
                      fs::copy_options::overwrite_existing);
    }

    // A shell command line run in the kit's folder, as the examinee types it.
    ProgramResult shell(const std::string& command) {
        ProgramOptions options;
        options.workingDirectory = kit().string();
        return runProgram({"/bin/sh", "-c", command}, options);
    }

    // The kit's own compile command for the examinee's source, from its
    // Makefile's compiler and flags, with the `extra` ones.
    std::string compileCommand(const std::string& extra) {
        ProgramOptions options;
        options.workingDirectory = kit().string();
        // Make reads the kit's Makefile first and this text second, as if they were one file, so
        // the added target sees the variables of the first. `extra` becomes part of the recipe, so
        // a variable named in it, such as $(USE_PCH), is expanded by make too.
        options.input = "flags:\n\t@echo $(CXX) $(CXXFLAGS) $(EXAMINEEFLAGS) " + extra + "\n";
        // With -s make does not print the recipe before running it, which leaves the echoed
        // command as the first line of the output.
        ProgramResult flags =
            runProgram({"make", "-s", "-f", "Makefile", "-f", "/dev/stdin", "flags"}, options);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
        // returns a string cannot do.
        EXPECT_EQ(flags.exitCode, 0) << flags.err;
        // Only the first line is kept, without its newline, so that the source can be appended to
        // it. That path is relative, so the command works only from the kit's folder, where
        // shell() runs it.
        return flags.out.substr(0, flags.out.find('\n')) + " build/ArchivioMusicale.cpp";
    }

    TemporaryFolder scratch;
};

// Covers the two states an examinee meets first: the kit untouched, which must build, and the kit
// with a right source put in, which `make run` must rebuild by itself before it runs.
TEST_F(DistTest, BuildsAsShippedAndPassesWithARightSource) {
    ProgramResult shipped = make({});
    ASSERT_EQ(shipped.exitCode, 0) << shipped.err;
    EXPECT_TRUE(fs::is_regular_file(kit() / "out" / "main"));
    // The edit below follows the build within a tick of the file system's
    // clock, as no examinee's does: the build is made to look older.
    fs::last_write_time(kit() / "out" / "main",
                        fs::last_write_time(kit() / "out" / "main") - std::chrono::hours(1));

    fs::copy_file(fs::path(EXAMINEES) / "Correct.cpp", kit() / "build" / "ArchivioMusicale.cpp",
                  fs::copy_options::overwrite_existing);
    // The kit has no file of this name, so the copy needs no overwrite option.
    fs::copy_file(fs::path(EXAMINEES) / "CorrectQueries.h", kit() / "build" / "CorrectQueries.h");
    ProgramResult run = make({"run"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // One digit for each of the four tests, 1 for a pass, and then their sum: 1111 gives 4, while
    // a failure of the last test alone gives 1110 and 3.
    EXPECT_EQ(run.out, "ALL: 1111\nTOT: 4\n");
}

TEST_F(DistTest, MakeRunEndsWithTheNextStepForTheFirstWrongAnswer) {
    useExaminee(fs::path(EXAMINEES) / "LastAlbumStart.cpp");
    fs::copy_file(fs::path(EXAMINEES) / "CorrectQueries.h", kit() / "build" / "CorrectQueries.h");
    ProgramResult run = make({"run"});
    // A wrong answer is no error of the run: the status stays 0, and the failure shows in the
    // digits and in the hint on standard error.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ALL: 1110\nTOT: 3\n");
    const std::string nextStep =
        "Test 4 (metodo4) fails: `out/main 4 7093` shows where it goes "
        "wrong, `make explain T=4` the smallest list.\n";
    // Only the end of standard error is compared, since the build may write there before the hint.
    // The size check must come first and be fatal: on a shorter text the unsigned subtraction
    // below would wrap around and substr would throw.
    ASSERT_GE(run.err.size(), nextStep.size()) << run.err;
    EXPECT_EQ(run.err.substr(run.err.size() - nextStep.size()), nextStep) << run.err;
    // The runner itself keeps to its verdicts.
    EXPECT_EQ(shell("out/main").err, "");
}

// Looks at the kit before any make, so nothing under out/ belongs to the list. The comparison is
// exact: a file added to the kit fails it just as a missing one does, until the list is changed.
TEST_F(DistTest, HoldsTheExamineesFilesTheLibrariesAndThePackagerOnly) {
    std::vector<std::string> files;
    // The iterator yields folders as well, which are skipped, and the paths are made relative so
    // that the scratch folder's name does not enter the comparison.
    for (const auto& entry : fs::recursive_directory_iterator(kit())) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), kit()).string());
    }
    // Directory order is unspecified. The sort goes by bytes, and a new entry in the list has to
    // follow it: capitals come before small letters, so ProcStatus stands before ProcessorTime,
    // and a dot before letters, so Child.h stands before ChildStatus.h.
    std::sort(files.begin(), files.end());
    // This build's kit was made without a key to hand out: no build/rsa.
    EXPECT_EQ(files, (std::vector<std::string>{"Makefile",
                                               "README.md",
                                               "archive/Album.h",
                                               "build/ArchivioMusicale.cpp",
                                               "build/ArchivioMusicale.h",
                                               "common/ArgumentPointers.h",
                                               "common/Child.cpp",
                                               "common/Child.h",
                                               "common/ChildStatus.h",
                                               "common/Deadline.h",
                                               "common/FileDescriptor.cpp",
                                               "common/FileDescriptor.h",
                                               "common/Fork.h",
                                               "common/PipeReader.cpp",
                                               "common/PipeReader.h",
                                               "common/ProcStatus.cpp",
                                               "common/ProcStatus.h",
                                               "common/ProcessorTime.cpp",
                                               "common/ProcessorTime.h",
                                               "common/Readable.cpp",
                                               "common/Readable.h",
                                               "common/RetryOnInterrupt.h",
                                               "common/Spawn.cpp",
                                               "common/Spawn.h",
                                               "common/StopRequest.cpp",
                                               "common/StopRequest.h",
                                               "common/WaitForChild.cpp",
                                               "common/WaitForChild.h",
                                               "common/WriteAll.cpp",
                                               "common/WriteAll.h",
                                               "compile_flags.txt",
                                               "known_hosts",
                                               "lib/ProgramBuild.cpp",
                                               "lib/ProgramBuild.h",
                                               "lib/libkit-explain-sanitize.a",
                                               "lib/libkit-explain.a",
                                               "lib/libkit-sanitize.a",
                                               "lib/libkit.a",
                                               "lib/opening-includes.awk",
                                               "submit/ArchiveName.cpp",
                                               "submit/ArchiveName.h",
                                               "submit/ChildProcess.cpp",
                                               "submit/ChildProcess.h",
                                               "submit/Destination.h",
                                               "submit/HandInCopy.cpp",
                                               "submit/HandInCopy.h",
                                               "submit/Patterns.cpp",
                                               "submit/Patterns.h",
                                               "submit/PrivateKey.cpp",
                                               "submit/PrivateKey.h",
                                               "submit/SignatureCheck.cpp",
                                               "submit/SignatureCheck.h",
                                               "submit/SourceCheck.cpp",
                                               "submit/SourceCheck.h",
                                               "submit/StepSignals.cpp",
                                               "submit/StepSignals.h",
                                               "submit/Steps.cpp",
                                               "submit/Steps.h",
                                               "submit/TransferCommand.cpp",
                                               "submit/TransferCommand.h",
                                               "submit/submit.cpp",
                                               "transfer"}));
}

TEST_F(DistTest, ExplainsAndSanitizesWithThePrecompiledVariants) {
    // `outStart` must open standard output, while `errPart` may stand anywhere in standard error.
    // An empty `errPart` is found at position 0 of any text, so it checks nothing.
    struct Case {
        std::string description;
        fs::path examinee;
        std::vector<std::string> arguments;
        std::string outStart;
        std::string errPart;
    };
    // The starts fix only the verdicts that matter: "ALL: 111" says that the first three tests
    // pass and leaves the fourth digit open. The expected frames end in a line number of the
    // examinee's source, so an edit that moves lines there has to be followed here.
    const std::vector<Case> cases = {
        {"the smallest failing list of a walk from the last album",
         fs::path(EXAMINEES) / "LastAlbumStart.cpp",
         {"explain", "T=4"},
         "Test 4 (metodo4) fails.\nFirst failing compare: after adding album 7 of 190.\n",
         ""},
        {"a read past the end that every verdict misses, stopped by the debug mode",
         fs::path(EXPLAIN_EXAMINEES) / "OverreadsPrices.cpp",
         {"sanitize"},
         "ALL: 0",
         "in ArchivioMusicale::metodo2() build/ArchivioMusicale.cpp:19\n"},
        {"the first album of an empty list, which only the debug mode stops at",
         fs::path(EXAMINEES) / "FrontOfEmpty.cpp",
         {"sanitize"},
         "ALL: 111",
         "in ArchivioMusicale::metodo4() build/ArchivioMusicale.cpp:10\n"},
    };
    fs::copy_file(fs::path(EXAMINEES) / "CorrectQueries.h", kit() / "build" / "CorrectQueries.h");
    // The cases run one after the other in the same kit. The last two both ask for `sanitize`, so
    // the third passes only if make replaces what it built from the second one's source.
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        fs::copy_file(current.examinee, kit() / "build" / "ArchivioMusicale.cpp",
                      fs::copy_options::overwrite_existing);
        ProgramResult result = make(current.arguments);
        EXPECT_EQ(result.out.substr(0, current.outStart.size()), current.outStart) << result.out;
        EXPECT_NE(result.err.find(current.errPart), std::string::npos) << result.err;
    }
}

// The SHA-256 of the kit's archive NAME.tar.gz, as sha256sum gives it.
std::string sha256Of(const fs::path& kit, const std::string& baseName) {
    ProgramOptions options;
    // The archive goes in through standard input, so its name, which may hold quotes or dollars,
    // never appears on a command line or in the output.
    options.input = readFile(kit / (baseName + ".tar.gz"));
    ProgramResult sum = runProgram({"sha256sum"}, options);
    EXPECT_EQ(sum.exitCode, 0) << sum.err;
    // SHA-256 has 256 bits, which make 64 hexadecimal digits; what sha256sum prints after them is
    // dropped.
    return sum.out.substr(0, 64);
}

// The name under which the server keeps that archive.
std::string handInName(const fs::path& kit, const std::string& baseName) {
    // The name carries the first 16 digits of the archive's own hash, in the form mine.<16
    // digits>.tar.gz. Archives that share a base name but differ in content therefore get
    // different names on the server.
    return baseName + "." + sha256Of(kit, baseName).substr(0, 16) + ".tar.gz";
}

// Runs the built packager directly, without make in between, and checks three things against each
// other: what it tells the examinee, the arguments its client was given and the bytes that the
// client saw.
TEST_F(DistTest, ItsPackagerSendsToTheDestinationTheKitWasMadeFor) {
    ProgramResult built = make({});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    // The stream is a temporary, destroyed at the end of the statement, so the file is written and
    // closed before the packager reads it. The other tests that write a file in one statement rely
    // on the same.
    std::ofstream(kit() / "transfer") << RECORDING_CLIENT << "\n";
    ProgramOptions options;
    options.workingDirectory = kit().string();
    // The arguments are the signature command, the archive's base name and the file that holds the
    // transfer command. That file's path is relative, which is why the working folder must be the
    // kit.
    ProgramResult handedIn = runProgram(
        {(kit() / "out" / "submit").string(), "echo Exam Taker", "mine", "transfer"}, options);
    EXPECT_EQ(handedIn.exitCode, 0) << handedIn.err;
    const std::string sent = handInName(kit(), "mine");
    EXPECT_EQ(handedIn.out,
              "build/ArchivioMusicale.cpp\nbuild/ArchivioMusicale.h\n"
              "submit: handed in as " +
                  std::string(KIT_DESTINATION) + "/" + sent + ", SHA-256 " +
                  sha256Of(kit(), "mine") + "\n");
    // A std::string has to start the concatenation below: adding '\0' to a character pointer would
    // add zero to the pointer instead of appending a NUL.
    std::string client = RECORDING_CLIENT;
    // A NUL ends each recorded argument, so the comparison also catches an argument that was split
    // or joined. The key option is passed even though this kit holds no build/rsa.
    EXPECT_EQ(readFile(kit() / "client-argv"), client + '\0' + "-i" + '\0' + "build/rsa" + '\0' +
                                                   "./" + sent + '\0' + KIT_DESTINATION + '\0');
    // The archive stays in the kit under its plain name as well, and what the client read under
    // the longer name must equal it byte for byte.
    EXPECT_EQ(readFile(kit() / "client-copy"), readFile(kit() / "mine.tar.gz"));
}

TEST_F(DistTest, AProgramOlderThanTheSourceSaysSoWithTheCommandThatRebuildsIt) {
    ASSERT_EQ(make({}).exitCode, 0);
    fs::path source = kit() / "build" / "ArchivioMusicale.cpp";
    // Moving the program's time back an hour makes it older than the source without waiting for
    // the clock, and leaves the source's content alone.
    fs::last_write_time(kit() / "out" / "main",
                        fs::last_write_time(source) - std::chrono::hours(1));
    ProgramResult stale = shell("out/main 1");
    // The notice goes to standard error and the verdict still appears, so a stale program goes on
    // giving its answer on standard output.
    EXPECT_EQ(stale.out, "TEST: 0\n");
    EXPECT_EQ(stale.err,
              "build/ArchivioMusicale.cpp has changed since out/main was built, so it runs the "
              "queries as they were then; `make out/main` rebuilds it.\n");

    // The program is older than its source, so make has to rebuild it; the run after that must be
    // free of the notice.
    ASSERT_EQ(make({"out/main"}).exitCode, 0);
    ProgramResult rebuilt = shell("out/main 1");
    EXPECT_EQ(rebuilt.out, "TEST: 0\n");
    EXPECT_EQ(rebuilt.err, "");
}

TEST_F(DistTest, ExplainWithoutATestSaysHowToCallIt) {
    ProgramResult result = make({"explain"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(result.out, "");
    // rfind with position 0 can match only at the start, which makes this a test for a prefix.
    // What make adds about the failed recipe may follow it.
    EXPECT_EQ(result.err.rfind("usage: make explain T=TEST, with TEST 1 to 4: `make explain T=3` "
                               "shows the smallest list of albums on which test 3 fails\n",
                               0),
              0u)
        << result.err;
}

// Pasted into a main as explain says, built and run with the command it
// prints, in the kit's folder.
TEST_F(DistTest, TheScratchMainBuildsAndRunsAsPrinted) {
    useExaminee(fs::path(EXAMINEES) / "LastAlbumStart.cpp");
    fs::copy_file(fs::path(EXAMINEES) / "CorrectQueries.h", kit() / "build" / "CorrectQueries.h");
    ProgramResult explained = make({"explain", "T=4"});
    ASSERT_EQ(explained.exitCode, 0) << explained.err;
    // There is no value when the output holds no main to paste, so the assertion has to be fatal
    // before `pasted` is dereferenced below.
    std::optional<ScratchMain> pasted = scratchMainIn(explained.out);
    ASSERT_TRUE(pasted) << explained.out;
    // The value that explain reports and the one that the pasted program prints at the end must be
    // the same, here 2.
    EXPECT_NE(explained.out.find("On this list your metodo4 returns 2;"), std::string::npos)
        << explained.out;

    writeScratchSource(kit(), *pasted);
    ProgramResult built = shell(pasted->command);
    EXPECT_EQ(built.exitCode, 0) << pasted->command << "\n" << built.err;
    EXPECT_EQ(built.out, "2\n");
}

// The precompiled header is made of the include lines that open the source,
// so a source that lacks an include fails exactly as it fails alone.
TEST_F(DistTest, TheIncludesASourceLacksStayMissing) {
    // This source calls std::sort without including <algorithm>. If the precompiled header held
    // more than the source's own includes, the call could compile here and fail elsewhere.
    std::ofstream(kit() / "build" / "ArchivioMusicale.cpp")
        << "#include \"ArchivioMusicale.h\"\n"
           "\n"
           "#include <vector>\n"
           "\n"
           "int ArchivioMusicale::metodo1() { return -1; }\n"
           "int ArchivioMusicale::metodo2() {\n"
           "    std::vector<int> prices;\n"
           "    for (const Album& album : content) prices.push_back(album.getPrezzo());\n"
           "    std::sort(prices.begin(), prices.end());\n"
           "    return prices.empty() ? -1 : prices[prices.size() / 2];\n"
           "}\n"
           "int ArchivioMusicale::metodo3() { return -1; }\n"
           "int ArchivioMusicale::metodo4() { return -1; }\n";
    ProgramResult withHeader = make({"out/main"});
    EXPECT_NE(withHeader.exitCode, 0);
    // The header is built before the source is compiled, so it must be there even though the
    // compile failed.
    EXPECT_TRUE(fs::is_regular_file(kit() / "out" / "pch" / "opening-includes.h.gch"));
    // Both includes are taken over in their order, and the blank line between them is dropped.
    EXPECT_EQ(readFile(kit() / "out" / "pch" / "opening-includes.h"),
              "#include \"ArchivioMusicale.h\"\n#include <vector>\n");

    // The same compiler and flags without $(USE_PCH), so the source is read with nothing but its
    // own includes. The object is thrown away, since only the messages count.
    ProgramResult alone = shell(compileCommand("-c -o /dev/null"));
    EXPECT_NE(alone.exitCode, 0);
    EXPECT_NE(alone.err.find("sort"), std::string::npos) << alone.err;
    EXPECT_NE(alone.err.find("is not a member of"), std::string::npos) << alone.err;
    // make adds a line of its own after the compiler's messages.
    EXPECT_EQ(withHeader.err.substr(0, alone.err.size()), alone.err);
    // Make's own line must start exactly where the compiler's messages end, so nothing else may
    // come between them.
    EXPECT_EQ(withHeader.err.find("make: ***"), alone.err.size()) << withHeader.err;
}

TEST_F(DistTest, TheSourceCompilesWithItsPrecompiledHeader) {
    useExaminee(fs::path(EXAMINEES) / "LineByLine.cpp");
    // The build has to come first: it makes the precompiled header that the next compile is meant
    // to pick up.
    ASSERT_EQ(make({"out/main"}).exitCode, 0);
    // -H lists the headers a compile reads; "!" marks a precompiled one used.
    ProgramResult listed = shell(compileCommand("$(USE_PCH) -fsyntax-only -H"));
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    // The used header must be the first line of the list. GCC lists one that it found but could
    // not use with an "x" instead, which this would not match.
    EXPECT_EQ(listed.err.rfind("! ./out/pch/opening-includes.h.gch\n", 0), 0u) << listed.err;
}

TEST_F(DistTest, MakeBuildsThePackagerEvenWhenTheSourceDoesNotCompile) {
    fs::copy_file(fs::path(GRADE_EXAMINEES) / "DoesNotCompile.cpp",
                  kit() / "build" / "ArchivioMusicale.cpp", fs::copy_options::overwrite_existing);

    ProgramResult built = make({});

    // The failure must reach the caller even though the packager is built: make may not hide the
    // compile error behind the target that succeeded.
    EXPECT_NE(built.exitCode, 0);
    EXPECT_NE(built.err.find("build/ArchivioMusicale.cpp:4:44: error: "), std::string::npos)
        << built.err;
    EXPECT_TRUE(fs::is_regular_file(kit() / "out" / "submit"));
    // The kit is fresh, so a program here could only have come from this make.
    EXPECT_FALSE(fs::exists(kit() / "out" / "main"));
}

TEST_F(DistTest, MakeSubmitBuildsThePackagerAndHandsInWithTheValuesAsTyped) {
    std::ofstream(kit() / "transfer") << "# the stand-in client\n" << RECORDING_CLIENT << "\n";

    // Without a signature and an archive name nothing may be sent. The missing client-argv below
    // shows that the client was not started; 2 is make's own status for an error.
    ProgramResult usage = make({"submit"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find(
                  "usage: make submit SIGNATURE='echo YOUR NAME' ARCHIVE=NAME [TRANSFER=FILE]\n"),
              std::string::npos)
        << usage.err;
    EXPECT_FALSE(fs::exists(kit() / "client-argv"));

    // Quotes, dollars, backquotes and commas reach the packager untouched:
    // make would expand $(x) to nothing, the shell would run it.
    ProgramResult handedIn = make(
        {"submit", "SIGNATURE=echo \"Nina O'Neil\" '$HOME $(x)' `echo 7`, a", "ARCHIVE=it's $x"});

    EXPECT_EQ(handedIn.exitCode, 0) << handedIn.err;
    EXPECT_TRUE(fs::is_regular_file(kit() / "out" / "submit"));
    // Handing in must not depend on the examinee's source compiling, so `make submit` builds the
    // packager and leaves the program alone.
    EXPECT_FALSE(fs::exists(kit() / "out" / "main"));
    // O writes the member to standard output instead of to a file, so only the text of `signature`
    // comes back.
    ProgramResult signature =
        runProgram({"tar", "xzOf", (kit() / "it's $x.tar.gz").string(), "signature"});
    // Shows that a shell ran the command once, as typed: the double quotes keep the apostrophe,
    // the single quotes keep $HOME and $(x) literal, and `echo 7` is replaced by 7.
    EXPECT_EQ(signature.out, "Nina O'Neil $HOME $(x) 7, a\n");
    EXPECT_NE(handedIn.out.find("submit: handed in as " + std::string(KIT_DESTINATION) + "/" +
                                handInName(kit(), "it's $x")),
              std::string::npos)
        << handedIn.out;
}

TEST_F(DistTest, MakeSubmitTakesAnotherTransferFileAsTyped) {
    // The default file holds a command that fails, so the hand-in can succeed only if the file
    // named by TRANSFER is used in its place.
    std::ofstream(kit() / "transfer") << "false\n";
    std::ofstream(kit() / "the other's transfer") << RECORDING_CLIENT << " -v\n";

    ProgramResult handedIn =
        make({"submit", "SIGNATURE=echo Nina", "ARCHIVE=nina", "TRANSFER=the other's transfer"});

    EXPECT_EQ(handedIn.exitCode, 0) << handedIn.err;
    std::string argv = readFile(kit() / "client-argv");
    // The inner find gives the first NUL and the outer one the second, so the part compared is the
    // client and its first argument, each with its NUL. The arguments after them are left out.
    EXPECT_EQ(argv.substr(0, argv.find('\0', argv.find('\0') + 1) + 1),
              std::string(RECORDING_CLIENT) + '\0' + "-v" + '\0')
        << argv;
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
        // A blank line has no first character to find, so the search gives npos and erase empties
        // the whole line; the length check below then drops it.
        line.erase(0, line.find_first_not_of(" \t"));
        bool commentOrInclude = line.rfind("//", 0) == 0 || line.rfind("#include", 0) == 0;
        bool given = shared.find(line) != std::string::npos;
        // Shorter lines could stand in any program: "return -1;" has 10 characters and would raise
        // false alarms. The length is counted without the indentation, which was removed above.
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
    // Walks the kit as shipped, before any make, so a match comes from the archive itself. The
    // libraries are searched as well: a std::string holds their NUL bytes like any others.
    for (const auto& entry : fs::recursive_directory_iterator(kit())) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        std::string member = readFile(entry.path());
        for (const auto& secret : secrets) {
            // The name is checked apart from the content, so a secret file fails even if its lines
            // had all been changed.
            EXPECT_NE(entry.path().filename(), fs::path(secret).filename());
            for (const auto& line : telltaleLines(fs::path(PROJECT_SOURCE) / secret)) {
                EXPECT_EQ(member.find(line), std::string::npos) << secret << ": " << line;
            }
        }
    }
}

}  // namespace
