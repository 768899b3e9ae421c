// Parses submitted sources with the kit's parser (kit-parse) behind the walls
// that the compiler gets: bubblewrap's namespaces, a view of the toolchain
// and the kit's two headers alone, an unprivileged id, and limits of memory
// and time for each source. Several parsers run at once, each serving many
// sources; a source that crashes or outruns its parser costs only itself.
#pragma once

#include "ChildLimits.h"

#include <string>
#include <vector>

struct ParseWalls {
    // kit-parse, and the kit's ArchivioMusicale.h and Album.h.
    std::string parser;
    std::vector<std::string> headers;
    // Parsers at once.
    unsigned parallel = 1;
};

struct ParseEnd {
    // The parser's report of the source; empty when there is none.
    std::string report;
    // Empty when the report is there; otherwise why not, for a person.
    std::string problem;
};

// The largest report believed; a larger one is the parser's failure.
constexpr std::size_t largestReport = std::size_t{64} << 20;

// One end for each source, in order. Run as root, the parsers run as ids of
// their own from 60200 upwards (see parseIdentities) and two such runs take
// turns. Throws std::runtime_error when the walls cannot be raised.
std::vector<ParseEnd> parseWalled(const std::vector<const std::string*>& sources,
                                  const ParseWalls& walls);

// Whom `count` parsers run as: the caller's own user, or run as root one
// unprivileged id each, 60200 upwards; throws std::runtime_error when one of
// them belongs to a user or a group.
std::vector<Identity> parseIdentities(unsigned count);
