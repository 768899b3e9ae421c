// Writes the class report of a made-up course of N submissions, for
// measure-report.sh: copies of 29 sources, as an examiner saw them in a
// course, with failures the report groups and feedback pages to link to.
#include "ClassReport.h"
#include "Sha256.h"

#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int sources = 29;

// The grade of submission `number`, a copy of source number % sources.
Grade sampleGrade(int number, std::mt19937& random) {
    // Submissions 1 and 30 are both copies of source 1, and submission 29 is a copy of source 0.
    int source = number % sources;
    Grade grade;
    grade.archive = "s" + std::to_string(number) + ".tar.gz";
    // Hashed from the archive's name, so it differs between submissions, whereas sourceDigest
    // below depends on the source alone and is shared by all its copies.
    grade.sha256 = sha256Hex(grade.archive);
    grade.signature = "Student " + std::to_string(number) + " " + std::to_string(100000 + number);
    grade.sourceDigest = sha256Hex(std::to_string(source));
    // Returns before the tests, so these grades have no passes or feedback and draw no random
    // number.
    if (source == 7) {
        grade.build = builds::compileError;
        grade.notes = {
            "compile error: build/ArchivioMusicale.cpp:12:5: error: expected ';' "
            "before 'return'"};
        return grade;
    }
    grade.build = builds::built;
    for (int test = 1; test <= 4; ++test) {
        TestResult& result = grade.tests[static_cast<std::size_t>(test - 1)];
        // Depends only on source and test, so all copies of a source fail alike. Source 1 fails
        // only test 1, as 7 + 3 = 10 divides by 5; source 0 passes all four.
        bool fails = (source * 7 + test * 3) % 5 == 0 || (source + test) % 6 == 0;
        if (!fails) {
            result.outcome = Verdict::Pass;
            ++grade.passed;
            continue;
        }
        result.outcome = source % 9 == 0 ? Verdict::Crash : Verdict::Fail;
        result.signal = result.outcome == Verdict::Crash ? 11 : 0;
        TestFeedback failure;
        failure.test = test;
        failure.kind = result.outcome == Verdict::Crash ? "crash (SIGSEGV)" : "different results";
        failure.referenceResult = 2 + source % 3;
        // A crash yields no result, so the field is left unset.
        if (result.outcome != Verdict::Crash) failure.submissionResult = source % 4;
        std::vector<Album> smallest;
        // One to three albums, all linking to t0: source 5 gives t0, t1 and t2 at prices 10, 11
        // and 12.
        for (int album = 0; album <= source % 3; ++album) {
            smallest.emplace_back("t" + std::to_string(album), "a" + std::to_string(source % 4),
                                  10 + album, static_cast<Tipo>(album % 3), "t0");
        }
        failure.smallest = smallest;
        failure.explanation = "Smallest failing list (...)";
        grade.feedback.push_back(failure);
    }
    // About one in ten of the submissions that compile gets this note, whether or not its tests
    // pass.
    if (random() % 10 == 0)
        grade.notes.push_back("build/ArchivioMusicale.h differs from the kit's; the kit's is used");
    return grade;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: sample_report SUBMISSIONS FILE" << std::endl;
        return 2;
    }
    int count = std::stoi(argv[1]);
    // The fixed seed gives the same notes on each run with the same count. The engine is shared by
    // all grades, so their order matters too.
    std::mt19937 random(20);
    std::vector<Grade> grades;
    for (int number = 1; number <= count; ++number) grades.push_back(sampleGrade(number, random));
    RunFacts run;
    run.kitVersion = "sample";
    run.timeoutSeconds = 10;
    run.compileOptions = {"-std=c++17", "-Wall", "-Wextra"};
    run.jobs = 15;
    run.archivesRead = grades.size();
    run.archivesGraded = grades.size();
    run.gradingTime = std::chrono::milliseconds(65000);
    run.feedbackSeconds = 30;
    // The temporary stream is closed at the end of this statement, so the file is written out
    // before main returns.
    std::ofstream(argv[2], std::ios::binary) << classReport(grades, run, "feedback/");
    return 0;
}
