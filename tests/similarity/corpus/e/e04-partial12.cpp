/*
 * Computes four figures from the album list, each -1 when the list is empty. Two come from flat
 * arrays: the price sum of the author with the most albums, and the middle price. The other two
 * build a Reach from the list and count the distinct titles its links lead to, either as the best
 * over all album titles or from the first album alone.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

// Compares rather than subtracts, so values far apart cannot overflow into the wrong sign.
static int intOrder(const void* left, const void* right) {
    const int l = *static_cast<const int*>(left), r = *static_cast<const int*>(right);
    return l < r ? -1 : (l > r ? 1 : 0);
}

int ArchivioMusicale::metodo1() {
    const int total = content.size();
    if (!total) return -1;
    std::vector<std::string> who(total);
    std::vector<int> cost(total);
    int pos = 0;
    for (auto& alb : content) {
        who[pos] = alb.getAutore();
        cost[pos++] = alb.getPrezzo();
    }
    int winner = 0, winnerAlbums = -1;
    for (int x = 0; x < total; x++) {
        int same = 0;
        for (int y = 0; y < total; y++)
            if (who[x].size() == who[y].size() && !strcmp(who[x].c_str(), who[y].c_str())) same++;
        // Strict comparison keeps the earliest author on a tie: A, B, B, A counts 2 each time and
        // winner stays 0.
        if (winnerAlbums < same) { winnerAlbums = same; winner = x; }
    }
    int money = 0;
    for (int x = 0; x < total; x++) if (who[x] == who[winner]) money += cost[x];
    return money;
}

int ArchivioMusicale::metodo2() {
    const int total = content.size();
    if (!total) return -1;
    std::vector<int> cost;
    for (auto& alb : content) cost.push_back(alb.getPrezzo());
    qsort(cost.data(), total, sizeof cost[0], intOrder);
    // For 1, 2, 3, 4 index 2 gives 3, the upper of the two middle values.
    return cost[total / 2];
}

// The links as a map from a title to the titles it points to; every start
// keeps a set of what it got, grown by a worklist.
class Reach {
  public:
    explicit Reach(const std::list<Album>& albums) {
        for (const Album& a : albums) next_[a.getTitolo()].insert(a.getCollegamentoA());
    }
    // The start is expanded but not counted unless a link leads back to it: A to B and B to A
    // gives 2 from A.
    int from(const std::string& title) const {
        std::set<std::string> got;
        std::vector<std::string> work{title};
        while (!work.empty()) {
            std::string t = work.back();
            work.pop_back();
            auto it = next_.find(t);
            // A title that appears only as a link target has no key here and ends its path.
            if (it == next_.end()) continue;
            for (const std::string& n : it->second)
                if (got.insert(n).second) work.push_back(n);
        }
        return got.size();
    }
    int best() const {
        int b = 0;
        for (const auto& kv : next_) b = std::max(b, from(kv.first));
        return b;
    }

  private:
    std::map<std::string, std::set<std::string>> next_;
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return Reach(content).best();
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return Reach(content).from(content.front().getTitolo());
}
