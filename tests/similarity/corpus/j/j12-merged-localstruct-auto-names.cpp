/*
 * Answers the four queries through one function, summarise, which gathers author totals, the
 * middle price and the distinct titles into a Summary. Given a start title, it also follows links
 * breadth-first and records how many titles were reached. The public methods pick the field they
 * need and turn the none flag into -1. The largest-reach query first collects the titles, then
 * calls summarise again for each one.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One pass over the shelf for every number the queries ask; with a start
// title given it also walks the links from it.
struct Summary {
    bool none = true;
    int topSum = 0;
    int midPrice = 0;
    std::string opening;
    std::vector<std::string> titles;
    // Stays 0 unless a start title was passed, so it is meaningful only after a call with
    // walkStart.
    int walked = 0;
};

Summary summarise(const std::list<Album>& shelf, const std::string* walkStart) {
    struct Singer {
        std::string who;
        int records = 0;
        int cash = 0;
    };
    Summary s;
    std::vector<Singer> singers;
    std::map<std::string, std::size_t> slot;
    std::vector<int> costs;
    std::set<std::string> known;
    for (const auto& rec : shelf) {
        if (s.none) {
            s.none = false;
            s.opening = rec.getTitolo();
        }
        const auto who = rec.getAutore();
        if (slot.find(who) == slot.end()) {
            // Stores an index rather than a pointer, because singers may move its elements when it
            // grows.
            slot[who] = singers.size();
            singers.push_back(Singer{who});
        }
        auto& row = singers[slot[who]];
        row.records++;
        row.cash += rec.getPrezzo();
        costs.push_back(rec.getPrezzo());
        if (known.insert(rec.getTitolo()).second) s.titles.push_back(rec.getTitolo());
    }
    if (s.none) return s;
    // The pointer is taken only after singers has stopped growing. Rows stand in order of first
    // appearance, so the strict comparison below gives ties to the earlier author.
    const Singer* top = &singers.front();
    for (const auto& row : singers)
        if (row.records > top->records) top = &row;
    s.topSum = top->cash;
    const auto mid = costs.size() / 2;
    // Sorts just the mid + 1 smallest prices to the front: with five prices mid is 2, so three are
    // placed and the last of them is the middle one.
    std::partial_sort(costs.begin(), costs.begin() + static_cast<long>(mid) + 1, costs.end());
    s.midPrice = costs[mid];
    if (walkStart != nullptr) {
        std::set<std::string> landed;
        std::deque<std::string> queue{*walkStart};
        while (!queue.empty()) {
            const auto here = queue.front();
            queue.pop_front();
            for (const auto& rec : shelf)
                if (rec.getTitolo() == here && landed.insert(rec.getCollegamentoA()).second)
                    queue.push_back(rec.getCollegamentoA());
        }
        s.walked = static_cast<int>(landed.size());
    }
    return s;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    const auto s = summarise(content, nullptr);
    return s.none ? -1 : s.topSum;
}

int ArchivioMusicale::metodo2() {
    const auto s = summarise(content, nullptr);
    return s.none ? -1 : s.midPrice;
}

int ArchivioMusicale::metodo3() {
    const auto s = summarise(content, nullptr);
    if (s.none) return -1;
    int most = 0;
    // t refers into s.titles, which outlives the call, so passing its address is valid.
    for (const auto& t : s.titles) most = std::max(most, summarise(content, &t).walked);
    return most;
}

int ArchivioMusicale::metodo4() {
    const auto s = summarise(content, nullptr);
    return s.none ? -1 : summarise(content, &s.opening).walked;
}
