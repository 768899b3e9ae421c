// Makes a system call again for as long as a signal interrupts it: `call`
// returns what the system call returns, and -1 with errno EINTR means the
// call was interrupted. It makes no other call, so it is safe between fork
// and exec as well.
#pragma once

#include <cerrno>

template <typename Call>
auto retryOnInterrupt(Call call) {
    for (;;) {
        auto result = call();
        if (result != -1 || errno != EINTR) return result;
    }
}
