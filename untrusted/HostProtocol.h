// The messages between the judge and an examinee's host process: the judge
// asks for one query on one list, the host answers with the result (or the
// exception's message) and the list as the query left it. Each message is a
// 4-byte length, then that many bytes.
#pragma once

#include "Album.h"

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

// No honest message comes near this; a longer one is a protocol error.
constexpr std::uint32_t maxMessageBytes = std::uint32_t{16} << 20;
constexpr std::size_t lengthBytes = 4;
// Nor a list this long: a longer one is refused before it is decoded, so that
// a message's albums never take much more memory than its bytes.
constexpr std::int32_t maxListAlbums = 1 << 16;

struct QueryRequest {
    // 1 to 4: metodo1 to metodo4.
    int query = 0;
    std::vector<Album> albums;
};

struct QueryReply {
    bool threw = false;
    int result = 0;
    // What the exception said, when the query threw.
    std::string message;
    // The archive's list after the query, when it returned.
    std::vector<Album> albums;
};

std::string encodeRequest(int query, const std::list<Album>& albums);
std::string encodeReply(const QueryReply& reply);

// The length that a message's first lengthBytes bytes announce.
std::uint32_t announcedLength(const std::string& header);

// Empty when the payload is not exactly one well-formed message.
std::optional<QueryRequest> decodeRequest(const std::string& payload);
std::optional<QueryReply> decodeReply(const std::string& payload);
