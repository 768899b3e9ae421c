/*
 * Shares the sources out over one or more threads, each of which asks one sandboxed parser at a
 * time through a socket and stores the answer under the source's index. The order in parseWalled
 * matters: the ids are chosen and the lock taken before leftover processes of those ids are ended,
 * and the copied parser outlives the threads that start it. A parser that fails to answer costs
 * its source and is replaced, while an exception in a thread stops the handing out and is thrown
 * again after the join.
 */
#include "WalledParse.h"

#include "FileDescriptor.h"
#include "LimitedRun.h"
#include "Readable.h"
#include "RetryOnInterrupt.h"
#include "Sandbox.h"
#include "StopRequest.h"
#include "Wire.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t firstParseUser = 60200;
const char* const lockFile = "/run/kit-parse.lock";

// The first answer waits for the precompiled header too.
constexpr std::chrono::seconds firstPatience{180};
// The parser gives each source 20 s; past this it is stuck.
constexpr std::chrono::seconds patience{60};

const char* const parserView = "/kit-parse";
const char* const kitView = "/kit";

using Clock = std::chrono::steady_clock;

// A share of three quarters of the machine's memory for each parser, from
// 1 GiB to 4 GiB: libclang maps its libraries, the precompiled header and
// the source's whole translation unit.
rlim_t memoryOfEach(unsigned parallel) {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 for what it cannot tell; 8 GiB is assumed then.
    rlim_t physical = pages > 0 && pageSize > 0
                          ? static_cast<rlim_t>(pages) * static_cast<rlim_t>(pageSize)
                          : rlim_t{8} << 30;
    // With 16 GiB, four parsers get 3 GiB each; two would get 6 GiB and are cut to 4, and sixteen
    // would get 0.75 GiB and are raised to 1, so many parsers together may exceed the three
    // quarters.
    rlim_t share = physical / 4 * 3 / std::max(1u, parallel);
    return std::clamp<rlim_t>(share, rlim_t{1} << 30, rlim_t{4} << 30);
}

SandboxedProgram parserProgram(const ParseWalls& walls, const Identity& identity, rlim_t memory) {
    SandboxedProgram program;
    program.argv = {parserView, kitView};
    program.toolchain = true;
    program.mounts.push_back({walls.parser, parserView, false});
    for (const auto& header : walls.headers) {
        program.mounts.push_back(
            {header, std::string(kitView) + "/" + fs::path(header).filename().string(), false});
    }
    program.environment = {"PATH=/usr/bin:/bin", "LC_ALL=C"};
    // One parser serves many sources in turn, so this is for its whole life; ask() bounds the
    // single source by the clock.
    program.limits.cpuSeconds = 3600;
    program.limits.addressSpace = memory;
    program.limits.fileSize = rlim_t{64} << 20;
    // bubblewrap, the parser, the child of one source and libclang's thread.
    program.limits.processes = identity.switchUser ? 16 : 0;
    program.identity = identity;
    return program;
}

// Only runs as root take turns, since only they share the parsing ids.
class ParseUsersLock {
  public:
    // The lock lasts as long as the descriptor, which O_CLOEXEC keeps out of the programs started
    // meanwhile: an inherited copy would hold the lock after this object is gone. O_NOFOLLOW
    // refuses a symbolic link in the file's place.
    ParseUsersLock() {
        if (geteuid() != 0) return;
        lock = FileDescriptor(open(lockFile, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (lock.get() < 0) throw std::runtime_error(std::string("cannot open ") + lockFile);
        if (retryOnInterrupt([&] { return flock(lock.get(), LOCK_EX); }) != 0) {
            throw std::runtime_error(std::string("cannot lock ") + lockFile);
        }
    }

  private:
    FileDescriptor lock;
};

// The parser and the headers where every parsing id can read them, for as
// long as the parsers run: the kit's own folders may be the examiner's alone.
class ParserCopy {
  public:
    explicit ParserCopy(const ParseWalls& walls) {
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern =
            (temporary != nullptr && *temporary != '\0' ? std::string(temporary) : "/tmp") +
            "/kit-parse.XXXXXX";
        // mkdtemp writes the chosen name over the X's, so the pattern is the folder's path from
        // here on.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a folder for the parser in " + pattern);
        }
        folder = pattern;
        // A copy that fails leaves no folder behind: no destructor runs.
        try {
            // mkdtemp makes the folder for its owner alone; the parsing ids must be able to enter
            // it.
            fs::permissions(folder, fs::perms(0755));
            copied.parallel = walls.parallel;
            copied.parser = place(walls.parser, fs::perms(0755));
            for (const auto& header : walls.headers) {
                copied.headers.push_back(place(header, fs::perms(0644)));
            }
        } catch (...) {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
            throw;
        }
        // A grader that is stopped ends without this destructor.
        removeOnStop = std::make_unique<OnStop>(OnStop::When::AfterTheWork, [this] {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
    }
    // Runs after parseWalled has joined its threads, so no parser still uses the folder. The error
    // code keeps a failed removal from throwing out of a destructor.
    ~ParserCopy() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    // The stop handler holds `this`, and a second owner would remove the folder under the first.
    ParserCopy(const ParserCopy&) = delete;
    ParserCopy& operator=(const ParserCopy&) = delete;

    const ParseWalls& walls() const { return copied; }

  private:
    // Copies one file into the folder under its own name and returns the new path. copy_file
    // throws when the target exists, so two files of the same name end the run. The mode is set
    // afterwards, since the original may be readable by its owner alone.
    std::string place(const std::string& from, fs::perms permissions) {
        if (!fs::is_regular_file(from)) throw std::runtime_error("there is no " + from);
        fs::path to = folder / fs::path(from).filename();
        fs::copy_file(from, to);
        fs::permissions(to, permissions);
        return to.string();
    }

    fs::path folder;
    ParseWalls copied;
    std::unique_ptr<OnStop> removeOnStop;
};

// One running parser and the socket on which it reads sources and answers.
class Parser {
  public:
    Parser(const ParseWalls& walls, const Identity& who, rlim_t memory) : identity(who) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            throw std::runtime_error("socketpair failed");
        }
        socket = FileDescriptor(ends[0]);
        // Closed when the constructor returns, so that the parser's side holds the only copies:
        // its end then shows at once as an end of the stream, not after the whole wait.
        FileDescriptor theirs(ends[1]);
        FileDescriptor quiet(open("/dev/null", O_WRONLY | O_CLOEXEC));
        process = std::make_unique<SandboxedProcess>(
            parserProgram(walls, identity, memory),
            std::array<int, 4>{theirs.get(), theirs.get(), quiet.get(), -1});
    }
    // The process goes before its id is swept, so nothing of it is left when the same thread
    // starts the next parser under that id.
    ~Parser() {
        process.reset();
        endProcessesOf(identity);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // The answer for one source; false when the parser failed, which then
    // cannot be asked again.
    bool ask(const std::string& source, std::chrono::seconds wait, ParseEnd& end) {
        ByteWriter request;
        request.putString(source);
        if (!sendAll(request.bytes())) return failed(end, "the parser ended before it was asked");
        // One deadline covers the head and the body together, so an answer that trickles in gains
        // no time.
        Clock::time_point deadline = Clock::now() + wait;
        std::string head;
        // The head is a byte for the outcome and four for the length: 01 03 00 00 00 announces a
        // report of three bytes.
        if (!receive(head, 5, deadline)) return failed(end, "the parser stopped answering");
        ByteReader reader(head);
        bool parsed = reader.getByte() == 1;
        std::int32_t length = reader.getInt();
        // Checked before receive() makes room for the body; a negative length would become a huge
        // size in the cast.
        if (length < 0 || static_cast<std::size_t>(length) > largestReport) {
            return failed(end, "the parser's report is too large");
        }
        std::string body;
        if (!receive(body, static_cast<std::size_t>(length), deadline)) {
            return failed(end, "the parser stopped answering");
        }
        if (parsed) {
            end.report = std::move(body);
        } else {
            // The parser's own words, about a child it watched: bounded anyway.
            end.problem = body.substr(0, 200);
        }
        // True even for a source that was not parsed: the answer was read to its end, so the next
        // one starts at the right byte. After a false, part of an answer may still be on its way.
        return true;
    }

  private:
    static bool failed(ParseEnd& end, const std::string& why) {
        end.problem = why;
        return false;
    }

    // send, not write: a parser that has ended raises no SIGPIPE here.
    bool sendAll(const std::string& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t sent = retryOnInterrupt([&] {
                return send(socket.get(), bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            });
            if (sent <= 0) return false;
            done += static_cast<std::size_t>(sent);
        }
        return true;
    }

    bool receive(std::string& into, std::size_t count, Clock::time_point deadline) const {
        into.resize(count);
        std::size_t done = 0;
        while (done < count) {
            // Rounded up, so that a last 0.4 ms counts as 1 ms of waiting and not as time run out.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || !readableWithin(socket.get(), left)) return false;
            ssize_t got = retryOnInterrupt(
                [&] { return recv(socket.get(), into.data() + done, count - done, 0); });
            if (got <= 0) return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

    Identity identity;
    FileDescriptor socket;
    std::unique_ptr<SandboxedProcess> process;
};

}  // namespace

std::vector<Identity> parseIdentities(unsigned count) {
    // A count of zero still gives one identity. Run as root, three parsers get 60200, 60201 and
    // 60202, each number serving as user and group alike.
    std::vector<Identity> identities(std::max(1u, count));
    if (geteuid() != 0) return identities;
    for (unsigned k = 0; k < identities.size(); ++k) {
        uid_t id = firstParseUser + k;
        if (getpwuid(id) != nullptr || getgrgid(id) != nullptr) {
            throw std::runtime_error("user or group " + std::to_string(id) +
                                     " exists; sources are parsed as ids " +
                                     std::to_string(firstParseUser) + " onwards");
        }
        identities[k] = {true, id, id};
    }
    return identities;
}

std::vector<ParseEnd> parseWalled(const std::vector<const std::string*>& sources,
                                  const ParseWalls& walls) {
    std::vector<ParseEnd> ends(sources.size());
    // Must come before the clamp below, whose upper bound would otherwise be 0, under its lower
    // bound of 1.
    if (sources.empty()) return ends;
    unsigned parallel =
        std::clamp<unsigned>(walls.parallel, 1, static_cast<unsigned>(sources.size()));
    std::vector<Identity> identities = parseIdentities(parallel);
    ParseUsersLock lock;
    // Only under the lock: before it, these could be the parsers of another run that is still at
    // work.
    for (const auto& identity : identities) endProcessesOf(identity);
    rlim_t memory = memoryOfEach(parallel);
    ParserCopy copy(walls);

    // Each increment hands out a different index, so the threads write to different elements of
    // `ends` and need no lock for them.
    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::string wallFailure;
    auto work = [&](const Identity& identity) {
        try {
            std::unique_ptr<Parser> parser;
            bool fresh = true;
            for (std::size_t i = next++; i < sources.size(); i = next++) {
                // Started only once there is a source to ask about, so a failure on the last one
                // starts no parser in vain.
                if (!parser) {
                    parser = std::make_unique<Parser>(copy.walls(), identity, memory);
                    fresh = true;
                }
                if (!parser->ask(*sources[i], fresh ? firstPatience : patience, ends[i])) {
                    parser.reset();
                }
                fresh = false;
            }
        } catch (const std::exception& error) {
            // An exception that left a thread would end the whole program. The first message is
            // kept, and moving `next` to the end lets the other threads stop after the source they
            // have in hand.
            std::lock_guard<std::mutex> guard(failureMutex);
            if (wallFailure.empty()) wallFailure = error.what();
            next = sources.size();
        }
    };
    std::vector<std::thread> workers;
    // The calling thread does the first share itself, so a single parser needs no further thread.
    for (unsigned k = 1; k < parallel; ++k) workers.emplace_back(work, identities[k]);
    work(identities[0]);
    for (auto& worker : workers) worker.join();
    if (!wallFailure.empty()) throw std::runtime_error("the parser's walls: " + wallFailure);
    return ends;
}
