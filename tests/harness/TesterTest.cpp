/*
 * Runs Tester on scripted archives and checks its verdicts, the order of the query calls, the
 * exact text on both streams and the lists it leaves behind. The fixture resets the shared
 * scripts, then a test sets the data set and queries, builds a Tester and calls it. The data set
 * has to be set before the Tester is built, because the Tester takes its copy then. Streams are
 * captured just around the calls whose output matters.
 */
#include "CapturedStreams.h"
#include "ScriptedArchives.h"
#include "Tester.h"

#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string openingBanner =
    "\n\n*** TESTING [no parameters] ***\nLooking for a failing case...\n";
const std::string closingBanner = "*** All done: pass! ***\n\n\n";

const Album albumA("A", "x", 10, CD, "B");
const Album albumB("B", "y", -3, VINILE, "");
const Album albumC("C", "x", 7, DIGITALE, "C");

// With one-letter titles a whole list reads as a word: albums A, B and C in order give "ABC", and
// an empty list gives "".
std::string titlesOf(const std::list<Album>& albums) {
    std::string titles;
    for (const auto& album : albums) titles += album.getTitolo();
    return titles;
}

// Each compare adds two entries, the student's first: query 2 with 2 compares gives student 2,
// reference 2, student 2, reference 2.
std::vector<std::string> alternatingCalls(int query, int compares) {
    std::vector<std::string> calls;
    for (int i = 0; i < compares; ++i) {
        calls.push_back("student " + std::to_string(query));
        calls.push_back("reference " + std::to_string(query));
    }
    return calls;
}

class TesterTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture, and so new archives, for each test, but the scripts are
    // static and would carry one test's queries and log into the next.
    void SetUp() override { resetScripts(); }

    ArchivioMusicale student;
    Solution solution;
};

// With no albums the empty list is still compared once: both sides answer -1, so the test passes.
TEST_F(TesterTest, EmptyDataSetComparesOnceAndWritesOnlyTheBanners) {
    Tester tester(student, solution);
    CapturedStreams streams;
    EXPECT_EQ(tester.executeTest(3, Tester::VERBOSE_CODE), 1);
    EXPECT_EQ(scripts().calls, alternatingCalls(3, 1));
    EXPECT_EQ(streams.err(), openingBanner + closingBanner);
    EXPECT_EQ(streams.out(), "");
}

TEST_F(TesterTest, GrowsThenShrinksFromTheFrontAskingTheStudentFirst) {
    scripts().dataset = {albumA, albumB, albumC};
    std::vector<std::string> studentSaw, referenceSaw;
    // Notes the titles at each call and then answers as usual, so the run goes through all its
    // steps.
    scripts().studentQueries[1] = [&](std::list<Album>& albums) {
        studentSaw.push_back(titlesOf(albums));
        return countLessOne(albums);
    };
    scripts().referenceQueries[1] = [&](std::list<Album>& albums) {
        referenceSaw.push_back(titlesOf(albums));
        return countLessOne(albums);
    };
    Tester tester(student, solution);
    CapturedStreams streams;

    EXPECT_EQ(tester.executeTest(2, 0), 1);
    // Three albums give four lists while growing, from none to ABC, and three while shrinking: 7
    // compares. "BC" after "ABC" shows that albums leave from the front.
    const std::vector<std::string> steps = {"", "A", "AB", "ABC", "BC", "C", ""};
    EXPECT_EQ(studentSaw, steps);
    EXPECT_EQ(referenceSaw, steps);
    EXPECT_EQ(scripts().calls, alternatingCalls(2, 7));
    EXPECT_EQ(streams.err(), "");
    EXPECT_TRUE(tester.studentCollection.empty());
    EXPECT_TRUE(tester.solCollection.empty());
}

// One way for the student's query to fail test 1 over albums A, B and C, with the calls and the
// report it must lead to.
struct FailureCase {
    std::string description;
    Query studentQuery;
    // Query calls made before the procedure stopped.
    std::vector<std::string> calls;
    std::string verboseReport;
};

std::vector<FailureCase> failureCases() {
    return {
        {"a wrong answer on the empty archive fails before any album is added",
         [](std::list<Album>&) { return 0; }, alternatingCalls(1, 1),
         "Fail!\nProvided result: 0\nCorrect result: -1\nDataset:\n"},
        {"a wrong answer lists the reference's albums",
         [](std::list<Album>& albums) { return albums.size() == 2 ? 99 : countLessOne(albums); },
         alternatingCalls(1, 3),
         "Fail!\nProvided result: 99\nCorrect result: 1\nDataset:\n[A, x, 10, 0, B]\n"
         "[B, y, -3, 1, ]\n"},
        {"a changed list with right answers lists both lists",
         [](std::list<Album>& albums) {
             // Reversing no album or one changes nothing, so the lists first differ at two albums,
             // the third compare, although both sides answer 1 there.
             albums.reverse();
             return countLessOne(albums);
         },
         alternatingCalls(1, 3),
         "Fail! Different content.\nStudent dataset:\n[B, y, -3, 1, ]\n[A, x, 10, 0, B]\n"
         "Dataset should be:\n[A, x, 10, 0, B]\n[B, y, -3, 1, ]\n"},
        {"a wrong answer and a changed list report only the answer",
         [](std::list<Album>& albums) {
             albums.clear();
             return 42;
         },
         alternatingCalls(1, 1), "Fail!\nProvided result: 42\nCorrect result: -1\nDataset:\n"},
        {"an exception with a message fails without asking the reference",
         [](std::list<Album>& albums) -> int {
             // The empty list passes first, with a call to each side. The throw comes at one
             // album, so the log ends with the student's call and the reference is not asked
             // again.
             if (albums.size() == 1) throw std::out_of_range("past the end");
             return countLessOne(albums);
         },
         {"student 1", "reference 1", "student 1"},
         "Fail! Provided query threw: past the end\n"},
        {"an exception of any other type fails too",
         [](std::list<Album>&) -> int { throw 7; },
         {"student 1"},
         "Fail! Provided query threw an exception.\n"},
    };
}

TEST_F(TesterTest, FailsAtTheFirstDisagreementWithItsReport) {
    for (const auto& failure : failureCases()) {
        SCOPED_TRACE(failure.description);
        // The parameter may change only what is written: the verdict and the calls must be the
        // same in both rounds.
        for (int parameter : {Tester::VERBOSE_CODE, 0}) {
            // Clears the log and the scripts of the round before, so the calls compared below
            // belong to this round alone.
            resetScripts();
            scripts().dataset = {albumA, albumB, albumC};
            scripts().studentQueries[0] = failure.studentQuery;
            Tester tester(student, solution);
            CapturedStreams streams;

            EXPECT_EQ(tester.executeTest(1, parameter), 0);
            EXPECT_EQ(scripts().calls, failure.calls);
            bool verbose = parameter == Tester::VERBOSE_CODE;
            // A failed run has the opening banner and its report but no closing banner, which
            // announces a pass.
            EXPECT_EQ(streams.err(), verbose ? openingBanner + failure.verboseReport : "");
            EXPECT_EQ(streams.out(), "");
        }
    }
}

TEST_F(TesterTest, AnExceptionFromTheReferencePropagates) {
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void, which does not convert to a Query.
    scripts().referenceQueries[3] = [](std::list<Album>&) -> int {
        throw std::logic_error("reference");
    };
    Tester tester(student, solution);
    // An exception from the student's query counts as a failed test, but one from the reference
    // must reach the caller, since it says nothing about the student's answer.
    EXPECT_THROW(tester.executeTest(4, 0), std::logic_error);
}

TEST_F(TesterTest, AFailedTestKeepsItsStepAndFailsAgainAlike) {
    scripts().dataset = {albumA, albumB, albumC};
    scripts().studentQueries[2] = [](std::list<Album>& albums) {
        return albums.size() == 2 ? 5 : countLessOne(albums);
    };
    Tester tester(student, solution);
    // The second run must stop at "AB" again: it starts afresh instead of adding to the lists the
    // first run left.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(tester.executeTest(3, 0), 0);
        EXPECT_EQ(titlesOf(tester.studentCollection), "AB");
        EXPECT_EQ(titlesOf(tester.solCollection), "AB");
    }
}

TEST_F(TesterTest, AllTestsRunWhateverTheVerdictsAndReportTheTotal) {
    scripts().dataset = {albumA, albumB};
    // Over two albums the right answers are -1, 0 and 1, so 3 is wrong from the first compare:
    // test 2 fails and the verdicts read 1011.
    scripts().studentQueries[1] = [](std::list<Album>&) { return 3; };
    Tester tester(student, solution);
    CapturedStreams streams;

    // Leaves the parameter at verbose, so that the checks below show executeAllTests setting it
    // back to 0 and adding nothing to std::cerr.
    tester.executeTest(1, Tester::VERBOSE_CODE);
    std::string bannersOfTheVerboseRun = streams.err();
    EXPECT_EQ(tester.executeAllTests(), 3);
    // The output stops after "TOT: " because the total itself is returned, not printed.
    EXPECT_EQ(streams.out(), "1011\nTOT: ");
    EXPECT_EQ(streams.err(), bannersOfTheVerboseRun);
    EXPECT_EQ(tester.param, 0);
}

TEST_F(TesterTest, ATestNumberOutsideTheTableRunsNothingAndSaysSo) {
    Tester tester(student, solution);
    // 0 and 5 lie just outside the table. INT_MIN is there because taking 1 from it to get an
    // index would overflow.
    for (int test : {0, 5, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(test);
        scripts().calls.clear();
        CapturedStreams streams;
        EXPECT_EQ(tester.executeTest(test, Tester::VERBOSE_CODE), 0);
        // The parameter passed in is what param holds even after the number is refused.
        EXPECT_EQ(tester.param, Tester::VERBOSE_CODE);
        EXPECT_TRUE(scripts().calls.empty());
        EXPECT_EQ(streams.err(),
                  "ERROR: no test " + std::to_string(test) + "; tests are numbered 1 to 4\n");
        EXPECT_EQ(streams.out(), "");
    }
}

TEST_F(TesterTest, ListsDifferInLengthOrInAnyField) {
    struct Case {
        std::string description;
        std::list<Album> studentList;
        std::list<Album> referenceList;
        bool differ;
    };
    const std::vector<Case> cases = {
        {"both empty", {}, {}, false},
        {"same albums in the same order", {albumA, albumB}, {albumA, albumB}, false},
        {"the reference has one more", {albumA}, {albumA, albumB}, true},
        {"the student has one more", {albumA, albumB}, {albumA}, true},
        {"same albums in another order", {albumB, albumA}, {albumA, albumB}, true},
        {"the last album differs only in its link",
         {albumA, Album("B", "y", -3, VINILE, "A")},
         {albumA, albumB},
         true},
    };
    Tester tester(student, solution);
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        // The two lists are set directly, so diversi is tested without running any query.
        tester.studentCollection = current.studentList;
        tester.solCollection = current.referenceList;
        EXPECT_EQ(tester.diversi(), current.differ);
    }
}

TEST_F(TesterTest, InsertionTestAddsEveryAlbumThreeTimesToBoth) {
    scripts().dataset = {albumA, albumB};
    Tester tester(student, solution);
    // An album left from before: "AAABBB" without a C shows that the student's archive is emptied
    // first.
    student.getContent().push_back(albumC);
    CapturedStreams streams;

    EXPECT_TRUE(tester.TEST_addElem());
    EXPECT_EQ(titlesOf(student.getContent()), "AAABBB");
    EXPECT_EQ(titlesOf(solution.getContent()), "AAABBB");
    EXPECT_TRUE(scripts().calls.empty());
    EXPECT_EQ(streams.out() + streams.err(), "");
}

TEST_F(TesterTest, InsertionTestFailsWhereTheTwoAdditionsDisagree) {
    struct Case {
        std::string description;
        std::function<bool(std::list<Album>&, Album)> referenceAdd;
        std::string studentTitles;
        std::string referenceTitles;
    };
    const std::vector<Case> cases = {
        {"a repeated album merged into one",
         [](std::list<Album>& albums, Album album) {
             // The second A equals the last album, so it is reported added but not kept. Both
             // sides then say true, and only the contents, "AA" against "A", give the difference
             // away.
             if (!albums.empty() && albums.back() == album) return true;
             albums.push_back(album);
             return true;
         },
         "AA", "A"},
        {"an album kept but reported refused",
         [](std::list<Album>& albums, Album album) {
             albums.push_back(album);
             // The first three additions return true and the fourth, the first B, returns false.
             // Both lists hold "AAAB" by then, so only the returned value differs.
             return albums.size() < 4;
         },
         "AAAB", "AAAB"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        // The archives belong to the fixture and outlive the round, so the second case also relies
        // on TEST_addElem emptying what the first left.
        resetScripts();
        scripts().dataset = {albumA, albumB};
        scripts().referenceAdd = current.referenceAdd;
        Tester tester(student, solution);
        EXPECT_FALSE(tester.TEST_addElem());
        EXPECT_EQ(titlesOf(student.getContent()), current.studentTitles);
        EXPECT_EQ(titlesOf(solution.getContent()), current.referenceTitles);
    }
}

TEST_F(TesterTest, InsertionTestOnAnEmptyDataSetPassesAndLeavesBothEmpty) {
    Tester tester(student, solution);
    // This time the leftover is in the reference's archive: it must be emptied even when there is
    // no album to add.
    solution.getContent().push_back(albumA);
    EXPECT_TRUE(tester.TEST_addElem());
    EXPECT_TRUE(student.getContent().empty());
    EXPECT_TRUE(solution.getContent().empty());
}

}  // namespace
