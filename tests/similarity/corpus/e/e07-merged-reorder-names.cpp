/*
 * Computes the archive figures with small static helpers that scan the album list directly,
 * without building a graph or index. topAuthor and albumsOfAuthor work together for the price sum,
 * sortAscending prepares the middle price, and reachableCount follows links level by level from
 * one title. The queries at the end check for an empty list first and return -1 then.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// ---------- helpers ----------

static bool noAlbums(const std::list<Album>& archive) {
    return archive.empty();
}

// albums by `author`, and the sum of their prices
static void albumsOfAuthor(const std::list<Album>& archive, const std::string& author,
                           int& howMany, int& priceSum) {
    // Both outputs are reset here, so callers may pass variables holding anything.
    howMany = 0;
    priceSum = 0;
    for (const Album& item : archive) {
        if (item.getAutore() == author) {
            howMany = howMany + 1;
            priceSum = priceSum + item.getPrezzo();
        }
    }
}

static std::string topAuthor(const std::list<Album>& archive) {
    // Below any real count, so the first album always sets top; after that only a strictly higher
    // count does, and ties keep the earlier author.
    int topCount = -1;
    std::string top = "";
    for (const Album& item : archive) {
        int count = 0;
        int ignored = 0;
        albumsOfAuthor(archive, item.getAutore(), count, ignored);
        bool better = count > topCount;
        if (better) {
            top = item.getAutore();
            topCount = count;
        }
    }
    return top;
}

// selection sort, swapping in place
static void sortAscending(std::vector<int>& numbers) {
    // Positions before i already hold the smallest values in order. For 3, 1, 2 the passes give 1,
    // 3, 2 and then 1, 2, 3.
    for (int i = 0; i < static_cast<int>(numbers.size()); i++) {
        int least = i;
        for (int j = i + 1; j < static_cast<int>(numbers.size()); j++) {
            if (numbers[j] < numbers[least]) {
                least = j;
            }
        }
        // When least is still i, the swap leaves the value as it was.
        int tmp = numbers[i];
        numbers[i] = numbers[least];
        numbers[least] = tmp;
    }
}

static bool alreadyIn(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

// level by level: the titles found in one level give the next one
static int reachableCount(const std::list<Album>& archive, const std::string& origin) {
    std::vector<std::string> level;
    // Collects targets across all levels. The origin is not put in, so it counts only when a link
    // leads to it.
    std::vector<std::string> found;
    level.push_back(origin);
    while (!level.empty()) {
        std::vector<std::string> nextLevel;
        for (const std::string& name : level) {
            for (const Album& item : archive) {
                if (item.getTitolo() != name) {
                    continue;
                }
                std::string target = item.getCollegamentoA();
                // Only titles not found before enter the next level, which makes the loop end even
                // when links form a cycle.
                if (!alreadyIn(found, target)) {
                    found.push_back(target);
                    nextLevel.push_back(target);
                }
            }
        }
        // With A to B, B to C and C to A, the levels from A are B, C, A and then none, for a count
        // of 3.
        level = nextLevel;
    }
    return static_cast<int>(found.size());
}

// ---------- queries ----------

int ArchivioMusicale::metodo1() {
    if (noAlbums(content)) {
        return -1;
    }
    int count = 0;
    int total = 0;
    // Only the price sum is used here; the count is filled because the helper returns both.
    albumsOfAuthor(content, topAuthor(content), count, total);
    return total;
}

int ArchivioMusicale::metodo2() {
    if (noAlbums(content)) {
        return -1;
    }
    std::vector<int> prices;
    for (const Album& item : content) {
        prices.push_back(item.getPrezzo());
    }
    sortAscending(prices);
    // Rounds down on an odd size, giving the exact middle (5 gives 2); an even size gives the
    // upper middle.
    int middle = static_cast<int>(prices.size()) / 2;
    return prices[middle];
}

int ArchivioMusicale::metodo4() {
    if (noAlbums(content)) {
        return -1;
    }
    return reachableCount(content, content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (noAlbums(content)) {
        return -1;
    }
    int largest = -1;
    for (const Album& item : content) {
        // Each title is searched from scratch, so results do not depend on the order of the
        // albums.
        int size = reachableCount(content, item.getTitolo());
        if (size > largest) {
            largest = size;
        }
    }
    return largest;
}
