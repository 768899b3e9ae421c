#include "SshServer.h"

#include "Files.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const char* const serverProgram = "/usr/sbin/sshd";

class Socket {
  public:
    Socket() : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (descriptor < 0) throw std::runtime_error("socket failed");
    }
    ~Socket() { close(descriptor); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int get() const { return descriptor; }

  private:
    int descriptor;
};

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port that was free a moment ago: the kernel's pick for port 0.
int freePort() {
    Socket probe;
    sockaddr_in address = loopback(0);
    if (bind(probe.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot bind a loopback port");
    }
    socklen_t length = sizeof address;
    getsockname(probe.get(), reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

bool accepts(int port) {
    Socket client;
    sockaddr_in address = loopback(port);
    return connect(client.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

std::string configText(const std::string& directory, int port, const std::string& hostKeyFile,
                       const std::string& authorizedKeysFile) {
    // Strict modes would refuse the scratch directory, which lies in the
    // world-writable temporary directory. scp speaks SFTP, and the built-in
    // SFTP server needs no program or shell.
    std::ostringstream config;
    config << "ListenAddress 127.0.0.1\n"
           << "Port " << port << "\n"
           << "HostKey " << hostKeyFile << "\n"
           << "PidFile " << directory << "/sshd.pid\n"
           << "AuthorizedKeysFile " << authorizedKeysFile << "\n"
           << "StrictModes no\n"
           << "UsePAM no\n"
           << "PubkeyAuthentication yes\n"
           << "PasswordAuthentication no\n"
           << "KbdInteractiveAuthentication no\n"
           << "PermitRootLogin prohibit-password\n"
           << "Subsystem sftp internal-sftp\n";
    return config.str();
}

// sshd started by root keeps its unprivileged processes in this directory,
// which the system's service normally makes when it starts.
void providePrivilegeSeparationDirectory() {
    if (geteuid() == 0) std::filesystem::create_directories("/run/sshd");
}

}  // namespace

SshServer::SshServer(const std::string& directory, const std::string& hostKeyFile,
                     const std::string& authorizedKeysFile)
    : logFile(directory + "/sshd.log"), listeningPort(freePort()) {
    const std::string configFile = directory + "/sshd_config";
    std::ofstream(configFile) << configText(directory, listeningPort, hostKeyFile,
                                            authorizedKeysFile);
    providePrivilegeSeparationDirectory();
    process.start(configFile, logFile);
    waitUntilAccepting();
}

void SshServer::waitUntilAccepting() {
    while (!accepts(listeningPort)) {
        if (process.hasEnded()) {
            throw std::runtime_error("sshd ended before it accepted connections:\n" +
                                     readFile(logFile));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void SshServer::Process::start(const std::string& configFile, const std::string& logFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // -D stays in the foreground, so that this process can stop it; -e logs
    // to the error stream, here the log file.
    std::vector<std::string> arguments{serverProgram, "-D", "-e", "-f", configFile};
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int error = posix_spawn(&pid, serverProgram, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        pid = -1;
        throw std::runtime_error(std::string("cannot start ") + serverProgram + " (" +
                                 std::strerror(error) +
                                 "); the package openssh-server provides it");
    }
}

bool SshServer::Process::hasEnded() {
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) pid = -1;
    return pid < 0;
}

SshServer::Process::~Process() {
    if (pid < 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}
