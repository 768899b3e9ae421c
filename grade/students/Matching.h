// Which roster student a hand-in belongs to, decided from its signature
// alone and never guessed: an ID number, or else every name, or nobody.
#pragma once

#include "Roster.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a hand-in was matched, spelled as the tables show it.
namespace matchKinds {
constexpr const char* id = "id";
constexpr const char* names = "names";
constexpr const char* unmatched = "unmatched";
constexpr const char* ambiguous = "ambiguous";
}  // namespace matchKinds

struct Match {
    // One of matchKinds.
    std::string kind = matchKinds::unmatched;
    // The student, an index into the roster's students, for "id" and "names".
    std::optional<std::size_t> student;
    // For "ambiguous": every student the signature names, in roster order.
    std::vector<std::size_t> candidates;
};

// The roster student whose ID number stands in the signature as a whole word
// (its words in a row); failing that, the one whose names all stand in it
// (capitals, accents and order ignored); failing that, nobody. A signature
// that holds two students' ID numbers, one student's ID and another's names,
// or names that fit two students, is ambiguous and matched to nobody.
Match matchSignature(const Roster& roster, std::string_view signature);
