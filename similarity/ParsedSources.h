// Every source of a comparison parsed behind the walls and read back: its
// tokens and its tree, or why there are none. The kit's headers and the
// parser come from the kit the comparison is given.
#pragma once

#include "SyntaxTree.h"

#include <string>
#include <vector>

struct ParsedSource {
    SyntaxTree tree;
    // Empty when the tree is there; otherwise why not, for a person.
    std::string problem;
};

struct ParseSettings {
    // kit-parse, and a kit folder with build/ArchivioMusicale.h and
    // archive/Album.h.
    std::string parser;
    std::string kit;
    unsigned parallel = 1;
};

// The parser and the kit this build knows.
std::string builtParser();
std::string builtKit();

std::vector<ParsedSource> parseSources(const std::vector<const std::string*>& texts,
                                       const ParseSettings& settings);
