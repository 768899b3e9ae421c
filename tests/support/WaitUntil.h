// Waiting, in a test, for something another process does: a condition
// looked at again every few milliseconds until it holds or time runs out.
#pragma once

#include <chrono>
#include <functional>

// True once `condition` holds; false when `limit` passed first.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);
