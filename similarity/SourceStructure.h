// What a lexed source is made of, as far as comparing it goes: its code
// tokens without comments and preprocessor lines, the functions and types it
// defines, and the names it declares itself.
#pragma once

#include "Tokens.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// A code token and the index of the lexed token it comes from.
struct Item {
    TokenKind kind = TokenKind::Punctuation;
    std::string text;
    std::uint32_t token = 0;
};

using Items = std::vector<Item>;

// The tokens outside comments and preprocessor lines (#include, #define, ...).
Items codeItems(const std::string& source, const std::vector<Token>& tokens);

// A function, a lambda or a type defined at the top level (or in a namespace).
struct Definition {
    // The defined name: "metodo1", "walk", "Graph".
    std::string name;
    // "ArchivioMusicale" for ArchivioMusicale::metodo1, empty for a free function.
    std::string owner;
    // A function's parameters and body, or a type's whole definition.
    Items parameters;
    Items body;
};

std::vector<Definition> definitions(const Items& items);

// The names the source declares: variables, parameters, functions, types
// and aliases. Every other identifier names something of the library or the
// kit (push_back, getPrezzo, content).
std::set<std::string> declaredNames(const Items& items);

// Whether the token is a built-in type's keyword: int, unsigned, auto, ...
bool isBuiltinTypeKeyword(const Item& item);

// The index of the bracket that closes the one at `open`, or items.size().
std::size_t closing(const Items& items, std::size_t open);
