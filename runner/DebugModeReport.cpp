// Linked into the programs built with the standard library's debug mode
// (-D_GLIBCXX_DEBUG), whose link wraps the call that writes the debug mode's
// report (-Wl,--wrap=_ZNK11__gnu_debug16_Error_formatter8_M_errorEv): the
// report is written straight onto the error stream, and on a terminal it
// starts on a line of its own instead of on the open verdict line.
#include "SanitizerRuntime.h"

// __gnu_debug::_Error_formatter::_M_error() const, which writes the report
// and aborts; its one argument is the formatter.
extern "C" [[noreturn]] void __real__ZNK11__gnu_debug16_Error_formatter8_M_errorEv(
    const void* formatter);

extern "C" [[noreturn]] void __wrap__ZNK11__gnu_debug16_Error_formatter8_M_errorEv(
    const void* formatter) {
    breakVerdictLine();
    __real__ZNK11__gnu_debug16_Error_formatter8_M_errorEv(formatter);
}
