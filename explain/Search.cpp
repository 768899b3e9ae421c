/*
 * Runs the examinee's query in a child process and works out the result from the bytes the child
 * sent or, failing those, from how it ended. In the child, Procedure sends a message before each
 * compare and stops at the first failure. In the parent, findFirstFailure reads these messages in
 * order and keeps the last step announced. If they end with neither a pass nor an outcome, that
 * step is the one the child did not finish, and lostChild describes the end. evaluateIsolated uses
 * the same outcome message for a single compare, without steps.
 */
#include "Search.h"

#include "ArchivioMusicale.h"
#include "Comparison.h"
#include "Isolation.h"
#include "SanitizerReport.h"
#include "Solution.h"
#include "Wire.h"

#include <cstdint>
#include <list>

namespace {

// Message tags from the child: a compare starts, a compare failed (with its
// outcome), the procedure passed.
constexpr std::uint8_t stepTag = 'S';
constexpr std::uint8_t outcomeTag = 'O';
constexpr std::uint8_t passTag = 'P';

void sendStep(const ReportPipe& pipe, std::size_t step) {
    ByteWriter writer;
    writer.putByte(stepTag);
    writer.putInt(static_cast<std::int32_t>(step));
    pipe.send(writer.bytes());
}

// Procedure sends only failures this way, but evaluateIsolated sends whatever its compare gave,
// agreement included.
void sendOutcome(const ReportPipe& pipe, const Outcome& outcome) {
    ByteWriter writer;
    writer.putByte(outcomeTag);
    writeOutcome(writer, outcome);
    pipe.send(writer.bytes());
}

// The harness's procedure. Each compare is announced before it starts, so
// that the parent knows which one a crash or an endless loop belongs to.
class Procedure {
  public:
    Procedure(const QueryPair& queries, const ReportPipe& reportPipe)
        : pair(queries), pipe(reportPipe) {}

    // With 2 albums this makes 5 compares, steps 0 to 4: one on the empty list, two while growing
    // and two while shrinking, the last on the empty list again. The numbering must stay that of
    // Steps.h, which turns a step back into its list.
    void run(const std::vector<Album>& dataset) {
        // References, not copies: the assignments and pops below change the lists that the next
        // compare works on.
        std::list<Album>& studentList = student.getContent();
        std::list<Album>& referenceList = reference.getContent();
        if (!compare()) return;
        for (const auto& album : dataset) {
            reference.aggiungi(album);
            // The album enters through the reference alone and the whole list is then copied, so
            // both queries begin each growing step with equal lists.
            studentList = referenceList;
            if (!compare()) return;
        }
        while (!studentList.empty()) {
            studentList.pop_front();
            referenceList.pop_front();
            if (!compare()) return;
        }
        ByteWriter writer;
        writer.putByte(passTag);
        pipe.send(writer.bytes());
    }

  private:
    bool compare() {
        sendStep(pipe, step++);
        Outcome outcome = compareQueries(pair, student, reference);
        if (outcome.kind == FailureKind::None) return true;
        sendOutcome(pipe, outcome);
        return false;
    }

    // Both are held by reference and must outlive this object; findFirstFailure makes it as a
    // temporary within the child's call, where they do.
    const QueryPair& pair;
    const ReportPipe& pipe;
    ArchivioMusicale student;
    Solution reference;
    std::size_t step = 0;
};

// A sanitizer's report is preferred because it can name the source line; without one, the way the
// child ended is described, with the limit at hand for a timeout.
Outcome lostChild(const ChildEnd& end, std::chrono::milliseconds limit) {
    Outcome outcome;
    outcome.kind = FailureKind::CrashedOrHung;
    outcome.detail = describeSanitizerReport(end.errorOutput).value_or(describeEnd(end, limit));
    return outcome;
}

}  // namespace

FirstFailure findFirstFailure(const QueryPair& pair, const std::vector<Album>& dataset,
                              std::chrono::milliseconds limit) {
    ChildEnd end =
        runIsolated([&](const ReportPipe& pipe) { Procedure(pair, pipe).run(dataset); }, limit);

    FirstFailure failure;
    ByteReader reader(end.sent);
    while (!reader.atEnd() && !reader.failed()) {
        std::uint8_t tag = reader.getByte();
        if (tag == passTag) {
            failure.passed = true;
            return failure;
        }
        if (tag == stepTag) {
            std::int32_t step = reader.getInt();
            // A step message cut short leaves the previous number in place, and the failed reader
            // then ends the loop.
            if (!reader.failed()) failure.step = static_cast<std::size_t>(step);
            continue;
        }
        // An unknown tag, like an outcome that does not read whole, is handled as a lost child.
        if (tag != outcomeTag) break;
        std::optional<Outcome> outcome = readOutcome(reader);
        if (!outcome) break;
        failure.outcome = *outcome;
        return failure;
    }
    // The child ended, or was stopped, in the middle of the last compare.
    failure.outcome = lostChild(end, limit);
    return failure;
}

Outcome evaluateIsolated(const QueryPair& pair, const std::vector<Album>& albums,
                         std::chrono::milliseconds limit) {
    ChildEnd end = runIsolated(
        [&](const ReportPipe& pipe) { sendOutcome(pipe, compareOn(pair, albums)); }, limit);
    ByteReader reader(end.sent);
    if (reader.getByte() == outcomeTag) {
        std::optional<Outcome> outcome = readOutcome(reader);
        if (outcome) return *outcome;
    }
    // Reached when no complete outcome arrived, whether the child sent nothing or only part of
    // one.
    return lostChild(end, limit);
}
