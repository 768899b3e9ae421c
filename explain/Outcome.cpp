#include "Outcome.h"

#include <cstdint>
#include <utility>

namespace {

void writeAlbum(ByteWriter& writer, const Album& album) {
    writer.putString(album.getTitolo());
    writer.putString(album.getAutore());
    writer.putInt(album.getPrezzo());
    writer.putInt(static_cast<std::int32_t>(album.getTipo()));
    writer.putString(album.getCollegamentoA());
}

Album readAlbum(ByteReader& reader) {
    std::string title = reader.getString();
    std::string author = reader.getString();
    int price = reader.getInt();
    auto kind = static_cast<Tipo>(reader.getInt());
    return Album(std::move(title), std::move(author), price, kind, reader.getString());
}

}  // namespace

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
    return "unknown";
}

void writeOutcome(ByteWriter& writer, const Outcome& outcome) {
    writer.putByte(static_cast<std::uint8_t>(outcome.kind));
    writer.putInt(outcome.studentResult);
    writer.putInt(outcome.referenceResult);
    writer.putString(outcome.detail);
    writer.putInt(static_cast<std::int32_t>(outcome.studentList.size()));
    for (const auto& album : outcome.studentList) writeAlbum(writer, album);
}

std::optional<Outcome> readOutcome(ByteReader& reader) {
    Outcome outcome;
    std::uint8_t kind = reader.getByte();
    if (kind > static_cast<std::uint8_t>(FailureKind::CrashedOrHung)) return std::nullopt;
    outcome.kind = static_cast<FailureKind>(kind);
    outcome.studentResult = reader.getInt();
    outcome.referenceResult = reader.getInt();
    outcome.detail = reader.getString();
    std::int32_t count = reader.getInt();
    for (std::int32_t i = 0; i < count && !reader.failed(); ++i) {
        outcome.studentList.push_back(readAlbum(reader));
    }
    if (reader.failed()) return std::nullopt;
    return outcome;
}
