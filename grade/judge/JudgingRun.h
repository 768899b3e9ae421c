// The judge of one grading run: its slots grade several submissions at once,
// each in a scratch folder of its own under one root and as its slot's user,
// against a copy of the kit that every grading user can read. Everything is
// raised, and the sandbox tried, before the first archive; while the run
// lives, an interruption ends every submission's program and removes the
// scratch folders.
#pragma once

#include "Grade.h"
#include "Grading.h"
#include "GradingSlots.h"
#include "Interruption.h"
#include "MemoryPlan.h"
#include "ScratchRoot.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The slots the memory holds and each one's share of it, for `jobs` wanted at
// once; said on the error stream when it holds fewer.
MemoryPlan planForThisMachine(int jobs);

// The g++ on PATH, which builds every submission; throws std::runtime_error
// when there is none.
std::string examineeCompiler();

class JudgingRun {
  public:
    // `settings` holds all but the kit and the identity, which the run gives
    // each slot; `kit` is the unpacked examinee's kit. Throws
    // std::runtime_error when the kit lacks a file or a wall cannot be raised.
    JudgingRun(const GradingSettings& settings, const std::string& kit, int slots);

    // Grades every archive, in the slots at once; `graded` hears of each grade
    // as soon as it is made, in its slot's thread. An archive that cannot be
    // graded gets a grade too, "not graded", with the reason in its notes.
    std::vector<Grade> gradeAll(const std::vector<std::filesystem::path>& archives,
                                const std::function<void(const Grade&)>& graded);

  private:
    GradingSettings common;
    GradingSlots slots;
    ScratchRoot root;
    Interruption interruption;
};
