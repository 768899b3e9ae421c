// Runs the kit's own code on hostile input in child processes that can open
// no file: every look at the file system finds nothing, and a child may make
// threads but no other process. Each piece of work gets a child of its own,
// so that one that crashes or hangs loses only its own result.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct WalledEnd {
    // What the child sent before it ended.
    std::string sent;
    // Empty when the child ended cleanly; otherwise how it ended, for a person.
    std::string problem;
};

// One end for each of `count` pieces of work, in order: `work(i)` runs in
// the i-th child behind the walls and returns the bytes it sends. Up to
// `parallel` children at once, all forked from the calling thread. Call it
// while no other thread of the process allocates: a child forked in the
// middle of another thread's allocation could never allocate itself (the
// sanitizers' allocator keeps no fork handlers). `who` names the children in
// their problems ("the lexer").
std::vector<WalledEnd> runWalledChildren(std::size_t count, unsigned parallel,
                                         const std::function<std::string(std::size_t)>& work,
                                         const std::string& who);
