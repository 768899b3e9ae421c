// A C++ source as the tokens of a real C++ lexer (libclang's), with where
// each token stands in the source, so that a match can be shown in the
// text the student wrote.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class TokenKind { Punctuation, Keyword, Identifier, Literal, Comment };

struct Token {
    TokenKind kind = TokenKind::Punctuation;
    std::string text;
    // Byte offsets into the source: [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The tokens of `source`, lexed by libclang from memory alone. Preprocessing
// runs too, since libclang lexes a parsed file: call this only where no file
// can be opened (see WalledLexer.h), for an #include or __has_include would
// otherwise be looked up. Throws std::runtime_error when libclang fails.
std::vector<Token> lexWithClang(const std::string& source);
