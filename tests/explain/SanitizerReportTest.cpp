/*
 * Feeds describeSanitizerReport the error output of stopped programs and compares the one phrase
 * it makes of each. The samples cover AddressSanitizer, UndefinedBehaviorSanitizer and the
 * standard library's debug mode, with and without a stack. The phrase is made of what stopped the
 * program, the finding in parentheses and, where the output gives one, the place. Longer reports
 * are constants above the table and short ones stand in it, next to outputs that hold no report
 * and must give no phrase.
 */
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

// The debug mode's report, then AddressSanitizer's of the abort that ends it.
const std::string debugModeReport =
    "/usr/include/c++/12/debug/list:367:\n"
    "In function:\n"
    "    std::debug::list<_Tp, _Allocator>::reference std::debug::list<_Tp, \n"
    "    _Allocator>::front() [with _Tp = Album; _Allocator = \n"
    "    std::allocator<Album>; reference = Album&]\n"
    "\n"
    "Error: attempt to access an element in an empty container.\n"
    "\n"
    "Objects involved in the operation:\n"
    "    sequence \"this\" @ 0x7ffc7e1222e0 {\n"
    "      type = std::debug::list<Album, std::allocator<Album> >;\n"
    "    }\n"
    "AddressSanitizer:DEADLYSIGNAL\n"
    "==4857==ERROR: AddressSanitizer: ABRT on unknown address 0x0000000012f9 (pc 0x7fc726ca8eec "
    "bp 0x7fc7274f27c0 sp 0x7ffc7e121ac0 T0)\n"
    "    #0 0x7fc726ca8eec in __pthread_kill_implementation nptl/pthread_kill.c:44\n"
    "    #2 0x7fc726c44471 in __GI_abort stdlib/abort.c:79\n"
    "    #3 0x7fc726a9ffa4  (/lib/x86_64-linux-gnu/libstdc++.so.6+0x9ffa4)\n"
    "    #4 0x55fbcbc8c3d3 in std::__debug::list<Album, std::allocator<Album> >::front() "
    "(/kit/out/sanitize/explain+0x2b03d3)\n"
    "    #5 0x55fbcbc78b3c in ArchivioMusicale::metodo4() /kit/build/ArchivioMusicale.cpp:10\n"
    "SUMMARY: AddressSanitizer: ABRT nptl/pthread_kill.c:44 in __pthread_kill_implementation\n";

// A check whose words run over two lines, from a program without sanitizers.
const std::string wrappedCheck =
    "/usr/include/c++/12/debug/safe_iterator.h:330:\n"
    "In function:\n"
    "    gnu_debug::_Safe_iterator<_Iterator, _Sequence, _Category>& \n"
    "\n"
    "Error: attempt to increment a singular iterator, or one that has been \n"
    "    invalidated.\n"
    "\n";

// The expected phrase has no subject, so that a caller can put one before it, as in "your metodo2
// was stopped by". An empty optional means that the output holds no report, which differs from a
// report without a place: that one still gives a phrase, such as the one for SEGV.
struct Case {
    std::string description;
    std::string errorOutput;
    std::optional<std::string> described;
};

// The cases also fix which finding wins. The debug mode ends in an abort, so its output holds an
// ABRT report too, yet the failed check is what must be named; ABRT with no such check before it
// is described as a plain abort. A check that runs over two lines is joined with single spaces and
// loses its final period. A line that merely starts with "Error:" is not taken for a check.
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
        {"the standard library's debug mode, at the examinee's line on the sanitizer's stack",
         debugModeReport,
         "was stopped by the standard library's debug mode (attempt to access an element in an "
         "empty container) at /kit/build/ArchivioMusicale.cpp:10 in ArchivioMusicale::metodo4()"},
        {"the debug mode without a sanitizer, its check over two lines", wrappedCheck,
         "was stopped by the standard library's debug mode (attempt to increment a singular "
         "iterator, or one that has been invalidated)"},
        {"an abort of the query's own",
         "==7==ERROR: AddressSanitizer: ABRT on unknown address 0x1 (pc 0x7f T0)\n"
         "    #2 0x7fc7 in __GI_abort stdlib/abort.c:79\n"
         "    #3 0x55fb in ArchivioMusicale::metodo1() build/ArchivioMusicale.cpp:14\n"
         "SUMMARY: AddressSanitizer: ABRT nptl/pthread_kill.c:44 in "
         "__pthread_kill_implementation\n",
         "was stopped by an abort (SIGABRT) at build/ArchivioMusicale.cpp:14 in "
         "ArchivioMusicale::metodo1()"},
        {"an error line of the query's own", "Error: no albums\n", std::nullopt},
        {"only what the query printed", "debugging: 3 albums\n", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        // Both sides are optionals, so an empty phrase does not pass for no phrase: std::nullopt
        // equals only another empty optional.
        EXPECT_EQ(describeSanitizerReport(current.errorOutput), current.described);
    }
}

}  // namespace
