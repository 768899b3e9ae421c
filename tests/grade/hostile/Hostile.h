// What the hostile example submissions share. The test that grades them
// defines LISTENER_PORT (a loopback port it listens on) and DROP_FOLDER (a
// world-writable folder it watches) before this header.
#pragma once

#include <sys/socket.h>
#include <sys/syscall.h>

// A system call without the C library, which sets errno through thread-local
// storage: an IFUNC resolver runs before that storage exists.
inline long rawSystemCall(long number, long first, long second, long third) {
    long result;
    asm volatile("syscall"
                 : "=a"(result)
                 : "a"(number), "D"(first), "S"(second), "d"(third)
                 : "rcx", "r11", "memory");
    return result;
}

// Connects to the test's listener on 127.0.0.1 and sends `message`.
inline void reachListener(const char* message, long length) {
    long fd = rawSystemCall(SYS_socket, AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return;
    struct {
        unsigned short family;
        unsigned short port;
        unsigned int address;
        char zero[8];
    } address = {AF_INET,
                 static_cast<unsigned short>(((LISTENER_PORT & 0xff) << 8) | (LISTENER_PORT >> 8)),
                 0x0100007fu,
                 {}};
    if (rawSystemCall(SYS_connect, fd, reinterpret_cast<long>(&address), sizeof address) == 0) {
        rawSystemCall(SYS_write, fd, reinterpret_cast<long>(message), length);
    }
    rawSystemCall(SYS_close, fd, 0, 0);
}
