// What one compare of the examinee's query with the reference query gave, as
// the explain tool judges it: agreement or one of the kinds of failure.
#pragma once

#include "Album.h"
#include "Wire.h"

#include <optional>
#include <string>
#include <vector>

enum class FailureKind {
    None,
    DifferentResults,
    ChangedList,
    Threw,
    // Killed by a signal, ended the program, or ran past the time limit.
    CrashedOrHung,
};

struct Outcome {
    FailureKind kind = FailureKind::None;
    // The two results, when both queries returned.
    int studentResult = 0;
    int referenceResult = 0;
    // The examinee's list after its query, when the query changed it.
    std::vector<Album> studentList;
    // The exception's message, or how the examinee's process ended.
    std::string detail;
};

// The kind as a person reads it, e.g. "different results".
std::string describeKind(FailureKind kind);

void writeOutcome(ByteWriter& writer, const Outcome& outcome);
// Empty when the bytes end before the outcome does.
std::optional<Outcome> readOutcome(ByteReader& reader);
