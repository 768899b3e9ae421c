#include "ServingHost.h"

#include "ArchivioMusicale.h"

#include <optional>

namespace {

// One test at a time a thread: the grader grades several submissions at once,
// each on a thread of its own.
thread_local ExamineeHost* servingHost = nullptr;

int askServingHost(int query, std::list<Album>& content) {
    if (servingHost == nullptr) throw std::logic_error("no examinee host serves this thread");
    std::optional<QueryReply> reply = servingHost->ask(query, content);
    if (!reply) throw HostLost();
    if (reply->threw) throw std::runtime_error(reply->message);
    content.assign(reply->albums.begin(), reply->albums.end());
    return reply->result;
}

}  // namespace

ServingHost::ServingHost(ExamineeHost& host) { servingHost = &host; }
ServingHost::~ServingHost() { servingHost = nullptr; }

int ArchivioMusicale::metodo1() { return askServingHost(1, content); }
int ArchivioMusicale::metodo2() { return askServingHost(2, content); }
int ArchivioMusicale::metodo3() { return askServingHost(3, content); }
int ArchivioMusicale::metodo4() { return askServingHost(4, content); }
