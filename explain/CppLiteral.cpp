/*
 * Builds the literal byte by byte between two quotes, escaping what cannot stand for itself.
 */
#include "CppLiteral.h"

std::string cppStringLiteral(const std::string& text) {
    std::string literal = "\"";
    for (char character : text) {
        auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            literal += '\\';
            literal += character;
        } else if (byte >= 0x20 && byte < 0x7f) {
            literal += character;
        } else {
            literal += '\\';
            // Each digit takes three bits, highest first: a newline, byte 10, gives 0, 1 and 2, so
            // \012.
            literal += static_cast<char>('0' + ((byte >> 6) & 7));
            literal += static_cast<char>('0' + ((byte >> 3) & 7));
            literal += static_cast<char>('0' + (byte & 7));
        }
    }
    return literal + "\"";
}
