/*
 * Drives one run of the tool. runExplain parses the arguments, searches the tester's data set for
 * the first failing step and hands it to explainFailure, which tries that step's list alone,
 * shrinks it while the failure stays of the same kind, and prints what is left. Usage errors
 * return 2, a std::system_error from the search or the explanation returns 1.
 */
#include "Explain.h"

#include "ArchivioMusicale.h"
#include "Comparison.h"
#include "ExamineeProgram.h"
#include "ExplainOptions.h"
#include "Explanation.h"
#include "QueryPairs.h"
#include "Reducer.h"
#include "SanitizerRuntime.h"
#include "Search.h"
#include "Solution.h"
#include "Steps.h"
#include "Tester.h"

#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

void explainFailure(const QueryPair& pair, const std::vector<Album>& dataset,
                    const FirstFailure& first, std::chrono::milliseconds limit,
                    const ProgramBuild& build) {
    printFailure(std::cout, pair, describeStep(first.step, dataset.size()), first.outcome.kind);
    std::vector<Album> failingList = referenceListAt(first.step, dataset);

    Outcome alone = evaluateIsolated(pair, failingList, limit);
    // Only the kind of failure is compared, not the results. If it differs, the list alone does
    // not reproduce the failure, so there is nothing for the reducer to preserve.
    if (alone.kind != first.outcome.kind) {
        Outcome seen = first.outcome;
        // compareQueries calls the reference after the examinee's query, so a process lost in that
        // query never delivers the expected result. It is computed here instead.
        if (seen.kind == FailureKind::CrashedOrHung) {
            seen.referenceResult = referenceResultOn(pair, failingList);
        }
        printNotAlone(std::cout, pair, failingList, seen, alone, sanitizerRuntimeLoaded());
        return;
    }

    if (failingList.size() >= 2) printReducing(std::cout, failingList.size());
    // Every list the reducer keeps becomes its current one, so the outcome of
    // the last list kept is the outcome on the smallest list.
    Outcome smallestOutcome = alone;
    std::vector<Album> smallest =
        reduceFailing<Album>(failingList, [&](const std::vector<Album>& candidate) {
            Outcome outcome = evaluateIsolated(pair, candidate, limit);
            // A rejected candidate leaves before smallestOutcome is assigned, which keeps that
            // outcome paired with the list the reducer holds.
            if (outcome.kind != first.outcome.kind) return false;
            smallestOutcome = outcome;
            return true;
        });
    if (smallestOutcome.kind == FailureKind::CrashedOrHung) {
        smallestOutcome.referenceResult = referenceResultOn(pair, smallest);
    }
    printSmallest(std::cout, pair, smallest, failingList.size(), smallestOutcome);
    printSnippet(std::cout, pair, smallest, smallestOutcome);
    printScratchBuild(std::cout, build.scratchCommand);
}

}  // namespace

int runExplain(int argc, const char* const argv[], const ProgramBuild& build) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    ParsedExplainOptions parsed = parseExplainOptions(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "explain: " << parsed.error << "\n" << explainUsage << std::endl;
        return 2;
    }
    // No error and no options means that there is only text to print, such as the help.
    if (!parsed.options) {
        std::cout << parsed.output << std::flush;
        return 0;
    }
    const ExplainOptions& options = *parsed.options;
    warnIfOlderThanSource(std::cerr, build, argv[0]);

    // The harness is built only for its data set; this process never calls
    // the examinee's queries.
    ArchivioMusicale student;
    Solution solution;
    Tester tester(student, solution);
    // The parser admits only tests 1 to 4, so the index stays within 0 to 3; test 3 uses
    // queryPairs[2].
    const QueryPair& pair = queryPairs[options.test - 1];
    try {
        FirstFailure first = findFirstFailure(pair, tester.dataset, options.timeLimit);
        if (first.passed) {
            printPass(std::cout, pair, stepCount(tester.dataset.size()));
            return 0;
        }
        explainFailure(pair, tester.dataset, first, options.timeLimit, build);
    } catch (const std::system_error& error) {
        std::cerr << "explain: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
