/*
 * Answers the four album questions with a mix of techniques: a sorted deque with binary search for
 * authors, a sorted list copy for the middle price, a recursive walk over title-sorted albums for
 * the best reach, and a queue that rescans the plain list for the reach of the first album. The
 * recursive and the queue version count alike: distinct link targets, with the start title
 * included only if a link returns to it.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

// A search key: the two comparators below read just the title or just the author.
Album stub(const std::string& name, const std::string& by) { return Album(name, by, 0, CD, ""); }

const auto nameOrder = [](const Album& x, const Album& y) { return x.getTitolo() < y.getTitolo(); };
const auto artistOrder = [](const Album& x, const Album& y) { return x.getAutore() < y.getAutore(); };

// recursive: `hits` stays in order, so lower_bound says where a new title goes
void expand(const std::deque<Album>& ordered, const std::string& name, std::vector<std::string>& hits) {
    const auto span = std::equal_range(ordered.begin(), ordered.end(), stub(name, ""), nameOrder);
    for (auto p = span.first; p != span.second; ++p) {
        const std::string to = p->getCollegamentoA();
        const auto slot = std::lower_bound(hits.begin(), hits.end(), to);
        if (slot == hits.end() || *slot != to) {
            // The title is recorded before the recursion, so a cycle finds it already present and
            // stops. `slot` is invalid from here on, while `span` stays usable because `ordered`
            // never changes.
            hits.insert(slot, to);
            expand(ordered, to, hits);
        }
    }
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::deque<Album> grouped(content.begin(), content.end());
    std::sort(grouped.begin(), grouped.end(), artistOrder);

    // Holds `grouped` by reference and relies on it being sorted by artistOrder already.
    auto sameArtist = [&grouped](const std::string& by) {
        return std::equal_range(grouped.begin(), grouped.end(), stub("", by), artistOrder);
    };
    std::string lead;
    long most = 0;
    for (auto p = content.begin(); p != content.end(); ++p) {
        const auto span = sameArtist(p->getAutore());
        // An equal count is skipped too, so the author met first in the list keeps the lead.
        if (span.second - span.first <= most) continue;
        most = span.second - span.first;
        lead = p->getAutore();
    }
    int total = 0;
    const auto span = sameArtist(lead);
    for (auto p = span.first; p != span.second; ++p) total += p->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sorts a copy, so the order of content, which decides ties in metodo1 and the start in
    // metodo4, stays as it is.
    std::list<Album> copy = content;
    copy.sort([](const Album& x, const Album& y) {
        return x.getPrezzo() < y.getPrezzo() || (x.getPrezzo() == y.getPrezzo() && x.getTipo() < y.getTipo());
    });
    auto at = copy.begin();
    // List iterators cannot jump, so this steps half the size: 2 steps for 4 or 5 albums, landing
    // on the third.
    for (std::size_t steps = copy.size() >> 1; steps > 0; --steps) ++at;
    return at->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::deque<Album> ordered(content.begin(), content.end());
    std::sort(ordered.begin(), ordered.end(), nameOrder);
    int most = -1;
    auto p = ordered.begin();
    while (p != ordered.end()) {
        // New for each start title, otherwise earlier walks would hide targets from this one.
        std::vector<std::string> hits;
        expand(ordered, p->getTitolo(), hits);
        most = std::max(most, static_cast<int>(hits.size()));
        p = std::upper_bound(p, ordered.end(), *p, nameOrder);
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::string origin = content.front().getTitolo();
    std::set<std::string> gathered;
    std::queue<std::string> inbox;
    inbox.push(origin);
    while (!inbox.empty()) {
        const std::string here = inbox.front();
        inbox.pop();
        for (const auto& album : content) {
            // The title test comes first, so && records a link only when it leaves `here`;
            // `.second` is true just the first time a target is inserted.
            if (const auto to = album.getCollegamentoA(); album.getTitolo() == here && gathered.insert(to).second)
                inbox.push(to);
        }
    }
    return static_cast<int>(gathered.size());
}
