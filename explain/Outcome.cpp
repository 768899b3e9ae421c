/*
 * Names the kinds of failure for a person and turns an outcome into bytes and back, so that a
 * child process can hand it to its parent. writeOutcome and readOutcome must treat the same fields
 * in the same order; a field added to one must be added to the other at the same place.
 */
#include "Outcome.h"

#include "AlbumWire.h"

#include <cstdint>

std::string describeKind(FailureKind kind) {
    switch (kind) {
        case FailureKind::None:
            return "no failure";
        case FailureKind::DifferentResults:
            return "different results";
        case FailureKind::ChangedList:
            return "your query changed its list";
        case FailureKind::Threw:
            return "your query threw an exception";
        case FailureKind::CrashedOrHung:
            return "your query crashed or ran past the time limit";
    }
    // Reached only by a value outside the enumeration. With no default label, compilers can warn
    // when a new kind lacks its case.
    return "unknown";
}

void writeOutcome(ByteWriter& writer, const Outcome& outcome) {
    writer.putByte(static_cast<std::uint8_t>(outcome.kind));
    writer.putInt(outcome.studentResult);
    writer.putInt(outcome.referenceResult);
    writer.putString(outcome.detail);
    writeAlbums(writer, outcome.studentList);
}

std::optional<Outcome> readOutcome(ByteReader& reader) {
    Outcome outcome;
    std::uint8_t kind = reader.getByte();
    // Checked before the cast, so a byte above 4, the value of CrashedOrHung, is refused. A kind
    // added after that one must become the new bound.
    if (kind > static_cast<std::uint8_t>(FailureKind::CrashedOrHung)) return std::nullopt;
    outcome.kind = static_cast<FailureKind>(kind);
    outcome.studentResult = reader.getInt();
    outcome.referenceResult = reader.getInt();
    outcome.detail = reader.getString();
    outcome.studentList = readAlbums(reader);
    // One check covers all the reads above, the kind's byte included; an outcome cut short is
    // refused whole, not returned half filled.
    if (reader.failed()) return std::nullopt;
    return outcome;
}
