// The grader's command line: the folder of submissions and the flags that
// set limits, parallelism, result files, pages and the kit to grade against.
#pragma once

#include "RosterOptions.h"
#include "SimilarityPage.h"

#include <optional>
#include <string>

struct Options {
    std::string folder;
    int timeoutSeconds = 10;
    int jobs = 1;
    // Empty when not asked for.
    std::string csvFile;
    std::string jsonFile;
    // The class's page, and the folder of one page for each submission.
    std::string reportFile;
    std::string feedbackFolder;
    // What the reductions of one submission's failed tests may take together.
    int feedbackSeconds = 30;
    // An unpacked examinee's kit: build/ArchivioMusicale.h, archive/Album.h, lib/libkit.a,
    // and the template build/ArchivioMusicale.cpp that the similarity leaves out.
    std::string kit;
    // The page and the table of the similarity between submissions; empty when not asked for.
    std::string similarityPage;
    std::string similarityCsv;
    // The whole percentage at or above which the page shows a pair.
    int similarityThreshold = defaultThreshold;
    // Run as root: the first of the ids the slots grade as, and how long to
    // wait for one while other graders hold them all.
    int firstId = 60100;
    int idWaitSeconds = 60;
    // The roster, the deadline, the marks and the gradebook.
    RosterOptions students;
};

// What the command line asks for: grading with `options`, or else printing
// `output` (the help or the version) on standard output, or, when `error` is
// not empty, a usage error.
struct ParsedOptions {
    std::optional<Options> options;
    std::string output;
    std::string error;
};

// `defaults` gives the jobs and the kit when the command line does not;
// `version` is what --version prints.
ParsedOptions parseOptions(int argc, const char* const argv[], const Options& defaults,
                           const std::string& version);
