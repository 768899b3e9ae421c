/*
 * Computes four figures from the album list, each -1 when the list is empty. The first two work on
 * authors and prices: what the author with the most albums costs in total, and the middle price.
 * The last two follow links from title to title and count the distinct titles reached, through a
 * helper that caches one count per start title.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> occurrences, spentOn;
    for (auto cd = content.cbegin(); cd != content.cend(); ++cd) {
        spentOn[cd->getAutore()] += cd->getPrezzo();
        ++occurrences[cd->getAutore()];
    }
    std::string champion;
    int peak = 0;
    for (auto cd = content.cbegin(); cd != content.cend(); ++cd) {
        const int times = occurrences[cd->getAutore()];
        // Walking the list again, not the name-ordered map, gives a tie to the author who appears
        // first in the list.
        if (times <= peak) continue;
        peak = times;
        champion = cd->getAutore();
    }
    return spentOn[champion];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> bag;
    for (auto cd = content.cbegin(); cd != content.cend(); ++cd) bag.insert(cd->getPrezzo());
    std::multiset<int>::const_iterator pick = bag.cbegin();
    // Four prices take 2 steps and land on the third smallest, so an even count yields the upper
    // middle one.
    for (int step = static_cast<int>(content.size()) / 2; step > 0; --step) ++pick;
    return *pick;
}

namespace {

// Memo of the reachable sets already computed, per start title.
class ReachMemo {
  public:
    explicit ReachMemo(const std::list<Album>& albums) : albums_(albums) {}

    int size(const std::string& start) {
        if (std::optional<int> known = lookup(start)) return *known;
        std::set<std::string> got;
        explore(start, got);
        memo_[start] = static_cast<int>(got.size());
        return memo_[start];
    }

  private:
    std::optional<int> lookup(const std::string& start) const {
        if (auto it = memo_.find(start); it != memo_.end()) return it->second;
        return std::nullopt;
    }
    void explore(const std::string& at, std::set<std::string>& got) const {
        for (const Album& a : albums_) {
            if (a.getTitolo() != at) continue;
            // Only a fresh insert recurses, which ends the walk on cycles. The start is not
            // inserted beforehand, so it counts only if a link leads back to it. Set elements
            // never move, so the reference passed down stays valid while deeper calls insert.
            if (auto [pos, fresh] = got.insert(a.getCollegamentoA()); fresh) explore(*pos, got);
        }
    }

    // Held by reference: the list must outlive the memo and stay unchanged, or cached sizes go
    // stale.
    const std::list<Album>& albums_;
    std::map<std::string, int> memo_;
};

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    ReachMemo memo(content);
    int top = 0;
    for (const Album& a : content)
        if (const int s = memo.size(a.getTitolo()); s > top) top = s;
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return ReachMemo(content).size(content.front().getTitolo());
}
