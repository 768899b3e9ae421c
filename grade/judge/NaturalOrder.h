// The order in which people sort names with numbers in them: runs of digits
// compare by their value, so that "s2" comes before "s10".
#pragma once

#include <string_view>

// Runs of digits compare by value, every other byte by its value; names equal
// that way ("s02" and "s2") fall back to byte order, so that the order is total.
bool naturalLess(std::string_view a, std::string_view b);
