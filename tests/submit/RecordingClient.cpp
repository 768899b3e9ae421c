// Stand-in for a secure-copy client in the packager's tests: records its
// argument vector in "client-argv", each argument ended by a NUL byte, and the
// process status it started with (signal mask and dispositions) in
// "client-status", and copies the file named by its next-to-last argument to
// "client-copy", all in the working directory.
#include <fstream>

int main(int argc, char* argv[]) {
    std::ofstream record("client-argv", std::ios::binary);
    for (int i = 0; i < argc; ++i) record << argv[i] << '\0';
    std::ofstream("client-status") << std::ifstream("/proc/self/status").rdbuf();
    if (argc < 3) return 1;
    std::ifstream archive(argv[argc - 2], std::ios::binary);
    if (!archive) return 1;
    std::ofstream copy("client-copy", std::ios::binary);
    copy << archive.rdbuf();
    return 0;
}
