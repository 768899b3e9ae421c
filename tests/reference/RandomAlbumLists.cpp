/*
 * Draws random albums from small pools of names and authors. Every draw comes from the one engine,
 * so a list depends on the seed and on the calls made before it.
 */
#include "RandomAlbumLists.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// "", "a", ..., "z", "a1", ...: the empty string is always among them.
std::vector<std::string> namePool(std::size_t size) {
    std::vector<std::string> names{""};
    // Index 25 gives "z", 26 "a1" and 27 "b1", so no name repeats.
    for (std::size_t index = 0; names.size() < size; ++index) {
        std::string name(1, static_cast<char>('a' + index % 26));
        if (index >= 26) name += std::to_string(index / 26);
        names.push_back(name);
    }
    return names;
}

const std::vector<std::string> authors{"", "x", "y", "X", "xy"};

}  // namespace

std::list<Album> RandomAlbumLists::next(const ListShape& shape) {
    // The names of this list: its titles first, then two that only links use.
    std::vector<std::string> names = namePool(shape.maxTitles + 2);
    std::shuffle(names.begin(), names.end(), engine);
    // From 1 to maxTitles, which must not be 0, or the subtraction wraps round.
    std::size_t titles = 1 + upTo(shape.maxTitles - 1);
    std::size_t authorCount = 1 + upTo(authors.size() - 1);

    std::list<Album> albums;
    std::size_t length = upTo(shape.maxLength);
    for (std::size_t i = 0; i < length; ++i) {
        // With titles at 4, a title is one of names[0] to names[3], a link one of names[0] to
        // names[5].
        albums.emplace_back(names[upTo(titles - 1)], authors[upTo(authorCount - 1)],
                            price(shape.extremePrices), static_cast<Tipo>(upTo(2)),
                            names[upTo(titles + 1)]);
    }
    return albums;
}

std::size_t RandomAlbumLists::upTo(std::size_t largest) {
    return std::uniform_int_distribution<std::size_t>(0, largest)(engine);
}

int RandomAlbumLists::price(bool extreme) {
    if (!extreme) return std::uniform_int_distribution<int>(-2, 4)(engine);
    static const int limits[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, 1 << 30, INT_MAX - 1, INT_MAX};
    // One extreme price in four is any int; the others come from the table, where 1 << 30 twice
    // already passes INT_MAX by one.
    if (upTo(3) == 0) return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(engine);
    return limits[upTo(std::size(limits) - 1)];
}

std::string albumLines(const std::list<Album>& albums) {
    std::ostringstream lines;
    for (const auto& album : albums) lines << album << '\n';
    return lines.str();
}
