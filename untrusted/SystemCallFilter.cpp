#include "SystemCallFilter.h"

#include "FileDescriptor.h"

#include <cerrno>
#include <initializer_list>
#include <memory>
#include <seccomp.h>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Calls that touch nothing outside the process.
const int allowedCalls[] = {
    // The host's own start; the jail holds nothing else to start.
    SCMP_SYS(execve),
    // Memory and the thread's own set-up by the C library.
    SCMP_SYS(brk), SCMP_SYS(mmap), SCMP_SYS(munmap), SCMP_SYS(mprotect), SCMP_SYS(mremap),
    SCMP_SYS(madvise), SCMP_SYS(arch_prctl), SCMP_SYS(set_tid_address), SCMP_SYS(set_robust_list),
    SCMP_SYS(rseq), SCMP_SYS(futex),
    // Clocks, sleeping and random bytes.
    SCMP_SYS(clock_gettime), SCMP_SYS(clock_getres), SCMP_SYS(clock_nanosleep),
    SCMP_SYS(gettimeofday), SCMP_SYS(time), SCMP_SYS(nanosleep), SCMP_SYS(sched_yield),
    SCMP_SYS(getrandom),
    // Signals within the process, and their return.
    SCMP_SYS(rt_sigreturn), SCMP_SYS(rt_sigaction), SCMP_SYS(rt_sigprocmask), SCMP_SYS(sigaltstack),
    // Its own descriptors only ever go away.
    SCMP_SYS(close), SCMP_SYS(exit), SCMP_SYS(exit_group)};

struct ContextRelease {
    void operator()(scmp_filter_ctx context) const { seccomp_release(context); }
};
using Context = std::unique_ptr<void, ContextRelease>;

void require(int status, const char* what) {
    if (status < 0) throw std::runtime_error(std::string("libseccomp: ") + what + " failed");
}

void allowOnDescriptors(const Context& context, int call,
                        std::initializer_list<unsigned> descriptors) {
    for (unsigned descriptor : descriptors) {
        require(seccomp_rule_add(context.get(), SCMP_ACT_ALLOW, call, 1,
                                 SCMP_A0(SCMP_CMP_EQ, descriptor)),
                "adding a rule");
    }
}

// libseccomp 2.5 exports only to a descriptor; a memory file takes it whole.
std::vector<sock_filter> exported(const Context& context) {
    FileDescriptor file(memfd_create("system-call-filter", MFD_CLOEXEC));
    if (file.get() < 0) throw std::runtime_error("memfd_create failed");
    require(seccomp_export_bpf(context.get(), file.get()), "exporting the filter");
    struct stat size {};
    if (fstat(file.get(), &size) != 0 || size.st_size <= 0 ||
        size.st_size % static_cast<off_t>(sizeof(sock_filter)) != 0) {
        throw std::runtime_error("libseccomp exported no filter");
    }
    std::vector<sock_filter> code(static_cast<std::size_t>(size.st_size) / sizeof(sock_filter));
    auto bytes = static_cast<std::size_t>(size.st_size);
    if (pread(file.get(), code.data(), bytes, 0) != size.st_size) {
        throw std::runtime_error("cannot read the exported filter");
    }
    return code;
}

}  // namespace

SystemCallFilter::SystemCallFilter() {
    Context context(seccomp_init(SCMP_ACT_ERRNO(EPERM)));
    if (!context) throw std::runtime_error("libseccomp: seccomp_init failed");
    for (int call : allowedCalls) {
        require(seccomp_rule_add(context.get(), SCMP_ACT_ALLOW, call, 0), "adding a rule");
    }
    // The descriptors the host was given: no input, its two output streams
    // and the channel to the judge.
    allowOnDescriptors(context, SCMP_SYS(read), {0, 3});
    allowOnDescriptors(context, SCMP_SYS(write), {1, 2, 3});
    // bubblewrap loads the filter, then says with one byte on a pipe of its
    // own, closed by the exec, that the host is being started: that is how
    // the grader tells a host that ran from walls that were never raised.
    // The host holds no descriptor above 3 and can make none.
    require(seccomp_rule_add(context.get(), SCMP_ACT_ALLOW, SCMP_SYS(write), 2,
                             SCMP_A0(SCMP_CMP_GT, 3), SCMP_A2(SCMP_CMP_EQ, 1)),
            "adding a rule");
    instructions = exported(context);
}

FileDescriptor SystemCallFilter::file() const {
    FileDescriptor file(memfd_create("system-call-filter", MFD_CLOEXEC));
    if (file.get() < 0) throw std::runtime_error("memfd_create failed");
    auto bytes = static_cast<ssize_t>(instructions.size() * sizeof(sock_filter));
    if (pwrite(file.get(), instructions.data(), static_cast<std::size_t>(bytes), 0) != bytes) {
        throw std::runtime_error("cannot write the system-call filter");
    }
    return file;
}

const SystemCallFilter& SystemCallFilter::instance() {
    static const SystemCallFilter filter;
    return filter;
}
