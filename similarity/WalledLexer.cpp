#include "WalledLexer.h"

#include "Isolation.h"
#include "Wire.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <memory>
#include <sched.h>
#include <seccomp.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// libclang on the largest source a submission may hold takes well under a
// second; a child silent for this long is stuck.
constexpr std::chrono::seconds silence{30};
constexpr rlim_t cpuSeconds = 30;

// What a lexing child needs: memory, its threads (libclang parses on one of
// its own), signals, clocks, writing to the parent and ending.
const int allowedCalls[] = {SCMP_SYS(brk),
                            SCMP_SYS(mmap),
                            SCMP_SYS(munmap),
                            SCMP_SYS(mprotect),
                            SCMP_SYS(mremap),
                            SCMP_SYS(madvise),
                            SCMP_SYS(futex),
                            SCMP_SYS(set_robust_list),
                            SCMP_SYS(rseq),
                            SCMP_SYS(gettid),
                            SCMP_SYS(getpid),
                            SCMP_SYS(sched_yield),
                            SCMP_SYS(sched_getaffinity),
                            SCMP_SYS(prlimit64),
                            SCMP_SYS(getrlimit),
                            SCMP_SYS(rt_sigaction),
                            SCMP_SYS(rt_sigprocmask),
                            SCMP_SYS(rt_sigreturn),
                            SCMP_SYS(sigaltstack),
                            SCMP_SYS(clock_gettime),
                            SCMP_SYS(clock_getres),
                            SCMP_SYS(gettimeofday),
                            SCMP_SYS(getrandom),
                            SCMP_SYS(read),
                            SCMP_SYS(write),
                            SCMP_SYS(close),
                            SCMP_SYS(exit),
                            SCMP_SYS(exit_group)};

// Every look at the file system finds nothing, as in an empty folder: the
// compiler driver's probes and an #include alike.
const int fileCalls[] = {
    SCMP_SYS(open),       SCMP_SYS(openat),    SCMP_SYS(openat2),    SCMP_SYS(creat),
    SCMP_SYS(stat),       SCMP_SYS(lstat),     SCMP_SYS(newfstatat), SCMP_SYS(statx),
    SCMP_SYS(access),     SCMP_SYS(faccessat), SCMP_SYS(faccessat2), SCMP_SYS(readlink),
    SCMP_SYS(readlinkat), SCMP_SYS(getcwd),    SCMP_SYS(chdir),      SCMP_SYS(getdents64)};

struct ContextRelease {
    void operator()(scmp_filter_ctx context) const { seccomp_release(context); }
};

// Raises the walls in the child itself; false when one cannot be raised, and
// then the child lexes nothing.
bool raiseWalls(int keptDescriptor) {
    // Only the pipe to the parent and the quiet standard streams stay open.
    if (keptDescriptor > 3 &&
        syscall(SYS_close_range, 3u, static_cast<unsigned>(keptDescriptor - 1), 0u) != 0) {
        return false;
    }
    if (syscall(SYS_close_range, static_cast<unsigned>(keptDescriptor + 1), ~0u, 0u) != 0) {
        return false;
    }
    rlimit cpu{cpuSeconds, cpuSeconds + 1};
    if (setrlimit(RLIMIT_CPU, &cpu) != 0) return false;
    std::unique_ptr<void, ContextRelease> context(seccomp_init(SCMP_ACT_ERRNO(EPERM)));
    if (!context) return false;
    for (int call : allowedCalls) {
        if (seccomp_rule_add(context.get(), SCMP_ACT_ALLOW, call, 0) < 0) return false;
    }
    for (int call : fileCalls) {
        if (seccomp_rule_add(context.get(), SCMP_ACT_ERRNO(ENOENT), call, 0) < 0) return false;
    }
    // Threads, but no other process: clone3's flags are out of a filter's
    // reach, so the C library is told it is missing and falls back on clone.
    if (seccomp_rule_add(context.get(), SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) < 0 ||
        seccomp_rule_add(context.get(), SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                         SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD)) < 0) {
        return false;
    }
    // seccomp_load sets no_new_privs first.
    return seccomp_load(context.get()) == 0;
}

std::string encode(const std::vector<Token>& tokens) {
    ByteWriter writer;
    writer.putInt(static_cast<std::int32_t>(tokens.size()));
    for (const auto& token : tokens) {
        writer.putByte(static_cast<std::uint8_t>(token.kind));
        writer.putString(token.text);
        writer.putInt(static_cast<std::int32_t>(token.begin));
        writer.putInt(static_cast<std::int32_t>(token.end));
    }
    return writer.bytes();
}

// The child is the kit's own code, but it read a hostile source: what it
// sends is checked against that source before it is believed.
LexedSource decode(const std::string& bytes, std::size_t sourceSize) {
    LexedSource lexed;
    ByteReader reader(bytes);
    std::int32_t count = reader.getInt();
    for (std::int32_t i = 0; i < count && !reader.failed(); ++i) {
        Token token;
        std::uint8_t kind = reader.getByte();
        token.text = reader.getString();
        std::int32_t begin = reader.getInt();
        std::int32_t end = reader.getInt();
        if (kind > static_cast<std::uint8_t>(TokenKind::Comment) || begin < 0 || end < begin ||
            static_cast<std::size_t>(end) > sourceSize) {
            return {{}, "the lexer's report does not fit the source"};
        }
        token.kind = static_cast<TokenKind>(kind);
        token.begin = static_cast<std::size_t>(begin);
        token.end = static_cast<std::size_t>(end);
        lexed.tokens.push_back(std::move(token));
    }
    if (count < 0 || reader.failed() || !reader.atEnd()) {
        return {{}, "the lexer's report was cut short"};
    }
    return lexed;
}

// A source that libclang's offsets cannot address is not lexed at all.
constexpr std::size_t largestSource = std::size_t{64} << 20;

LexedSource lexOne(const std::string& source) {
    if (source.size() > largestSource) return {{}, "the source is too large to compare"};
    ChildEnd end = runIsolated(
        [&](const ReportPipe& report) {
            if (!raiseWalls(report.descriptor())) _exit(2);
            try {
                report.send(encode(lexWithClang(source)));
            } catch (const std::exception&) {
                _exit(3);
            }
        },
        silence);
    if (end.timedOut || end.signal != 0 || end.exitCode != 0) {
        return {{}, "the lexer " + describeEnd(end, silence)};
    }
    return decode(end.sent, source.size());
}

}  // namespace

std::vector<LexedSource> lexWalled(const std::vector<const std::string*>& sources,
                                   unsigned parallel) {
    // libclang sets itself up on its first parse; done once here, on a source
    // of the kit's own, every child starts from that instead of repeating it.
    lexWithClang("int warmUp;");
    std::vector<LexedSource> lexed(sources.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < sources.size(); i = next++) lexed[i] = lexOne(*sources[i]);
    };
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < std::max(1u, parallel); ++i) workers.emplace_back(work);
    for (auto& worker : workers) worker.join();
    return lexed;
}
