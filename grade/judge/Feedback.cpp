#include "Feedback.h"

#include "Bounded.h"
#include "Comparison.h"
#include "Explanation.h"
#include "Outcome.h"
#include "QueryPairs.h"
#include "Reducer.h"

#include <algorithm>
#include <list>
#include <sstream>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// A candidate list gets at most this long: the failing list was answered
// within the test's limit, and shorter lists rarely take longer.
constexpr int candidateSeconds = 3;

// Twice what the longest honest explanation takes (the 190 albums as a list,
// as lines to paste and as the list the query left).
constexpr std::size_t explanationBytes = 64 * 1024;
constexpr std::size_t explanationLines = 1000;

std::string describeEnd(const HostEnd& end) {
    if (end.timedOut) return "ran past the time limit";
    if (end.protocolError) return "sent the judge something that is no answer (protocol error)";
    if (end.signal != 0) return "was ended by " + signalName(end.signal);
    return "ended its process with exit status " + std::to_string(end.exitCode);
}

// One compare judged as the harness judges it, in the explain tool's terms,
// on the answer as the judge kept it.
Outcome judged(const QueryPair& pair, const std::vector<Album>& albums,
               const std::optional<QueryReply>& reply, const HostEnd& end) {
    Outcome outcome;
    outcome.referenceResult = referenceResultOn(pair, albums);
    if (!reply) {
        outcome.kind = FailureKind::CrashedOrHung;
        outcome.detail = "your query " + describeEnd(end);
        return outcome;
    }
    if (reply->threw) {
        outcome.kind = FailureKind::Threw;
        outcome.detail = reply->message;
        return outcome;
    }
    outcome.studentResult = reply->result;
    if (reply->result != outcome.referenceResult) {
        outcome.kind = FailureKind::DifferentResults;
    } else if (reply->albums != albums) {
        outcome.kind = FailureKind::ChangedList;
        outcome.studentList = reply->albums;
    }
    return outcome;
}

// The submission's query on `albums`, in a host of its own.
Outcome inFreshHost(const QueryPair& pair, const std::vector<Album>& albums,
                    const SandboxedProgram& program) {
    ExamineeHost host(program);
    host.ask(pair.test, {albums.begin(), albums.end()});
    if (host.end().unsandboxed) throw std::runtime_error("cannot sandbox the examinee's host");
    return judged(pair, albums, host.lastReply(), host.end());
}

std::string kindOf(const Outcome& outcome, const HostEnd& end) {
    switch (outcome.kind) {
        case FailureKind::DifferentResults:
            return failureKinds::differentResults;
        case FailureKind::ChangedList:
            return failureKinds::changedList;
        case FailureKind::Threw:
            return failureKinds::exception;
        case FailureKind::None:
        case FailureKind::CrashedOrHung:
            break;
    }
    if (end.timedOut) return failureKinds::timeout;
    if (end.protocolError) return failureKinds::protocolError;
    if (end.signal != 0) return "crash (" + signalName(end.signal) + ")";
    return "exit status " + std::to_string(end.exitCode);
}

void takeAnswers(TestFeedback& feedback, const Outcome& outcome) {
    bool answered =
        outcome.kind == FailureKind::DifferentResults || outcome.kind == FailureKind::ChangedList;
    feedback.submissionResult = answered ? std::optional<int>(outcome.studentResult) : std::nullopt;
    feedback.referenceResult = outcome.referenceResult;
}

TestFeedback described(const FailedCompare& failure, const Outcome& seen) {
    TestFeedback feedback;
    feedback.test = failure.test;
    feedback.kind = kindOf(seen, failure.end);
    feedback.detail = seen.detail;
    takeAnswers(feedback, seen);
    return feedback;
}

}  // namespace

TestFeedback describeFailedCompare(const FailedCompare& failure) {
    const QueryPair& pair = queryPairs[failure.test - 1];
    return described(failure, judged(pair, failure.albums, failure.reply, failure.end));
}

TestFeedback explainFailedCompare(const FailedCompare& failure, const SandboxedProgram& host,
                                  Clock::time_point budgetEnd) {
    const QueryPair& pair = queryPairs[failure.test - 1];
    Outcome seen = judged(pair, failure.albums, failure.reply, failure.end);
    TestFeedback feedback = described(failure, seen);

    SandboxedProgram candidateHost = host;
    candidateHost.limits.wallSeconds = std::min(host.limits.wallSeconds, candidateSeconds);
    auto withinBudget = [&] {
        if (Clock::now() < budgetEnd) return true;
        feedback.mayNotBeSmallest = true;
        return false;
    };
    std::ostringstream text;
    if (withinBudget()) {
        Outcome alone = inFreshHost(pair, failure.albums, candidateHost);
        if (alone.kind != seen.kind) {
            printNotAlone(text, pair, failure.albums, seen, alone);
            feedback.explanation = bounded(text.str(), explanationBytes, explanationLines);
            return feedback;
        }
    }
    // Every list the reducer keeps becomes its current one, so the outcome of
    // the last list kept is the outcome on the smallest list.
    Outcome smallestOutcome = seen;
    std::vector<Album> smallest =
        reduceFailing<Album>(failure.albums, [&](const std::vector<Album>& candidate) {
            if (!withinBudget()) return false;
            Outcome outcome = inFreshHost(pair, candidate, candidateHost);
            if (outcome.kind != seen.kind) return false;
            smallestOutcome = outcome;
            return true;
        });
    printSmallest(text, pair, smallest, failure.albums.size(), smallestOutcome);
    printSnippet(text, pair, smallest, smallestOutcome);
    feedback.explanation = bounded(text.str(), explanationBytes, explanationLines);
    feedback.smallest = smallest;
    takeAnswers(feedback, smallestOutcome);
    return feedback;
}
