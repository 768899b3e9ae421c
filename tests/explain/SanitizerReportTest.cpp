#include "SanitizerReport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The parts of the reports that the description reads, as GCC 12's
// runtimes write them; the addresses change from run to run.
const std::string overflowReport =
    "=================================================================\n"
    "==16145==ERROR: AddressSanitizer: heap-buffer-overflow on address 0x6020000000f4 at pc "
    "0x5621486f7afd bp 0x7ffdf0c31620 sp 0x7ffdf0c31618\n"
    "READ of size 4 at 0x6020000000f4 thread T0\n"
    "    #0 0x5621486f7afc in ArchivioMusicale::metodo2() build/ArchivioMusicale.cpp:19\n"
    "    #1 0x5621486f8b46 in compareQueries(QueryPair const&, ArchivioMusicale&, Solution&) "
    "(/kit/out/explain+0x59b46)\n"
    "SUMMARY: AddressSanitizer: heap-buffer-overflow build/ArchivioMusicale.cpp:19 in "
    "ArchivioMusicale::metodo2()\n";

const std::string tooBigReport =
    "==9464==ERROR: AddressSanitizer: requested allocation size 0x7f1f7580be79 exceeds maximum "
    "supported size of 0x10000000000 (thread T0)\n"
    "    #0 0x7f1f75ab94c8 in operator new(unsigned long) "
    "../../../../src/libsanitizer/asan/asan_new_delete.cpp:95\n"
    "    #1 0x7f1f757427eb in std::__cxx11::basic_string<char, std::char_traits<char>, "
    "std::allocator<char> >::_M_construct<char*>(char*, char*, std::forward_iterator_tag) "
    "(/lib/x86_64-linux-gnu/libstdc++.so.6+0x1427eb)\n"
    "    #2 0x55d4 in (anonymous namespace)::authorOf(Album const&) "
    "/kit/build/ArchivioMusicale.cpp:8\n"
    "    #3 0x55d5 in ArchivioMusicale::metodo1() /kit/build/ArchivioMusicale.cpp:27\n"
    "SUMMARY: AddressSanitizer: allocation-size-too-big "
    "../../../../src/libsanitizer/asan/asan_new_delete.cpp:95 in operator new(unsigned long)\n";

const std::string undefinedReport =
    "what the query printed itself\n"
    "build/ArchivioMusicale.cpp:9:14: runtime error: store to null pointer of type 'int'\n"
    "    #0 0x555e20706b13 in ArchivioMusicale::metodo2() build/ArchivioMusicale.cpp:9\n"
    "    #1 0x555e2075b92c in std::optional<int> Tester::callStudent<int>(int "
    "(ArchivioMusicale::*)()) /kit/harness/Tester.h:139\n";

struct Case {
    std::string description;
    std::string errorOutput;
    std::optional<std::string> described;
};

TEST(DescribeSanitizerReport, NamesTheFindingAndTheExamineesLine) {
    const std::vector<Case> cases = {
        {"a read past the end", overflowReport,
         "was stopped by AddressSanitizer (heap-buffer-overflow) at build/ArchivioMusicale.cpp:19 "
         "in ArchivioMusicale::metodo2()"},
        {"the kind from the summary, the innermost line of the examinee's source", tooBigReport,
         "was stopped by AddressSanitizer (allocation-size-too-big) at "
         "/kit/build/ArchivioMusicale.cpp:8 in (anonymous namespace)::authorOf(Album const&)"},
        {"undefined behaviour", undefinedReport,
         "was stopped by UndefinedBehaviorSanitizer (store to null pointer of type 'int') at "
         "build/ArchivioMusicale.cpp:9 in ArchivioMusicale::metodo2()"},
        {"undefined behaviour without a stack",
         "x.cpp:3:54: runtime error: signed integer overflow\n",
         "was stopped by UndefinedBehaviorSanitizer (signed integer overflow) at x.cpp:3:54"},
        {"a report cut before its stack",
         "==1==ERROR: AddressSanitizer: SEGV on unknown address 0x000000000000\n",
         "was stopped by AddressSanitizer (SEGV)"},
        {"only what the query printed", "debugging: 3 albums\n", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_EQ(describeSanitizerReport(current.errorOutput), current.described);
    }
}

}  // namespace
