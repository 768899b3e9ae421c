/*
 * Writes integers as four bytes, the lowest first, and strings as such a length followed by their
 * bytes, and reads them back. Each read goes through take(), whose failure lasts, so a caller can
 * read a whole message and ask failed() once at the end.
 */
#include "Wire.h"

void ByteWriter::putByte(std::uint8_t value) { buffer.push_back(static_cast<char>(value)); }

void ByteWriter::putInt(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    // 258 goes out as 02 01 00 00, whatever the machine's byte order.
    for (int shift = 0; shift < 32; shift += 8) {
        putByte(static_cast<std::uint8_t>((bits >> shift) & 0xffu));
    }
}

void ByteWriter::putString(const std::string& text) {
    putInt(static_cast<std::int32_t>(text.size()));
    buffer += text;
}

bool ByteReader::take(std::size_t count) {
    // Compares with what is left instead of adding to the position, which a huge count could
    // overflow.
    if (truncated || buffer.size() - position < count) {
        truncated = true;
        return false;
    }
    position += count;
    return true;
}

std::uint8_t ByteReader::getByte() {
    if (!take(1)) return 0;
    return static_cast<std::uint8_t>(buffer[position - 1]);
}

std::int32_t ByteReader::getInt() {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        bits |= static_cast<std::uint32_t>(getByte()) << shift;
    }
    if (truncated) return 0;
    return static_cast<std::int32_t>(bits);
}

std::string ByteReader::getString() {
    std::int32_t length = getInt();
    if (length < 0 || !take(static_cast<std::size_t>(length))) {
        truncated = true;
        return {};
    }
    return buffer.substr(position - static_cast<std::size_t>(length),
                         static_cast<std::size_t>(length));
}
