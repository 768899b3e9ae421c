// A small byte format for what a child process reports to the explain tool
// through a pipe: fixed-width integers and length-prefixed strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ByteWriter {
  public:
    void putByte(std::uint8_t value);
    void putInt(std::int32_t value);
    void putString(const std::string& text);

    const std::string& bytes() const { return buffer; }

  private:
    std::string buffer;
};

// Reads back what a ByteWriter wrote. Reading past the end (a child that died
// in the middle of a message) yields zeros and sets failed(), never more.
class ByteReader {
  public:
    explicit ByteReader(const std::string& bytes) : buffer(bytes) {}

    bool atEnd() const { return position == buffer.size(); }
    bool failed() const { return truncated; }
    // What follows is not to be read: as if the bytes had ended here.
    void fail() { truncated = true; }

    std::uint8_t getByte();
    std::int32_t getInt();
    std::string getString();

  private:
    bool take(std::size_t count);

    const std::string& buffer;
    std::size_t position = 0;
    bool truncated = false;
};
