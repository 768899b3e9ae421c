// What the walled parser reports of a source: the main file's tokens and its
// definitions as a tree of typed nodes, in preorder, each with what it
// declares or names, its canonical type and where it stands. It holds nothing
// of how libclang made it, so that the comparison never sees libclang's parse.
#pragma once

#include "Tokens.h"

#include <cstdint>
#include <string>
#include <vector>

enum class NodeKind : std::uint8_t {
    Other,
    // No node: a for loop's missing part, a member call's missing object.
    Empty,
    Function,
    Lambda,
    Record,
    Parameter,
    Variable,
    Block,
    Declarations,
    If,
    For,
    RangeFor,
    While,
    Do,
    Switch,
    Case,
    Break,
    Continue,
    Return,
    Call,
    Member,
    Name,
    Binary,
    Assign,
    Unary,
    Conditional,
    Subscript,
    Integer,
    Real,
    String,
    Character,
    Boolean,
    Null,
    Cast,
    InitList,
    This,
    Throw,
    New,
    Delete,
    Last = Delete
};

namespace nodeFlags {
// A call of a method that leaves its object alone.
constexpr std::uint8_t constMethod = 1;
// A call of, or a name of, something declared in namespace std.
constexpr std::uint8_t library = 2;
// A call through `.` or `->`: its first child is the object.
constexpr std::uint8_t memberCall = 4;
// A unary operator written after its operand.
constexpr std::uint8_t postfix = 8;
}  // namespace nodeFlags

struct SyntaxNode {
    NodeKind kind = NodeKind::Other;
    std::uint8_t flags = 0;
    // The operator, the name declared, named or called, or the literal.
    std::string text;
    // The canonical type (aliases and `auto` resolved) of an expression or a
    // declaration; for a function, the class it belongs to.
    std::string type;
    // The declaration this node introduces, and the one it names or calls:
    // small numbers shared by every mention of it; -1 for none.
    std::int32_t declares = -1;
    std::int32_t refers = -1;
    // For a call: bit i set when argument i is bound to a reference (or
    // pointer) through which the callee may change it.
    std::uint32_t mutableArguments = 0;
    // Byte offsets into the source: [begin, end).
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    // The index of the last node of its subtree: its descendants follow it.
    std::uint32_t last = 0;
};

struct SyntaxTree {
    // In preorder; the top-level definitions are the nodes that no other
    // node holds.
    std::vector<SyntaxNode> nodes;
    std::vector<Token> tokens;

    // The children of node `at`, in order.
    std::vector<std::uint32_t> children(std::uint32_t at) const;
    // The top-level definitions, in order.
    std::vector<std::uint32_t> roots() const;
};

// Whether an operator's text, built in or overloaded (`<`, `operator<`),
// compares two values.
bool isComparison(const std::string& op);
