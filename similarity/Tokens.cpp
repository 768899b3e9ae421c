/*
 * Turns a C++ source held in memory into a flat list of tokens. libclang first parses the text
 * under a made-up file name, then tokenizes the main file from its first byte to its last, and
 * each result is copied into a Token with its kind, spelling and byte offsets. A parse that
 * libclang refuses ends in a std::runtime_error, while mistakes in the source itself still give
 * tokens.
 */
#include "Tokens.h"

#include <clang-c/Index.h>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace {

// A name that names no file: the source is handed over in memory.
const char* const sourceName = "/submission/ArchivioMusicale.cpp";

// No include folder of any kind: nothing but the source itself is meant to
// be read.
const char* const arguments[] = {"-x",          "c++",           "-std=c++17",   "-nostdinc",
                                 "-nostdinc++", "-nobuiltininc", "-fsyntax-only"};

// A CXIndex is a plain void pointer, so unique_ptr needs this deleter to hand it back to libclang.
struct IndexRelease {
    void operator()(void* index) const { clang_disposeIndex(index); }
};
struct UnitRelease {
    void operator()(CXTranslationUnit unit) const { clang_disposeTranslationUnit(unit); }
};

TokenKind kindOf(CXTokenKind kind) {
    switch (kind) {
        case CXToken_Keyword:
            return TokenKind::Keyword;
        case CXToken_Identifier:
            return TokenKind::Identifier;
        case CXToken_Literal:
            return TokenKind::Literal;
        case CXToken_Comment:
            return TokenKind::Comment;
        case CXToken_Punctuation:
            break;
    }
    // Stands after the switch so that a kind without a case of its own also gets a defined value.
    return TokenKind::Punctuation;
}

// The null arguments are the file, line and column, which libclang then leaves out; only the byte
// offset is kept.
std::size_t offsetOf(CXSourceLocation location) {
    unsigned offset = 0;
    clang_getSpellingLocation(location, nullptr, nullptr, nullptr, &offset);
    return offset;
}

}  // namespace

std::vector<Token> lexWithClang(const std::string& source) {
    std::unique_ptr<void, IndexRelease> index(clang_createIndex(0, 0));
    // Holds a pointer to the text, not a copy, so the source must stay unchanged until the parse
    // call returns.
    CXUnsavedFile file{sourceName, source.data(), static_cast<unsigned long>(source.size())};
    CXTranslationUnit parsed = nullptr;
    // Only the main file is parsed, and its errors never stop the parse:
    // tokens are wanted, not a program.
    unsigned options = CXTranslationUnit_SingleFileParse | CXTranslationUnit_KeepGoing;
    CXErrorCode status = clang_parseTranslationUnit2(index.get(), sourceName, arguments,
                                                     static_cast<int>(std::size(arguments)), &file,
                                                     1, options, &parsed);
    if (status != CXError_Success || parsed == nullptr) {
        throw std::runtime_error("libclang could not read the source (error " +
                                 std::to_string(static_cast<int>(status)) + ")");
    }
    // Declared after the index and therefore destroyed before it: libclang wants its units gone
    // before their index is disposed of, on an exception too.
    std::unique_ptr<CXTranslationUnitImpl, UnitRelease> unit(parsed);
    CXFile mainFile = clang_getFile(unit.get(), sourceName);
    auto size = static_cast<unsigned>(source.size());
    // The end is exclusive: for "int a;" the range is 0 to 6, and the tokens come out as [0, 3),
    // [4, 5) and [5, 6).
    CXSourceRange whole = clang_getRange(clang_getLocationForOffset(unit.get(), mainFile, 0),
                                         clang_getLocationForOffset(unit.get(), mainFile, size));
    CXToken* tokens = nullptr;
    unsigned count = 0;
    clang_tokenize(unit.get(), whole, &tokens, &count);
    std::vector<Token> lexed;
    lexed.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        CXString spelling = clang_getTokenSpelling(unit.get(), tokens[i]);
        CXSourceRange extent = clang_getTokenExtent(unit.get(), tokens[i]);
        // The C string belongs to the spelling, so it has to be copied into the token's text
        // before the spelling is disposed of.
        lexed.push_back({kindOf(clang_getTokenKind(tokens[i])), clang_getCString(spelling),
                         offsetOf(clang_getRangeStart(extent)),
                         offsetOf(clang_getRangeEnd(extent))});
        clang_disposeString(spelling);
    }
    clang_disposeTokens(unit.get(), tokens, count);
    return lexed;
}
