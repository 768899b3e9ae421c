/*
 * Walks the preorder node array by jumping from a node to the one after its subtree, and tells
 * comparison operators by their text.
 */
#include "SyntaxTree.h"

std::vector<std::uint32_t> SyntaxTree::children(std::uint32_t at) const {
    std::vector<std::uint32_t> found;
    // If node 0 has last 4 and node 1 has last 3, the children of 0 are 1 and 4. A `last` below
    // its own node's index would keep the walk from advancing.
    for (std::uint32_t child = at + 1; child <= nodes[at].last; child = nodes[child].last + 1) {
        found.push_back(child);
    }
    return found;
}

std::vector<std::uint32_t> SyntaxTree::roots() const {
    std::vector<std::uint32_t> found;
    for (std::uint32_t at = 0; at < nodes.size(); at = nodes[at].last + 1) found.push_back(at);
    return found;
}

bool isComparison(const std::string& op) {
    for (const char* name : {"==", "!=", "<", ">", "<=", ">=", "operator==", "operator!=",
                             "operator<", "operator>", "operator<=", "operator>="}) {
        if (op == name) return true;
    }
    return false;
}
