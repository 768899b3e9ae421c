// kit-parse: the kit's parser of submitted sources, run behind the same walls
// as the compiler (see WalledParse.h). It precompiles the standard headers
// once, then reads sources on standard input, each a length-prefixed string,
// and answers each on standard output with a byte (1 parsed, 0 not) and a
// length-prefixed string: the tree, or why there is none. Every source is
// parsed in a child of its own, so that one that crashes libclang or outruns
// its limits costs only its own answer.
#include "ClangSyntax.h"
#include "Isolation.h"
#include "RetryOnInterrupt.h"
#include "SyntaxWire.h"
#include "Wire.h"

#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A submission's source is at most 1 MiB; the judge sends nothing larger.
constexpr std::size_t largestSource = std::size_t{1} << 20;
constexpr std::chrono::seconds parseTime{20};
constexpr std::chrono::seconds precompileTime{120};
constexpr rlim_t parseCpuSeconds = 15;

const char* const precompiledPath = "/tmp/kit-headers.pch";

// Reads exactly `count` bytes; false at the end of the input.
bool readExactly(std::string& into, std::size_t count) {
    into.resize(count);
    std::size_t done = 0;
    while (done < count) {
        ssize_t got =
            retryOnInterrupt([&] { return read(STDIN_FILENO, into.data() + done, count - done); });
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool nextSource(std::string& source) {
    std::string prefix;
    if (!readExactly(prefix, 4)) return false;
    ByteReader reader(prefix);
    std::int32_t length = reader.getInt();
    if (length < 0 || static_cast<std::size_t>(length) > largestSource) return false;
    return readExactly(source, static_cast<std::size_t>(length));
}

void answer(bool parsed, const std::string& text) {
    ByteWriter writer;
    writer.putByte(parsed ? 1 : 0);
    writer.putString(text);
    ReportPipe(STDOUT_FILENO).send(writer.bytes());
}

void limitCpu() {
    rlimit cpu{parseCpuSeconds, parseCpuSeconds + 1};
    setrlimit(RLIMIT_CPU, &cpu);
}

}  // namespace

int main(int argc, char* argv[]) {
    ClangSetup setup;
    for (int i = 1; i < argc; ++i) setup.includeFolders.emplace_back(argv[i]);
    // Without the precompiled header every source only takes longer.
    ChildEnd made = runIsolated(
        [&](const ReportPipe& report) {
            limitCpu();
            report.send(precompileHeaders(setup, precompiledPath) ? "made" : "");
        },
        precompileTime);
    if (made.sent == "made") setup.precompiled = precompiledPath;

    std::string source;
    while (nextSource(source)) {
        ChildEnd end = runIsolated(
            [&](const ReportPipe& report) {
                limitCpu();
                report.send(encodeSyntax(parseWithClang(source, setup)));
            },
            parseTime);
        bool parsed = end.exitCode == 0 && !end.timedOut;
        answer(parsed, parsed ? end.sent : "the parser " + describeEnd(end, parseTime));
    }
    return 0;
}
