/*
 * Builds each album answer from small `std::function` helpers that capture the object or local
 * state. The author query chains a leader search into a price sum, and the price query gathers
 * values and then selects one by rank. Link reach is counted with a hash set of links and a stack
 * of titles, with fresh ones for every start. An empty list gives -1, and that test must come
 * before helpers that read the first album.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <stack>
#include <string>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    std::function<bool()> noAlbums = [this] { return content.empty(); };
    if (noAlbums()) return -1;

    std::function<int(const std::string&)> tallyOf = [this](const std::string& artist) {
        int c = 0;
        for (const Album& rec : content)
            if (rec.getAutore() == artist) ++c;
        return c;
    };
    std::function<int(const std::string&)> spentOn = [this](const std::string& artist) {
        int s = 0;
        for (const Album& rec : content)
            if (rec.getAutore() == artist) s += rec.getPrezzo();
        return s;
    };
    std::function<std::string()> topArtist = [&] {
        std::string top;
        // Any real count is at least 1, so the first album always replaces this value; the strict
        // comparison then keeps the earlier author on a tie.
        int record = -1;
        for (const Album& rec : content) {
            const int c = tallyOf(rec.getAutore());
            if (record < c) {
                record = c;
                top = rec.getAutore();
            }
        }
        return top;
    };
    return spentOn(topArtist());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::function<std::vector<int>()> gather = [this] {
        std::vector<int> out;
        for (const Album& rec : content) out.push_back(rec.getPrezzo());
        return out;
    };
    std::function<int(std::vector<int>, std::size_t)> select = [](std::vector<int> out, std::size_t at) {
        // Puts in place `at` the value a full sort would put there, without ordering the rest. It
        // works on the parameter's own copy, so the caller's vector keeps its order.
        std::nth_element(out.begin(), out.begin() + static_cast<long>(at), out.end());
        return out[at];
    };
    std::vector<int> amounts = gather();
    return select(amounts, amounts.size() / 2);
}

// The same depth-first walk, driven by a stack instead of the call stack.
static int countFrom(const std::list<Album>& records, const std::string& origin) {
    std::unordered_set<std::string> hit;
    // Captures the set by reference, so links inserted during the current scan are seen at once by
    // later checks.
    std::function<bool(const std::string&)> untouched = [&hit](const std::string& t) { return hit.find(t) == hit.end(); };

    std::stack<std::string> work;
    // The origin is left out of `hit`, so it is counted only when a link returns to it: A->A gives
    // 1 through that link.
    work.push(origin);
    while (!work.empty()) {
        const std::string from = work.top();
        work.pop();
        std::function<bool(const Album&)> startsAt = [&from](const Album& rec) { return rec.getTitolo() == from; };
        for (const Album& rec : records)
            if (startsAt(rec) && untouched(rec.getCollegamentoA())) {
                // Marking before pushing means each link enters the stack at most once, which
                // bounds the walk by the number of distinct links.
                hit.insert(rec.getCollegamentoA());
                work.push(rec.getCollegamentoA());
            }
    }
    return static_cast<int>(hit.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    int peak = -1;
    std::function<void(int)> raise = [&peak](int v) { peak = std::max(peak, v); };
    for (const Album& rec : content) raise(countFrom(content, rec.getTitolo()));
    return peak;
}

int ArchivioMusicale::metodo4() {
    std::function<std::string()> openingTitle = [this] { return content.front().getTitolo(); };
    // The condition is evaluated first, so `front()` is not reached on an empty list, where it
    // would be undefined.
    return content.empty() ? -1 : countFrom(content, openingTitle());
}
