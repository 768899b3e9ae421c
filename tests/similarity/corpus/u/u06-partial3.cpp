/*
 * Answers the album queries by different routes: repeated counting for the leading author, a
 * partial sort for the middle price, a breadth-first search over numbered titles for the widest
 * reach, and repeated passes over a set of titles for the reach of the first album. An empty list
 * yields -1 throughout.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> who;
    std::vector<int> cost;
    for (const Album& x : content) {
        who.push_back(x.getAutore());
        cost.push_back(x.getPrezzo());
    }
    std::size_t lead = 0;
    std::ptrdiff_t leadCount = 0;
    for (std::size_t i = 0; i < who.size(); ++i) {
        std::ptrdiff_t c = std::count(who.begin(), who.end(), who[i]);
        // The strict comparison keeps the earliest author on a tie; later albums of the same
        // author give an equal count and change nothing.
        if (c > leadCount) {
            leadCount = c;
            lead = i;
        }
    }
    int sum = 0;
    for (std::size_t i = 0; i < who.size(); ++i)
        if (who[i] == who[lead]) sum += cost[i];
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> v;
    for (const Album& x : content) v.push_back(x.getPrezzo());
    // Only the first n/2+1 places need sorting, since the last of them is the answer: 40, 10, 30,
    // 20 starts 10, 20, 30 and returns 30.
    std::partial_sort(v.begin(), v.begin() + static_cast<long>(v.size() / 2 + 1), v.end());
    return v[v.size() / 2];
}

namespace {
struct Net {
    std::unordered_map<std::string, int> slot;
    std::vector<std::vector<int>> out;
    std::vector<int> origin;

    int slotOf(const std::string& name) {
        auto hit = slot.find(name);
        if (hit == slot.end()) {
            int made = static_cast<int>(out.size());
            slot.emplace(name, made);
            out.emplace_back();
            return made;
        }
        return hit->second;
    }

    explicit Net(const std::list<Album>& all) {
        for (const auto& x : all) {
            int a = slotOf(x.getTitolo());
            int b = slotOf(x.getCollegamentoA());
            origin.push_back(a);
            out[a].push_back(b);
        }
    }

    int fanOut(int s) const {
        std::queue<int> line;
        std::vector<char> got(out.size(), 0);
        int total = 0;
        // The pop sits in the loop step, so the node being expanded stays at the front while its
        // neighbours are added behind it.
        for (line.push(s); !line.empty(); line.pop()) {
            for (int nb : out[line.front()]) {
                if (got[nb]) continue;
                got[nb] = 1;
                total++;
                line.push(nb);
            }
        }
        return total;
    }
};
}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Net net(content);
    int widest = -1;
    for (auto o : net.origin) widest = std::max(widest, net.fanOut(o));
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // grow the set until a full pass adds nothing
    std::set<std::string> reached;
    const std::string start = content.front().getTitolo();
    bool grew = true;
    while (grew) {
        grew = false;
        for (const Album& x : content) {
            // The start is matched by title rather than put in the set, so it counts only if
            // linked to. With A->B, C->D, B->C the first pass adds B and C, the second D, the
            // third nothing: result 3.
            bool from = x.getTitolo() == start || reached.count(x.getTitolo()) > 0;
            if (from && reached.insert(x.getCollegamentoA()).second) grew = true;
        }
    }
    return static_cast<int>(reached.size());
}
