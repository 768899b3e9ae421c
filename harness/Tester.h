// The differential test harness: runs each of the examinee's queries beside
// the reference query of the same number over a growing, then shrinking
// archive, and judges it by whether every answer and the contents agree.
#pragma once

#include "Album.h"
#include "ArchivioMusicale.h"
#include "Solution.h"

#include <cassert>
#include <cstdint>
#include <exception>
#include <functional>
#include <iostream>
#include <list>
#include <optional>
#include <string>
#include <vector>

class Tester {
  public:
    using ArchiveType = ArchivioMusicale;

    // One generic row of test data; only the exam's createRecordType gives
    // its fields a meaning.
    struct TestRecord {
        TestRecord(int int0, int int1, int int2, std::string string0, std::string string1,
                   std::string string2, char char0, char char1, char char2, double double0,
                   double double1, double double2);

        int ints[3];
        std::string strings[3];
        char chars[3];
        double doubles[3];
    };

    static const int NUM_TEST;
    // The test parameter that switches the failure diagnostics on.
    static constexpr int VERBOSE_CODE = 7093;

    Tester(ArchivioMusicale& studentArchive, Solution& referenceArchive);

    // Runs property test `test` (1 to NUM_TEST); 1 for pass, 0 for fail.
    int executeTest(int test, int parameter);
    // Runs every test quietly, writes the verdict digits and "TOT: " to
    // standard output, and returns the number of passed tests.
    int executeAllTests();
    // The same for the tests from `first` on, each run by `runTest`, which
    // takes the test number and returns the verdict: for a runner that
    // watches each test, and goes on after a lost one in a new process.
    int executeAllTests(int first, const std::function<int(int)>& runTest);

    template <typename R>
    bool TEST_property(R (ArchiveType::*studentQuery)(), R (Solution::*solutionQuery)());
    template <typename R>
    bool check(const R& studentResult, const R& solutionResult);

    // True when the two album lists differ in length or in any position.
    bool diversi();
    // Differential test of the two archives' aggiungi; no test number runs it.
    bool TEST_addElem();

    void init();
    Album createRecordType(const TestRecord& record) const;

    int param;
    ArchiveType& student;
    Solution& solution;
    std::vector<Album> dataset;
    std::list<Album>& solCollection;
    std::list<Album>& studentCollection;
    std::vector<TestRecord> records;

  private:
    bool verbose() const { return param == VERBOSE_CODE; }
    // The error stream, after standard output has been flushed, so that text
    // already written there comes first on a shared terminal.
    static std::ostream& diagnostics();
    static void writeList(const std::list<Album>& list);

    // Calls the examinee's query; an exception from it is a failed compare.
    template <typename R>
    std::optional<R> callStudent(R (ArchiveType::*studentQuery)());
    template <typename R>
    bool compareQueries(R (ArchiveType::*studentQuery)(), R (Solution::*solutionQuery)());
};

template <typename R>
bool Tester::TEST_property(R (ArchiveType::*studentQuery)(), R (Solution::*solutionQuery)()) {
    if (verbose()) {
        diagnostics() << "\n\n*** TESTING [no parameters] ***\nLooking for a failing case..."
                      << std::endl;
    }
    studentCollection.clear();
    solCollection.clear();
    if (!compareQueries(studentQuery, solutionQuery)) return false;

    for (std::uint32_t i = 0; i < dataset.size(); ++i) {
        solution.aggiungi(dataset[i]);
        studentCollection = solCollection;
        if (!compareQueries(studentQuery, solutionQuery)) return false;
    }

    while (!studentCollection.empty()) {
        assert(!solCollection.empty());
        studentCollection.pop_front();
        solCollection.pop_front();
        if (!compareQueries(studentQuery, solutionQuery)) return false;
    }
    if (verbose()) diagnostics() << "*** All done: pass! ***\n\n" << std::endl;
    return true;
}

template <typename R>
bool Tester::check(const R& studentResult, const R& solutionResult) {
    if (!(studentResult == solutionResult)) {
        if (verbose()) {
            diagnostics() << "Fail!\nProvided result: " << studentResult
                          << "\nCorrect result: " << solutionResult << "\nDataset:" << std::endl;
            writeList(solCollection);
        }
        return false;
    }
    if (diversi()) {
        if (verbose()) {
            diagnostics() << "Fail! Different content.\nStudent dataset:" << std::endl;
            writeList(studentCollection);
            diagnostics() << "Dataset should be:" << std::endl;
            writeList(solCollection);
        }
        return false;
    }
    return true;
}

template <typename R>
std::optional<R> Tester::callStudent(R (ArchiveType::*studentQuery)()) {
    try {
        return (student.*studentQuery)();
    } catch (const std::exception& error) {
        if (verbose()) diagnostics() << "Fail! Provided query threw: " << error.what() << std::endl;
    } catch (...) {
        if (verbose()) diagnostics() << "Fail! Provided query threw an exception." << std::endl;
    }
    return std::nullopt;
}

// The examinee's query always runs first, then the reference's.
template <typename R>
bool Tester::compareQueries(R (ArchiveType::*studentQuery)(), R (Solution::*solutionQuery)()) {
    std::optional<R> studentResult = callStudent(studentQuery);
    if (!studentResult) return false;
    R solutionResult = (solution.*solutionQuery)();
    return check(*studentResult, solutionResult);
}

extern template bool Tester::TEST_property<int>(int (ArchiveType::*)(), int (Solution::*)());
extern template bool Tester::check<int>(const int&, const int&);
