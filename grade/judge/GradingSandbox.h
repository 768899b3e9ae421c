// The walls the grader raises around a submission: the view in which the
// compiler and the linker see the submission's folder, the view in which its
// host runs, their limits, and a trial of both before anything is graded.
#pragma once

#include "GradingSettings.h"
#include "Sandbox.h"

#include <string>
#include <vector>

// Makes `folder`/out, where the compiler may write, the grading user's.
void makeOutputFolder(const std::string& folder, const Identity& identity);

// The compiler with `arguments`, working in `folder`, which holds build/ (the
// sources, seen read-only) and out/ (writable); the kit is seen read-only at
// /kit. Relative paths keep its messages the same from one run to the next.
SandboxedProgram compilerProgram(const GradingSettings& settings, const std::string& folder,
                                 const std::vector<std::string>& arguments);

// Copies `folder`/out/host where only the grader can change it: the host runs
// from that copy.
void jailHost(const std::string& folder);

// The host of `folder`, alone in its view.
SandboxedProgram hostProgram(const GradingSettings& settings, const std::string& folder);

// Builds a program that does nothing behind the compiler's walls in the empty
// folder `folder`, and runs it behind the host's: empty when every wall holds,
// otherwise what could not be raised.
std::string sandboxProblem(const GradingSettings& settings, const std::string& folder);
