/*
 * Computes four figures from the album list, each giving -1 when the list is empty: the price
 * total of the author with the most albums, the upper median price, the largest count of titles
 * that any album's links lead to, and that count for the first album. Both link queries build a
 * Closure, which numbers the titles and completes a reachability matrix in its constructor, so a
 * later lookup only counts one row. Asserts check the intermediate results on the way.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <sstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// reach[i][j] is true when title j ends a chain of one or more links from title i.
class Closure {
  public:
    explicit Closure(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            // Both ends get their index before reach_ is touched, because node() may enlarge the
            // matrix. A link target needs a row too, even when no album carries that title.
            const size_t from = node(a.getTitolo());
            const size_t to = node(a.getCollegamentoA());
            assert(from < reach_.size() && to < reach_.size());
            reach_[from][to] = true;
        }
        assert(reach_.size() == titles_.size());
        // OR into each row the rows of the titles it already reaches, until no row grows
        bool grew = true;
        int rounds = 0;
        // For A to B to C, round one sees A-B, ORs in row B and sets A-C; round two adds nothing
        // and ends the loop. Cells set during a round may already be used later in it.
        while (grew) {
            ++rounds;
            assert(rounds <= static_cast<int>(reach_.size()) + 1);
            grew = false;
            for (size_t i = 0; i < reach_.size(); ++i)
                for (size_t j = 0; j < reach_.size(); ++j) {
                    if (!reach_[i][j]) continue;
                    for (size_t k = 0; k < reach_.size(); ++k)
                        if (reach_[j][k] && !reach_[i][k]) {
                            reach_[i][k] = true;
                            grew = true;
                        }
                }
        }
    }

    // The start title is counted only when some chain leads back to it; an unknown title gives 0.
    int reachableFrom(const std::string& title) const {
        if (titles_.find(title) == titles_.end()) return 0;
        const std::vector<bool>& row = reach_[titles_.at(title)];
        const int n = static_cast<int>(std::count(row.begin(), row.end(), true));
        assert(n >= 0 && n <= static_cast<int>(row.size()));
        return n;
    }

  private:
    size_t node(const std::string& title) {
        const auto found = titles_.find(title);
        if (found != titles_.end()) return found->second;
        // The new index is the old row count. Old rows gain a column before the new row is added,
        // which keeps the matrix square.
        const size_t fresh = reach_.size();
        titles_.emplace(title, fresh);
        for (auto& row : reach_) row.push_back(false);
        reach_.emplace_back(fresh + 1, false);
        return fresh;
    }

    std::map<std::string, size_t> titles_;
    std::vector<std::vector<bool>> reach_;
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // author -> (number of albums, position of the first one)
    std::map<std::string, std::pair<int, int>> stats;
    int position = 0;
    for (const Album& a : content) {
        // emplace leaves an existing entry alone, so the stored position stays that of the
        // author's first album while the count rises.
        auto inserted = stats.emplace(a.getAutore(), std::make_pair(0, position));
        ++inserted.first->second.first;
        ++position;
    }
    std::ostringstream log;
    log << "authors: " << stats.size() << "\n";
    auto best = stats.begin();
    for (auto it = stats.begin(); it != stats.end(); ++it) {
        const auto& s = it->second;
        const auto& b = best->second;
        log << it->first << " " << s.first << " " << s.second << "\n";
        // The map runs in author order, not list order, so a tie has to be settled by the smaller
        // first position.
        if (s.first > b.first || (s.first == b.first && s.second < b.second)) best = it;
    }
    assert(best != stats.end());
    int sum = 0;
    for (const Album& a : content)
        if (a.getAutore() == best->first) sum += a.getPrezzo();
    log << "leader " << best->first << " total " << sum << "\n";
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const Album& a : content) prices.push_back(a.getPrezzo());
    const auto middle = prices.begin() + prices.size() / 2;
    // Only the middle element has to land where a full sort would put it. With 10, 20, 30, 40 that
    // is index 2, giving 30.
    std::nth_element(prices.begin(), middle, prices.end());
    // cross-check: nothing before the middle is larger, nothing after it smaller
    for (auto it = prices.begin(); it != middle; ++it) assert(*it <= *middle);
    for (auto it = middle; it != prices.end(); ++it) assert(*it >= *middle);
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Closure closure(content);
    int best = -1;
    for (const Album& a : content) best = std::max(best, closure.reachableFrom(a.getTitolo()));
    if (best < 0) best = 0;
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::string first = content.front().getTitolo();
    const int reached = Closure(content).reachableFrom(first);
    // The first album contributes a link of its own, so its row holds at least one set cell.
    assert(reached >= 1);
    return reached;
}
