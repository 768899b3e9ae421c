/*
 * Turns source texts into trees in one batch, screening out oversized ones, parsing the rest
 * behind the walls and decoding each report, so that one source's failure becomes its own problem
 * text and leaves the others' results in place.
 */
#include "ParsedSources.h"

#include "SyntaxWire.h"
#include "WalledParse.h"

std::string builtParser() { return KIT_PARSER_PROGRAM; }
std::string builtKit() { return KIT_DEFAULT_KIT; }

std::vector<ParsedSource> parseSources(const std::vector<const std::string*>& texts,
                                       const ParseSettings& settings) {
    // The parser is never handed what a submission cannot hold.
    constexpr std::size_t largestSource = std::size_t{1} << 20;
    std::vector<ParsedSource> parsed(texts.size());
    std::vector<const std::string*> parsable;
    // Maps the k-th parsed text back to its place in texts: if the second of three is too large,
    // positions is {0, 2} and ends[1] fills parsed[2]. This needs parseWalled to answer in the
    // order given.
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i]->size() > largestSource) {
            parsed[i].problem = "the source is larger than 1 MiB";
            continue;
        }
        parsable.push_back(texts[i]);
        positions.push_back(i);
    }
    ParseWalls walls;
    walls.parser = settings.parser;
    walls.headers = {settings.kit + "/build/ArchivioMusicale.h", settings.kit + "/archive/Album.h"};
    walls.parallel = settings.parallel;
    std::vector<ParseEnd> ends = parseWalled(parsable, walls);
    for (std::size_t k = 0; k < ends.size(); ++k) {
        ParsedSource& source = parsed[positions[k]];
        if (!ends[k].problem.empty()) {
            source.problem = ends[k].problem;
            continue;
        }
        DecodedSyntax decoded = decodeSyntax(ends[k].report, parsable[k]->size());
        source.tree = std::move(decoded.tree);
        source.problem = std::move(decoded.problem);
    }
    return parsed;
}
