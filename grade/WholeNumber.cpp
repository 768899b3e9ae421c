/*
 * Builds a CLI11 validator that accepts digits alone, within a range.
 */
#include "WholeNumber.h"

#include <algorithm>

CLI::Validator wholeNumber(int smallest, int largest, const std::string& unit) {
    auto check = [=](std::string& text) -> std::string {
        std::string refusal = text + " is not a whole number" + unit + " from " +
                              std::to_string(smallest) + " to " + std::to_string(largest);
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
            return refusal;
        }
        // The edit reaches the value CLI11 stores: 007 becomes 7, and 000 keeps its last 0.
        text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
        // Nine digits fit a 32-bit int, so stoi cannot overflow.
        if (text.size() > 9) return refusal;
        int value = std::stoi(text);
        return value < smallest || value > largest ? refusal : "";
    };
    return CLI::Validator(check, "");
}
