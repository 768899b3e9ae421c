// Lexes the submitted sources in walled child processes that can open no
// file: libclang preprocesses what it lexes, and a hostile source names any
// file in an #include or __has_include. Each source gets a child of its own,
// so that one that crashes or hangs libclang loses only its own tokens.
#pragma once

#include "Tokens.h"

#include <string>
#include <vector>

struct LexedSource {
    std::vector<Token> tokens;
    // Empty when the tokens are all there; otherwise why there are none.
    std::string problem;
};

// One result for each source, in order; up to `parallel` children at once,
// all forked from the calling thread. Call it while no other thread of the
// process allocates (see runWalledChildren).
std::vector<LexedSource> lexWalled(const std::vector<const std::string*>& sources,
                                   unsigned parallel);
