#include "GradingSandbox.h"

#include "LimitedRun.h"
#include "Sandbox.h"
#include "ScratchFiles.h"
#include "Spawn.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Where the compiler sees the submission's folder and the kit.
const char* const submissionView = "/submission";
const char* const kitView = "/kit";

// Compiling is not the examinee's code running, but it reads what the
// examinee wrote; it gets room for the compiler's own processes.
Limits compileLimits(const GradingSettings& settings) {
    Limits limits;
    limits.wallSeconds = 120;
    limits.cpuSeconds = 120;
    limits.addressSpace = settings.compilerBytes;
    limits.fileSize = rlim_t{256} << 20;
    limits.processes = settings.identity.switchUser ? 16 : 0;
    return limits;
}

Limits testLimits(const GradingSettings& settings) {
    Limits limits;
    allowProcessorTime(limits, settings.timeoutSeconds);
    limits.addressSpace = settings.hostBytes;
    // bubblewrap's own two, as the slot's id; the grader's own user has the
    // grader's processes too, and the host can start none anyway.
    limits.processes = settings.identity.switchUser ? 4 : 0;
    return limits;
}

// A g++ installed outside /usr brings its own folder.
std::vector<Mount> toolchainOutsideUsr(const std::string& compiler) {
    fs::path installed = fs::canonical(compiler);
    if (installed.string().rfind("/usr/", 0) == 0) return {};
    fs::path prefix = installed.parent_path().parent_path();
    return {{prefix.string(), prefix.string(), false}};
}

// Copied by a child process, never through a descriptor of the grader's own:
// a child that another slot forks meanwhile would inherit that descriptor
// open for writing, and while it held it the kernel would refuse to run the
// host ("Text file busy").
void copyInAChild(const fs::path& from, const fs::path& to) {
    SpawnRequest copy;
    copy.argv = {programOnPath("cp"), "--", from.string(), to.string()};
    Started started = spawnChild(copy);
    if (started.error != 0 || started.child.wait().exitCode() != 0) {
        throw std::runtime_error("cannot copy " + from.string() + " to " + to.string());
    }
}

}  // namespace

void makeOutputFolder(const std::string& folder, const Identity& identity) {
    fs::path output = fs::path(folder) / "out";
    fs::create_directory(output);
    fs::permissions(output, fs::perms(0700));
    if (identity.switchUser && chown(output.c_str(), identity.uid, identity.gid) != 0) {
        throw std::runtime_error("cannot hand " + output.string() + " to the grading user");
    }
}

SandboxedProgram compilerProgram(const GradingSettings& settings, const std::string& folder,
                                 const std::vector<std::string>& arguments) {
    SandboxedProgram program;
    program.argv.push_back(settings.compiler);
    program.argv.insert(program.argv.end(), arguments.begin(), arguments.end());
    program.toolchain = true;
    program.mounts = toolchainOutsideUsr(settings.compiler);
    std::string view = submissionView;
    program.mounts.push_back({settings.kit, kitView, false});
    program.mounts.push_back({(fs::path(folder) / "build").string(), view + "/build", false});
    program.mounts.push_back({(fs::path(folder) / "out").string(), view + "/out", true});
    program.workingDirectory = view;
    const char* path = std::getenv("PATH");
    program.environment = {std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"),
                           "LC_ALL=C"};
    program.limits = compileLimits(settings);
    program.identity = settings.identity;
    return program;
}

void jailHost(const std::string& folder) {
    fs::path jail = fs::path(folder) / "jail";
    fs::create_directory(jail);
    fs::permissions(jail, fs::perms(0755));
    copyInAChild(fs::path(folder) / "out" / "host", jail / "host");
    fs::permissions(jail / "host", fs::perms(0755));
}

SandboxedProgram hostProgram(const GradingSettings& settings, const std::string& folder) {
    SandboxedProgram program;
    program.argv = {"/host"};
    program.mounts = {{(fs::path(folder) / "jail" / "host").string(), "/host", false}};
    program.hostFilter = true;
    program.limits = testLimits(settings);
    program.identity = settings.identity;
    return program;
}

std::string sandboxProblem(const GradingSettings& settings, const std::string& folder) {
    fs::path build = fs::path(folder) / "build";
    fs::create_directory(build);
    fs::permissions(build, fs::perms(0755));
    writeReadable(build / "Nothing.cpp", "int main() { return 0; }\n");
    makeOutputFolder(folder, settings.identity);
    RunResult built;
    try {
        built = runLimited(
            compilerProgram(settings, folder, {"-static", "build/Nothing.cpp", "-o", "out/host"}));
    } catch (const std::exception& error) {
        return std::string("the compiler's walls: ") + error.what();
    }
    endProcessesOf(settings.identity);
    if (!built.ran) return "the compiler's walls: " + firstLine(built.err);
    if (built.exitCode != 0) return "the compiler behind its walls: " + firstLine(built.err);
    jailHost(folder);
    RunResult ran;
    try {
        ran = runLimited(hostProgram(settings, folder));
    } catch (const std::exception& error) {
        return std::string("the host's walls: ") + error.what();
    }
    endProcessesOf(settings.identity);
    if (!ran.ran) return "the host's walls: " + firstLine(ran.err);
    if (ran.exitCode != 0) return "a program behind the host's walls ended badly";
    return "";
}
