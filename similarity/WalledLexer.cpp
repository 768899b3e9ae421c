#include "WalledLexer.h"

#include "WalledChildren.h"
#include "Wire.h"

#include <cstdint>

namespace {

std::string encode(const std::vector<Token>& tokens) {
    ByteWriter writer;
    writer.putInt(static_cast<std::int32_t>(tokens.size()));
    for (const auto& token : tokens) {
        writer.putByte(static_cast<std::uint8_t>(token.kind));
        writer.putString(token.text);
        writer.putInt(static_cast<std::int32_t>(token.begin));
        writer.putInt(static_cast<std::int32_t>(token.end));
    }
    return writer.bytes();
}

// The child is the kit's own code, but it read a hostile source: what it
// sends is checked against that source before it is believed.
LexedSource decode(const std::string& bytes, std::size_t sourceSize) {
    LexedSource lexed;
    ByteReader reader(bytes);
    std::int32_t count = reader.getInt();
    for (std::int32_t i = 0; i < count && !reader.failed(); ++i) {
        Token token;
        std::uint8_t kind = reader.getByte();
        token.text = reader.getString();
        std::int32_t begin = reader.getInt();
        std::int32_t end = reader.getInt();
        if (kind > static_cast<std::uint8_t>(TokenKind::Comment) || begin < 0 || end < begin ||
            static_cast<std::size_t>(end) > sourceSize) {
            return {{}, "the lexer's report does not fit the source"};
        }
        token.kind = static_cast<TokenKind>(kind);
        token.begin = static_cast<std::size_t>(begin);
        token.end = static_cast<std::size_t>(end);
        lexed.tokens.push_back(std::move(token));
    }
    if (count < 0 || reader.failed() || !reader.atEnd()) {
        return {{}, "the lexer's report was cut short"};
    }
    return lexed;
}

// A source that libclang's offsets cannot address is not lexed at all.
constexpr std::size_t largestSource = std::size_t{64} << 20;

}  // namespace

std::vector<LexedSource> lexWalled(const std::vector<const std::string*>& sources,
                                   unsigned parallel) {
    std::vector<LexedSource> lexed(sources.size());
    std::vector<std::size_t> lexable;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i]->size() > largestSource) {
            lexed[i].problem = "the source is too large to compare";
        } else {
            lexable.push_back(i);
        }
    }
    // libclang sets itself up on its first parse; done once here, on a source
    // of the kit's own, every child starts from that instead of repeating it.
    lexWithClang("int warmUp;");
    std::vector<WalledEnd> ends = runWalledChildren(
        lexable.size(), parallel,
        [&](std::size_t k) { return encode(lexWithClang(*sources[lexable[k]])); }, "the lexer");
    for (std::size_t k = 0; k < lexable.size(); ++k) {
        std::size_t i = lexable[k];
        lexed[i] = ends[k].problem.empty() ? decode(ends[k].sent, sources[i]->size())
                                           : LexedSource{{}, ends[k].problem};
    }
    return lexed;
}
