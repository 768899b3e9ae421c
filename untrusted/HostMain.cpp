// The examinee's host: the only kit code linked with a submission in the
// grader. It answers the judge's requests on descriptor 3, one query on one
// list at a time, with the submission's own archive, and knows nothing of
// the reference, the harness or the data set.
#include "ArchivioMusicale.h"
#include "HostProtocol.h"
#include "RetryOnInterrupt.h"
#include "WriteAll.h"

#include <exception>
#include <string>
#include <unistd.h>

namespace {

constexpr int channel = 3;

int (ArchivioMusicale::*const queries[])() = {
    &ArchivioMusicale::metodo1, &ArchivioMusicale::metodo2, &ArchivioMusicale::metodo3,
    &ArchivioMusicale::metodo4};

// False at the end of the stream, or when it breaks.
bool readExactly(std::string& into, std::size_t count) {
    into.resize(count);
    std::size_t done = 0;
    while (done < count) {
        ssize_t got =
            retryOnInterrupt([&] { return read(channel, into.data() + done, count - done); });
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

QueryReply answer(ArchivioMusicale& archive, const QueryRequest& request) {
    QueryReply reply;
    auto& content = archive.getContent();
    content.assign(request.albums.begin(), request.albums.end());
    try {
        reply.result = (archive.*queries[request.query - 1])();
        reply.albums.assign(content.begin(), content.end());
    } catch (const std::exception& error) {
        reply.threw = true;
        reply.message = error.what();
    } catch (...) {
        reply.threw = true;
        reply.message = "an exception that is not a std::exception";
    }
    return reply;
}

}  // namespace

int main() {
    // One archive for the whole test, so that a query keeping state between
    // calls behaves as it does in the test program.
    ArchivioMusicale archive;
    std::string header;
    std::string payload;
    while (readExactly(header, lengthBytes)) {
        std::uint32_t length = announcedLength(header);
        if (length > maxMessageBytes || !readExactly(payload, length)) return 1;
        std::optional<QueryRequest> request = decodeRequest(payload);
        if (!request || request->query < 1 || request->query > 4) return 1;
        if (!writeAll(channel, encodeReply(answer(archive, *request)))) return 1;
    }
    return 0;
}
