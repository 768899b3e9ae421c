// A C++ source as the tokens of a real C++ lexer (libclang's, see
// ClangSyntax.h), with where each token stands in the source, so that a
// match can be shown in the text the student wrote.
#pragma once

#include <cstddef>
#include <string>

enum class TokenKind { Punctuation, Keyword, Identifier, Literal, Comment };

struct Token {
    TokenKind kind = TokenKind::Punctuation;
    std::string text;
    // Byte offsets into the source: [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;
};
