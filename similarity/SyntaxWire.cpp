/*
 * Writes a syntax tree as a flat run of bytes and reads it back with checks. encodeSyntax and
 * decodeSyntax must handle the same fields in the same order: a count and the tokens, then a count
 * and the nodes. The decoder tests counts, kinds, offsets and sizes as it reads, then the end of
 * the input, and last the nesting of the subtrees. A failed check returns an empty tree with the
 * reason in `problem`, so a partly read tree is not handed out.
 */
#include "SyntaxWire.h"

#include "ClangSyntax.h"
#include "Wire.h"

#include <cstdint>

namespace {

// The value travels as a signed 32-bit integer, so offsets up to 2147483647 come back unchanged.
void putOffset(ByteWriter& writer, std::size_t value) {
    writer.putInt(static_cast<std::int32_t>(value));
}

bool fits(std::int32_t begin, std::int32_t end, std::size_t size) {
    return begin >= 0 && end >= begin && static_cast<std::size_t>(end) <= size;
}

DecodedSyntax refused(const std::string& why) { return {{}, "the parser's report " + why}; }

}  // namespace

std::string encodeSyntax(const SyntaxTree& tree) {
    ByteWriter writer;
    writer.putInt(static_cast<std::int32_t>(tree.tokens.size()));
    for (const auto& token : tree.tokens) {
        writer.putByte(static_cast<std::uint8_t>(token.kind));
        writer.putString(token.text);
        putOffset(writer, token.begin);
        putOffset(writer, token.end);
    }
    writer.putInt(static_cast<std::int32_t>(tree.nodes.size()));
    for (const auto& node : tree.nodes) {
        writer.putByte(static_cast<std::uint8_t>(node.kind));
        writer.putByte(node.flags);
        writer.putString(node.text);
        writer.putString(node.type);
        writer.putInt(node.declares);
        writer.putInt(node.refers);
        writer.putInt(static_cast<std::int32_t>(node.mutableArguments));
        putOffset(writer, node.begin);
        putOffset(writer, node.end);
        putOffset(writer, node.last);
    }
    return writer.bytes();
}

DecodedSyntax decodeSyntax(const std::string& bytes, std::size_t sourceSize) {
    DecodedSyntax decoded;
    ByteReader reader(bytes);
    std::int32_t tokenCount = reader.getInt();
    // The count is held to the source size before a token is read, which bounds the loop and the
    // memory. The + 1 still admits one token for an empty source.
    if (tokenCount < 0 || static_cast<std::size_t>(tokenCount) > sourceSize + 1) {
        return refused("names more tokens than the source holds");
    }
    for (std::int32_t i = 0; i < tokenCount && !reader.failed(); ++i) {
        Token token;
        std::uint8_t kind = reader.getByte();
        token.text = reader.getString();
        std::int32_t begin = reader.getInt();
        std::int32_t end = reader.getInt();
        // Tested before the values are used, because a failed read leaves them without meaning;
        // the break leads to the "was cut short" answer below.
        if (reader.failed()) break;
        if (kind > static_cast<std::uint8_t>(TokenKind::Comment) || !fits(begin, end, sourceSize) ||
            token.text.size() > sourceSize) {
            return refused("does not fit the source");
        }
        token.kind = static_cast<TokenKind>(kind);
        token.begin = static_cast<std::size_t>(begin);
        token.end = static_cast<std::size_t>(end);
        decoded.tree.tokens.push_back(std::move(token));
    }
    // After a failed token read the count is taken as 0, which skips the node loop and leaves the
    // refusal to the test after it.
    std::int32_t nodeCount = reader.failed() ? 0 : reader.getInt();
    if (nodeCount < 0 || static_cast<std::size_t>(nodeCount) > largestTree) {
        return refused("holds too many nodes");
    }
    auto& nodes = decoded.tree.nodes;
    for (std::int32_t i = 0; i < nodeCount && !reader.failed(); ++i) {
        SyntaxNode node;
        std::uint8_t kind = reader.getByte();
        node.flags = reader.getByte();
        node.text = reader.getString();
        node.type = reader.getString();
        node.declares = reader.getInt();
        node.refers = reader.getInt();
        node.mutableArguments = static_cast<std::uint32_t>(reader.getInt());
        std::int32_t begin = reader.getInt();
        std::int32_t end = reader.getInt();
        std::int32_t last = reader.getInt();
        if (reader.failed()) break;
        // A subtree ends at or after its own node and inside its parent's.
        if (kind > static_cast<std::uint8_t>(NodeKind::Last) || !fits(begin, end, sourceSize) ||
            last < i || last >= nodeCount || node.text.size() > longestText ||
            node.type.size() > longestType || node.declares < -1 || node.refers < -1 ||
            node.declares > nodeCount || node.refers > nodeCount) {
            return refused("does not hold together");
        }
        node.kind = static_cast<NodeKind>(kind);
        node.begin = static_cast<std::uint32_t>(begin);
        node.end = static_cast<std::uint32_t>(end);
        node.last = static_cast<std::uint32_t>(last);
        nodes.push_back(std::move(node));
    }
    // Bytes left over are refused too, not just missing ones.
    if (reader.failed() || !reader.atEnd()) return refused("was cut short");
    // Every subtree lies inside the subtree of the node that holds it.
    std::vector<std::uint32_t> open;
    // `open` holds the nodes whose subtrees still contain i, innermost last; those that ended
    // before i are popped. With node 0 ending at 3, a node 1 ending at 4 is refused. SyntaxTree's
    // children() relies on this nesting when it jumps by `last`.
    for (std::uint32_t i = 0; i < nodes.size(); ++i) {
        while (!open.empty() && nodes[open.back()].last < i) open.pop_back();
        if (!open.empty() && nodes[i].last > nodes[open.back()].last) {
            return refused("does not hold together");
        }
        open.push_back(i);
    }
    return decoded;
}
