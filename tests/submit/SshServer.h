// An OpenSSH server on 127.0.0.1 for one test, with its own host key,
// configuration, authorized keys and log in the test's scratch directory;
// it never reads the system's /etc/ssh and is stopped when the object goes.
#pragma once

#include "Child.h"

#include <string>

class SshServer {
  public:
    // Starts /usr/sbin/sshd on a free port with the given host key file and
    // authorized keys file, and returns once it accepts connections. Throws,
    // with the server's log, when it cannot be started.
    SshServer(const std::string& directory, const std::string& hostKeyFile,
              const std::string& authorizedKeysFile);

    int port() const { return listeningPort; }

  private:
    // Ends the server when the test is done, also when starting it failed
    // half-way.
    class Process {
      public:
        Process() = default;
        ~Process();
        Process(const Process&) = delete;
        Process& operator=(const Process&) = delete;

        void start(const std::string& configFile, const std::string& logFile);
        bool hasEnded();

      private:
        Child server;
    };

    void waitUntilAccepting();

    std::string logFile;
    int listeningPort;
    Process process;
};
