// Parses a source as a whole translation unit with libclang, the kit's header
// and the standard headers included, and reports its main file as a
// SyntaxTree. libclang reads every file the source names: outside the tests,
// call this only behind the walls (see untrusted/ParseServer.cpp).
#pragma once

#include "SyntaxTree.h"

#include <string>
#include <vector>

struct ClangSetup {
    // The folders that hold ArchivioMusicale.h and Album.h.
    std::vector<std::string> includeFolders;
    // A precompiled header of the standard headers and the kit's, made by
    // precompileHeaders; empty for none.
    std::string precompiled;
};

// The name the source is parsed under; no file of that name is read.
constexpr const char* parsedSourceName = "/submission/ArchivioMusicale.cpp";

// Bounds on what one source may make the parser report.
constexpr std::size_t largestTree = 200000;
constexpr std::size_t longestText = 200;
constexpr std::size_t longestType = 400;

// The tree of `source`. A source with errors still gets the tree of what
// libclang made of it. Throws std::runtime_error when libclang fails.
SyntaxTree parseWithClang(const std::string& source, const ClangSetup& setup);

// Writes the precompiled header of the standard headers a solution may use
// and of the kit's to `path`; false when libclang cannot.
bool precompileHeaders(const ClangSetup& setup, const std::string& path);
