/*
 * Runs a private sshd for a test. The constructor picks a free loopback port, writes a
 * configuration that names the caller's key files, starts the server and polls the port until a
 * connection succeeds. Port and log path are shared state: the same port goes into the
 * configuration and the polling, and the log supplies the error text when sshd ends early. The
 * process is held in a member of its own, so its destructor also stops the server when the
 * constructor throws after the start.
 */
#include "SshServer.h"

#include "FileDescriptor.h"
#include "Files.h"
#include "Spawn.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// An absolute path, because sshd refuses to run when it is called by a bare name.
const char* const serverProgram = "/usr/sbin/sshd";

FileDescriptor loopbackSocket() {
    FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) throw std::runtime_error("socket failed");
    return socket;
}

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // The address and the port are kept in network byte order, hence htonl here and htons above.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port that was free a moment ago: the kernel's pick for port 0.
int freePort() {
    FileDescriptor probe = loopbackSocket();
    sockaddr_in address = loopback(0);
    if (bind(probe.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot bind a loopback port");
    }
    // Port 0 leaves the choice to bind, so the number has to be read back from the socket. The
    // length goes in as the size of the buffer and comes out as the size of the address.
    socklen_t length = sizeof address;
    getsockname(probe.get(), reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// A completed TCP connect is the whole check. No SSH bytes are exchanged, so true means that
// something listens on the port, not that a login would work.
bool accepts(int port) {
    FileDescriptor client = loopbackSocket();
    sockaddr_in address = loopback(port);
    return connect(client.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

std::string configText(const std::string& directory, int port, const std::string& hostKeyFile,
                       const std::string& authorizedKeysFile) {
    // Strict modes would refuse the scratch directory, which lies in the
    // world-writable temporary directory. scp speaks SFTP, and the built-in
    // SFTP server needs no program or shell.
    std::ostringstream config;
    // Public keys are the one way to log in; prohibit-password still admits root by key, so the
    // tests can also run as root.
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
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before sshd reads it.
    std::ofstream(configFile) << configText(directory, listeningPort, hostKeyFile,
                                            authorizedKeysFile);
    providePrivilegeSeparationDirectory();
    process.start(configFile, logFile);
    waitUntilAccepting();
}

void SshServer::waitUntilAccepting() {
    // Connecting comes first, so a server that is already up costs no pause; a refused connection
    // leads to the check that sshd is still running.
    while (!accepts(listeningPort)) {
        if (process.hasEnded()) {
            throw std::runtime_error("sshd ended before it accepted connections:\n" +
                                     readFile(logFile));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void SshServer::Process::start(const std::string& configFile, const std::string& logFile) {
    FileDescriptor input(open("/dev/null", O_RDONLY | O_CLOEXEC));
    FileDescriptor log(open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    SpawnRequest request;
    // -D stays in the foreground, so that this process can stop it; -e logs
    // to the error stream, here the log file.
    request.argv = {serverProgram, "-D", "-e", "-f", configFile};
    // Both output streams share the log descriptor, so the error text thrown by waitUntilAccepting
    // holds whatever sshd printed on either.
    request.descriptors = {
        {input.get(), STDIN_FILENO}, {log.get(), STDOUT_FILENO}, {log.get(), STDERR_FILENO}};
    Started started = spawnChild(request);
    if (started.error != 0) {
        throw std::runtime_error(std::string("cannot start ") + serverProgram + " (" +
                                 std::strerror(started.error) +
                                 "); the package openssh-server provides it");
    }
    server = std::move(started.child);
}

bool SshServer::Process::hasEnded() {
    // The deadline is the present moment, which makes this a poll: it picks up an end that has
    // already happened and does not sit out the server's life.
    if (server.active()) server.waitUntil(std::chrono::steady_clock::now());
    return !server.active();
}

SshServer::Process::~Process() {
    if (!server.kill(SIGTERM)) return;
    // Waiting after SIGTERM keeps the scratch directory's owner from going on while sshd may still
    // be writing its log there.
    server.wait();
}
