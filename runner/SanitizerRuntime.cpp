#include "SanitizerRuntime.h"

#include <atomic>
#include <cstdint>
#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

// The sanitizers' own interface, present only when a runtime is linked.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));
extern "C" const char* __sanitizer_get_report_path() __attribute__((weak));
extern "C" void __asan_set_error_report_callback(void (*callback)(const char*))
    __attribute__((weak));

namespace {

std::atomic<bool> verdictLineOpen{false};
std::atomic<int> heldReports{-1};

struct Lookup {
    const char* name;
    std::vector<void*> found;
};

int lookUpInLibrary(dl_phdr_info* info, std::size_t, void* data) {
    if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0') return 0;
    void* library = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return 0;
    // A handle's lookup starts in the library itself, so each runtime
    // yields its own function, not the one that the program's calls reach.
    auto& lookup = *static_cast<Lookup*>(data);
    void* function = dlsym(library, lookup.name);
    bool known = false;
    for (void* other : lookup.found) known = known || other == function;
    if (function != nullptr && !known) lookup.found.push_back(function);
    dlclose(library);
    return 0;
}

// The function `name` of each loaded sanitizer runtime. GCC links
// AddressSanitizer and UndefinedBehaviorSanitizer as two libraries, and each
// keeps its own death callback.
std::vector<void*> inEveryRuntime(const char* name) {
    Lookup lookup{name, {}};
    if (sanitizerRuntimeLoaded()) dl_iterate_phdr(lookUpInLibrary, &lookup);
    return lookup.found;
}

void writeAll(const char* bytes, ssize_t count) {
    while (count > 0) {
        ssize_t written = write(STDERR_FILENO, bytes, static_cast<std::size_t>(count));
        if (written <= 0) return;
        bytes += written;
        count -= written;
    }
}

void setReportDescriptor(int fd) {
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)));
}

}  // namespace

// UndefinedBehaviorSanitizer writes its reports itself, whatever report file
// is set, but calls this first.
extern "C" void __ubsan_on_report() { breakVerdictLine(); }

bool sanitizerRuntimeLoaded() { return __sanitizer_set_death_callback != nullptr; }

void setSanitizerDeathCallback(void (*callback)()) {
    for (void* function : inEveryRuntime("__sanitizer_set_death_callback")) {
        reinterpret_cast<void (*)(void (*)())>(function)(callback);
    }
}

void setVerdictLineOpen(bool open) { verdictLineOpen.store(open); }

void breakVerdictLine() {
    if (verdictLineOpen.exchange(false)) writeAll("\n", 1);
}

HeldSanitizerReports::HeldSanitizerReports() {
    if (__asan_set_error_report_callback == nullptr) return;
    const char* examineesPath = __sanitizer_get_report_path();
    if (examineesPath != nullptr && examineesPath[0] != '\0') return;
    int memory = memfd_create("sanitizer-reports", MFD_CLOEXEC);
    if (memory < 0) return;
    heldReports.store(memory);
    setReportDescriptor(memory);
}

HeldSanitizerReports::~HeldSanitizerReports() {
    int memory = heldReports.load();
    if (memory < 0) return;
    writeHeldReports();
    setReportDescriptor(STDERR_FILENO);
    heldReports.store(-1);
    close(memory);
}

void writeHeldReports() {
    int memory = heldReports.load();
    if (memory < 0) return;
    off_t size = lseek(memory, 0, SEEK_END);
    if (size <= 0) return;
    breakVerdictLine();
    lseek(memory, 0, SEEK_SET);
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(memory, buffer, sizeof buffer)) > 0) writeAll(buffer, got);
    // Nothing is passed on twice.
    if (ftruncate(memory, 0) == 0) lseek(memory, 0, SEEK_SET);
}
