/*
 * Translates a SpawnRequest into posix_spawn's file actions and attributes, then starts argv[0]
 * with them. Two small owner classes destroy these objects on every return path. Preparation stops
 * at the first error, before any process exists, and errors travel as numbers in Started beside a
 * default Child.
 */
#include "Spawn.h"

#include "ArgumentPointers.h"

#include <spawn.h>

extern char** environ;

namespace {

class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    // A copy would make two destructors destroy the same actions.
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    posix_spawn_file_actions_t* get() { return &actions; }

  private:
    posix_spawn_file_actions_t actions{};
};

class Attributes {
  public:
    Attributes() { posix_spawnattr_init(&attributes); }
    ~Attributes() { posix_spawnattr_destroy(&attributes); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    posix_spawnattr_t* get() { return &attributes; }

  private:
    posix_spawnattr_t attributes{};
};

// posix_spawn's error number for the actions, or 0.
int prepareActions(const SpawnRequest& request, FileActions& actions) {
    // The child carries these out in the order they are added. A descriptor made by dup2 is not
    // close-on-exec, so the targets stay open in the program even when the originals close.
    for (const auto& redirection : request.descriptors) {
        int error =
            posix_spawn_file_actions_adddup2(actions.get(), redirection.from, redirection.to);
        if (error != 0) return error;
    }
    if (request.workingDirectory.empty()) return 0;
    return posix_spawn_file_actions_addchdir_np(actions.get(), request.workingDirectory.c_str());
}

int prepareAttributes(const SpawnRequest& request, Attributes& attributes) {
    // Each value stored below takes effect only if its flag is set as well; without the flag the
    // child inherits this process's setting.
    int flags = 0;
    if (request.defaultSignals) {
        posix_spawnattr_setsigdefault(attributes.get(), &*request.defaultSignals);
        flags |= POSIX_SPAWN_SETSIGDEF;
    }
    if (request.signalMask) {
        posix_spawnattr_setsigmask(attributes.get(), &*request.signalMask);
        flags |= POSIX_SPAWN_SETSIGMASK;
    }
    if (request.newProcessGroup) {
        // Group 0 means a new group whose id is the child's own pid.
        posix_spawnattr_setpgroup(attributes.get(), 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    return posix_spawnattr_setflags(attributes.get(), static_cast<short>(flags));
}

}  // namespace

Started spawnChild(const SpawnRequest& request) {
    if (request.argv.empty()) return {Child(), EINVAL};
    FileActions actions;
    Attributes attributes;
    if (int error = prepareActions(request, actions); error != 0) return {Child(), error};
    if (int error = prepareAttributes(request, attributes); error != 0) return {Child(), error};

    // posix_spawnp takes pointers to non-const char, so the const request is copied. The copies
    // must stay alive and unchanged until the call returns.
    std::vector<std::string> arguments = request.argv;
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<std::string> environment = request.environment.value_or(std::vector<std::string>{});
    std::vector<char*> envp = pointersTo(environment);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, argv[0], actions.get(), attributes.get(), argv.data(),
                             request.environment ? envp.data() : environ);
    if (error != 0) return {Child(), error};
    return {Child(pid), 0};
}
