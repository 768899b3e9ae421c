/*
 * Checks the messages between the judge and a host by sending them through the encoders and
 * decoders, and by damaging valid ones. The encoders put a length of lengthBytes in front of a
 * payload, while the decoders take the payload alone, so the tests strip the prefix with payloadOf
 * before decoding. A payload that is not exactly one whole message must come back as an empty
 * optional.
 */
#include "HostProtocol.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The second album has empty strings, a negative price and a kind cast from 7: the format must
// carry such fields unchanged, not judge them.
const std::list<Album> albums = {Album("Kind of Blue", "Davis", 30, VINILE, "Blue Train"),
                                 Album("", "", -1, static_cast<Tipo>(7), "")};

std::string payloadOf(const std::string& message) { return message.substr(lengthBytes); }

TEST(HostProtocolTest, ARequestReadsBackAsSent) {
    std::string message = encodeRequest(3, albums);
    EXPECT_EQ(announcedLength(message), message.size() - lengthBytes);
    std::optional<QueryRequest> request = decodeRequest(payloadOf(message));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query, 3);
    EXPECT_EQ(request->albums, std::vector<Album>(albums.begin(), albums.end()));
}

TEST(HostProtocolTest, RepliesReadBackAsSent) {
    QueryReply returned;
    returned.result = -42;
    returned.albums.assign(albums.begin(), albums.end());
    QueryReply threw;
    threw.threw = true;
    threw.message = "out of range";
    // The fields that a reply leaves at their defaults are compared too, so they must read back as
    // defaults.
    for (const QueryReply& sent : {returned, threw}) {
        std::optional<QueryReply> read = decodeReply(payloadOf(encodeReply(sent)));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->threw, sent.threw);
        EXPECT_EQ(read->result, sent.result);
        EXPECT_EQ(read->message, sent.message);
        EXPECT_EQ(read->albums, sent.albums);
    }
}

TEST(HostProtocolTest, AnythingButOneWholeReplyIsRefused) {
    QueryReply reply;
    reply.albums.assign(albums.begin(), albums.end());
    std::string whole = payloadOf(encodeReply(reply));
    struct Case {
        std::string description;
        std::string payload;
    };
    // Integers take four bytes, the lowest first: ff ff ff 7f is a count of 2147483647, and 10 00
    // 00 00 announces 16 bytes where only the five of "short" follow.
    const std::vector<Case> cases = {
        {"nothing", ""},
        {"an unknown tag", "Z" + whole.substr(1)},
        {"a request instead of a reply", payloadOf(encodeRequest(1, albums))},
        {"cut short in the last album", whole.substr(0, whole.size() - 1)},
        {"cut short after the tag", whole.substr(0, 1)},
        {"bytes after the reply", whole + "x"},
        {"a count of albums larger than the bytes",
         "R" + std::string(4, '\0') + std::string("\xff\xff\xff\x7f", 4)},
        {"a string longer than the bytes", "X" + std::string("\x10\x00\x00\x00", 4) + "short"},
        {"a negative string length", "X" + std::string("\xff\xff\xff\xff", 4)},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_FALSE(decodeReply(current.payload));
    }
}

// However many albums fit in a message's bytes, a list holds no more than
// maxListAlbums, so that decoding takes little more memory than the bytes.
TEST(HostProtocolTest, AListLongerThanTheCapIsRefusedAndOneAtTheCapIsRead) {
    for (std::int32_t count : {maxListAlbums, maxListAlbums + 1}) {
        SCOPED_TRACE(count);
        QueryReply reply;
        // With empty strings an album takes 20 bytes, three lengths and two integers of four bytes
        // each.
        reply.albums.assign(static_cast<std::size_t>(count), Album("", "", 0, CD, ""));
        std::optional<QueryReply> read = decodeReply(payloadOf(encodeReply(reply)));
        EXPECT_EQ(read.has_value(), count == maxListAlbums);
    }
}

}  // namespace
