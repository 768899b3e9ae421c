/*
 * Answers the queries with standard containers and algorithms, apart from a hand-written sort for
 * the median. successorsOf turns the albums into a multimap from title to linked title, and
 * breadthCount walks it with a queue and a set of reached titles. metodo3 builds the map once and
 * shares it across all starts, while metodo4 needs it for the first title alone. Empty content
 * gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Author query: count with count_if, then add up with a second pass.
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string leadingAuthor = content.front().getAutore();
    long leadingCount = 0;
    for (const Album& album : content) {
        const std::string author = album.getAutore();
        const long count = std::count_if(content.begin(), content.end(),
                                         [&author](const Album& other) { return other.getAutore() == author; });
        // leadingCount starts at 0 and an album counts itself, so the first one takes the lead; a
        // later author needs a strictly higher count, which leaves ties with the earliest.
        if (count > leadingCount) {
            leadingCount = count;
            leadingAuthor = author;
        }
    }
    int sum = 0;
    for (const Album& album : content)
        if (album.getAutore() == leadingAuthor) sum += album.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    const int LIMIT = 512;
    int v[LIMIT];
    int n = 0;
    if (content.size() == 0) return -1;
    // Only the first LIMIT prices enter the array, and the median is then taken over those.
    for (std::list<Album>::iterator q = content.begin(); q != content.end() && n < LIMIT; ++q) v[n++] = q->getPrezzo();
    int a, b, hold, slot;
    a = 1;
    while (a < n) {
        hold = v[a];
        slot = a;
        b = a - 1;
        while (b >= 0 && v[b] > hold) {
            v[b + 1] = v[b];
            slot = b;
            b--;
        }
        v[slot] = hold;
        a++;
    }
    return v[n / 2];
}

namespace {

using Successors = std::unordered_multimap<std::string, std::string>;

Successors successorsOf(const std::list<Album>& albums) {
    Successors s;
    for (const Album& album : albums) s.emplace(album.getTitolo(), album.getCollegamentoA());
    return s;
}

int breadthCount(const Successors& successors, const std::string& beginning) {
    std::unordered_set<std::string> reached;
    std::queue<std::string> waiting;
    waiting.push(beginning);
    while (!waiting.empty()) {
        // The iterators point into successors, not into the queue, so popping the front right
        // after does not disturb them.
        const auto range = successors.equal_range(waiting.front());
        waiting.pop();
        for (auto link = range.first; link != range.second; ++link)
            if (reached.insert(link->second).second) waiting.push(link->second);
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Successors successors = successorsOf(content);
    int best = 0;
    for (const Album& album : content) best = std::max(best, breadthCount(successors, album.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return breadthCount(successorsOf(content), content.front().getTitolo());
}
