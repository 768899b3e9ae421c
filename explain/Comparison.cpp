/*
 * Runs a pair of queries and sorts the result into an Outcome: an exception counts first, then
 * different results, then changed contents. compareOn prepares two equal archives and leaves the
 * judging to compareQueries.
 */
#include "Comparison.h"

#include <exception>

Outcome compareQueries(const QueryPair& pair, ArchivioMusicale& student, Solution& reference) {
    Outcome outcome;
    try {
        outcome.studentResult = (student.*pair.student)();
    } catch (const std::exception& error) {
        outcome.kind = FailureKind::Threw;
        outcome.detail = error.what();
    } catch (...) {
        outcome.kind = FailureKind::Threw;
        outcome.detail = "not a std::exception";
    }
    // The reference runs even after the examinee's query threw, so the outcome still carries the
    // expected result.
    outcome.referenceResult = (reference.*pair.reference)();
    if (outcome.kind == FailureKind::Threw) return outcome;

    if (outcome.studentResult != outcome.referenceResult) {
        outcome.kind = FailureKind::DifferentResults;
    } else if (!(student.getContent() == reference.getContent())) {
        outcome.kind = FailureKind::ChangedList;
        const auto& left = student.getContent();
        outcome.studentList.assign(left.begin(), left.end());
    }
    return outcome;
}

int referenceResultOn(const QueryPair& pair, const std::vector<Album>& albums) {
    Solution reference;
    for (const auto& album : albums) reference.aggiungi(album);
    return (reference.*pair.reference)();
}

Outcome compareOn(const QueryPair& pair, const std::vector<Album>& albums) {
    ArchivioMusicale student;
    Solution reference;
    for (const auto& album : albums) reference.aggiungi(album);
    // The list is built once, by the reference, and copied, so both queries start from equal
    // contents.
    student.getContent() = reference.getContent();
    return compareQueries(pair, student, reference);
}
