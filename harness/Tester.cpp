/*
 * Ties the harness to the lists held by the two archives and runs the numbered tests in order,
 * adding up their verdicts. Both collections are references, so clearing, assigning or comparing
 * them acts on what the archives' getContent() returned, not on copies.
 */
#include "Tester.h"

#include <utility>

Tester::TestRecord::TestRecord(int int0, int int1, int int2, std::string string0,
                               std::string string1, std::string string2, char char0, char char1,
                               char char2, double double0, double double1, double double2)
    : ints{int0, int1, int2},
      strings{std::move(string0), std::move(string1), std::move(string2)},
      chars{char0, char1, char2},
      doubles{double0, double1, double2} {}

Tester::Tester(ArchivioMusicale& studentArchive, Solution& referenceArchive)
    : param(0),
      student(studentArchive),
      solution(referenceArchive),
      dataset(),
      solCollection(referenceArchive.getContent()),
      studentCollection(studentArchive.getContent()),
      records() {
    // Runs in the body because dataset and records are constructed by then.
    init();
}

// List equality compares the lengths, then the albums position by position.
bool Tester::diversi() { return !(studentCollection == solCollection); }

int Tester::executeAllTests() {
    return executeAllTests(1, [this](int test) { return executeTest(test, 0); });
}

// With `first` above NUM_TEST, as after losing the last test, the loop is skipped and the result
// is 0, though "TOT: " is still written. The sum equals the number of passes only if `runTest`
// returns 0 or 1.
int Tester::executeAllTests(int first, const std::function<int(int)>& runTest) {
    int passed = 0;
    for (int test = first; test <= NUM_TEST; ++test) {
        int verdict = runTest(test);
        // Flushed at once, so a test that never ends shows which one it is.
        std::cout << verdict << std::flush;
        passed += verdict;
    }
    std::cout << std::endl << "TOT: ";
    return passed;
}

bool Tester::TEST_addElem() {
    studentCollection.clear();
    solCollection.clear();
    for (std::uint32_t i = 0; i < dataset.size(); ++i) {
        // The second and third rounds offer an album already offered, so the handling of
        // duplicates is compared too.
        for (int repeat = 0; repeat < 3; ++repeat) {
            bool studentAdded = student.aggiungi(dataset[i]);
            bool solutionAdded = solution.aggiungi(dataset[i]);
            if (studentAdded != solutionAdded) return false;
            if (diversi()) return false;
        }
    }
    return true;
}

std::ostream& Tester::diagnostics() {
    std::cout.flush();
    return std::cerr;
}

void Tester::writeList(const std::list<Album>& list) {
    for (const auto& album : list) diagnostics() << album << std::endl;
}
