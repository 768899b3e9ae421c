/*
 * Turns requests and replies into length-prefixed messages and back. Encoders write a tag byte,
 * then the fields, and frame the result. Decoders take the payload without its prefix and must
 * read in the same order.
 */
#include "HostProtocol.h"

#include "AlbumWire.h"
#include "Wire.h"

namespace {

constexpr std::uint8_t requestTag = 'Q';
constexpr std::uint8_t returnedTag = 'R';
constexpr std::uint8_t threwTag = 'X';

// The length counts the payload only, not its own four bytes: a 10-byte payload travels as 14.
std::string framed(const ByteWriter& writer) {
    ByteWriter length;
    length.putInt(static_cast<std::int32_t>(writer.bytes().size()));
    return length.bytes() + writer.bytes();
}

}  // namespace

std::string encodeRequest(int query, const std::list<Album>& albums) {
    ByteWriter writer;
    writer.putByte(requestTag);
    writer.putInt(query);
    writeAlbums(writer, albums);
    return framed(writer);
}

std::string encodeReply(const QueryReply& reply) {
    ByteWriter writer;
    if (reply.threw) {
        writer.putByte(threwTag);
        writer.putString(reply.message);
    } else {
        writer.putByte(returnedTag);
        writer.putInt(reply.result);
        writeAlbums(writer, reply.albums);
    }
    return framed(writer);
}

std::uint32_t announcedLength(const std::string& header) {
    ByteReader reader(header);
    // A negative prefix becomes a huge unsigned value, -1 giving 4294967295, so a check against
    // maxMessageBytes refuses it too.
    return static_cast<std::uint32_t>(reader.getInt());
}

std::optional<QueryRequest> decodeRequest(const std::string& payload) {
    ByteReader reader(payload);
    if (reader.getByte() != requestTag) return std::nullopt;
    QueryRequest request;
    // The range 1 to 4 is left to the caller.
    request.query = reader.getInt();
    request.albums = readAlbums(reader, maxListAlbums);
    if (reader.failed() || !reader.atEnd()) return std::nullopt;
    return request;
}

std::optional<QueryReply> decodeReply(const std::string& payload) {
    ByteReader reader(payload);
    QueryReply reply;
    std::uint8_t tag = reader.getByte();
    if (tag == threwTag) {
        reply.threw = true;
        reply.message = reader.getString();
    } else if (tag == returnedTag) {
        reply.result = reader.getInt();
        reply.albums = readAlbums(reader, maxListAlbums);
    } else {
        return std::nullopt;
    }
    // Neither branch checks its reads; a failed one, or leftover bytes, refuses the message here.
    if (reader.failed() || !reader.atEnd()) return std::nullopt;
    return reply;
}
