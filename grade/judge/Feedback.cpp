#include "Feedback.h"

#include "Bounded.h"
#include "Comparison.h"
#include "Explanation.h"
#include "Outcome.h"
#include "QueryPairs.h"
#include "Reducer.h"
#include "StopRequest.h"

#include <algorithm>
#include <csignal>
#include <list>
#include <sstream>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// A candidate list gets at most this much processor time: the failing list
// was answered within the test's limit, and shorter lists rarely take longer.
constexpr int candidateSeconds = 3;

// Twice what the longest honest explanation takes (the 190 albums as a list,
// as lines to paste and as the list the query left).
constexpr std::size_t explanationBytes = 64 * 1024;
constexpr std::size_t explanationLines = 1000;

// How the host of a query that gave no answer ended, after "your metodo2",
// with the limits that its run had, as the judge counts them: its own CPU
// time, and the clock's backstop behind it.
std::string describeEnd(const HostEnd& end, const Limits& limits) {
    std::string processor = std::to_string(limits.processorSeconds) + " s";
    if (end.waited) {
        return "was stopped after " + std::to_string(limits.wallSeconds) +
               " s on the clock, before it had used its " + processor +
               " of CPU time (it waits for something)";
    }
    if (end.timedOut || end.signal == SIGXCPU) {
        return "ran past the time limit of " + processor + " of CPU time";
    }
    if (end.protocolError) return "sent the judge something that is no answer (protocol error)";
    if (end.signal != 0) return "was ended by " + signalName(end.signal);
    return "ended its process with exit status " + std::to_string(end.exitCode);
}

// What the student runs at home for a query that gave no answer, as the
// test program names it for a lost test: where a crash goes wrong, or the
// smallest list on which the query does not end or does so.
std::string homeCommand(const QueryPair& pair, const HostEnd& end) {
    std::string explain = "`make explain T=" + std::to_string(pair.test) + "`";
    if (end.timedOut || end.signal == SIGXCPU) {
        return explain + " finds the smallest list on which it does not end";
    }
    if (end.protocolError || end.signal != 0) {
        return "`make sanitize` shows the line where it goes wrong";
    }
    return explain + " finds the smallest list on which it does so";
}

// One compare judged as the harness judges it, in the explain tool's terms,
// on the answer as the judge kept it, from a host whose run had `limits`.
Outcome judged(const QueryPair& pair, const std::vector<Album>& albums,
               const std::optional<QueryReply>& reply, const HostEnd& end, const Limits& limits) {
    Outcome outcome;
    outcome.referenceResult = referenceResultOn(pair, albums);
    if (!reply) {
        outcome.kind = FailureKind::CrashedOrHung;
        outcome.detail = describeEnd(end, limits);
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
    if (host.end().unsandboxed) throw std::runtime_error(unsandboxedReason(host.end()));
    return judged(pair, albums, host.lastReply(), host.end(), program.limits);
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

// The exception's message, or for a query that gave no answer one sentence:
// what became of it, under which limit, and what shows it at home.
TestFeedback described(const FailedCompare& failure, const Outcome& seen) {
    const QueryPair& pair = queryPairs[failure.test - 1];
    TestFeedback feedback;
    feedback.test = failure.test;
    feedback.kind = kindOf(seen, failure.end);
    feedback.detail = seen.detail;
    if (seen.kind == FailureKind::CrashedOrHung) {
        feedback.detail = std::string("Your ") + pair.name + " " + seen.detail + "; at home, " +
                          homeCommand(pair, failure.end) + ".";
    }
    takeAnswers(feedback, seen);
    return feedback;
}

Outcome judgedAtTheTest(const FailedCompare& failure) {
    const QueryPair& pair = queryPairs[failure.test - 1];
    return judged(pair, failure.albums, failure.reply, failure.end, failure.limits);
}

}  // namespace

TestFeedback describeFailedCompare(const FailedCompare& failure) {
    return described(failure, judgedAtTheTest(failure));
}

TestFeedback explainFailedCompare(const FailedCompare& failure, const SandboxedProgram& host,
                                  Clock::time_point budgetEnd) {
    const QueryPair& pair = queryPairs[failure.test - 1];
    Outcome seen = judgedAtTheTest(failure);
    TestFeedback feedback = described(failure, seen);

    SandboxedProgram candidateHost = host;
    allowProcessorTime(candidateHost.limits,
                       std::min(host.limits.processorSeconds, candidateSeconds));
    auto withinBudget = [&] {
        if (stopRequested()) throw std::runtime_error("the grader is stopping");
        if (Clock::now() < budgetEnd) return true;
        feedback.mayNotBeSmallest = true;
        return false;
    };
    std::ostringstream text;
    if (withinBudget()) {
        Outcome alone = inFreshHost(pair, failure.albums, candidateHost);
        if (alone.kind != seen.kind) {
            // Submissions are built plainly: the sanitizers are the student's to run.
            printNotAlone(text, pair, failure.albums, seen, alone, false);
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
