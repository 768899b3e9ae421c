// The walled parser's report of one source as bytes, and the report read back
// by the judge. The parser read a hostile source, so what it sends is checked
// against that source and against the bounds before it is believed.
#pragma once

#include "SyntaxTree.h"

#include <string>

std::string encodeSyntax(const SyntaxTree& tree);

struct DecodedSyntax {
    SyntaxTree tree;
    // Empty when the report holds together; otherwise why it was refused.
    std::string problem;
};

DecodedSyntax decodeSyntax(const std::string& bytes, std::size_t sourceSize);
