// The examiner's grader: grades every submission archive in a folder and
// writes one CSV row for each.
#include "GradeFolder.h"
#include "KitVersion.h"
#include "Options.h"
#include "OutputPaths.h"
#include "SubmissionsFolder.h"
#include "TerminalText.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <thread>

int main(int argc, char* argv[]) {
    Options defaults;
    defaults.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
    defaults.kit = KIT_FOLDER;
    ParsedOptions parsed = parseOptions(argc, argv, defaults, kitVersion());
    std::string problem = parsed.error;
    // The submissions first: a mistyped folder makes no feedback folder.
    if (parsed.options) problem = submissionsFolderProblem(parsed.options->folder);
    if (parsed.options && problem.empty()) problem = outputPathProblem(*parsed.options);
    if (!problem.empty()) {
        std::cerr << "grade: " << problem << "\nRun grade --help to see every option." << std::endl;
        return 2;
    }
    if (!parsed.options) {
        std::cout << parsed.output << std::flush;
        return 0;
    }
    try {
        return gradeFolder(*parsed.options);
    } catch (const std::exception& error) {
        // A file system's message may quote an archive's name.
        std::cerr << "grade: " << oneTerminalLine(error.what()) << std::endl;
        return 1;
    }
}
