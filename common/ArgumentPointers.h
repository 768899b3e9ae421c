// The array of pointers that exec and posix_spawn take for an argument
// vector or an environment: one to each string, then a null pointer.
#pragma once

#include <string>
#include <vector>

// The pointers point into `strings`, which must outlive them.
inline std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}
