/*
 * Numbers the titles and links once, then answers the reach queries by recursive descent over
 * successor lists. Each count must go through countFrom, which opens a new round before dive
 * starts, so that `visit` separates this walk from earlier ones. The author query keeps its scan
 * state in a local struct, and the middle price comes from a sorted temporary array. Each query
 * checks for an empty `content` first and returns -1.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// Every title and link gets a number; succ[t] are the numbers t links to.
struct Links {
    std::map<std::string, int> number;
    // succ and visit are indexed by the values in `number` and gain one entry for each new text.
    std::vector<std::vector<int>> succ;
    std::vector<int> visit;  // visit[v] == round: v already counted this round
    int round = 0;

    int numberOf(const std::string& text) {
        auto hit = number.find(text);
        if (hit != number.end())
            return hit->second;
        auto next = static_cast<int>(succ.size());
        number[text] = next;
        succ.emplace_back();
        visit.push_back(0);
        return next;
    }

    explicit Links(const std::list<Album>& records) {
        for (const auto& r : records) {
            auto from = numberOf(r.getTitolo());
            auto to = numberOf(r.getCollegamentoA());
            succ[from].push_back(to);
        }
    }

    // Returns how many nodes this call and those below it newly marked, so no node is counted
    // twice. The depth can reach the length of the longest chain followed.
    int dive(int u) {
        auto found = 0;
        for (auto v : succ[u])
            if (visit[v] != round) {
                // Marked before the recursion, which is what stops cycles. For A to B and B to A
                // from A: B adds 1, its own dive adds 1 for A, and the second visit to A finds B
                // marked, giving 2.
                visit[v] = round;
                found += 1 + dive(v);
            }
        return found;
    }

    int countFrom(int origin) {
        ++round;
        return dive(origin);
    }
};

int ascending(const void* l, const void* r) {
    auto a = *static_cast<const int*>(l);
    auto b = *static_cast<const int*>(r);
    return (a > b) - (a < b);
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    struct ArtistScan {
        // Must stay declared before `used`: members are initialised in declaration order, and
        // `used` takes its size from recs.
        std::vector<Album> recs;
        std::vector<char> used;
        int topHits = 0;
        int topMoney = 0;

        explicit ArtistScan(const std::list<Album>& from)
            : recs(from.begin(), from.end()), used(recs.size(), 0) {}

        // Expects album i to be unused. Claims all albums of its author, adding up count and price
        // in one pass.
        void scanFrom(std::size_t i) {
            auto hits = 0, money = 0;
            for (auto j = i; j < recs.size(); ++j)
                if (!used[j] && recs[j].getAutore() == recs[i].getAutore()) {
                    used[j] = 1;
                    ++hits;
                    money += recs[j].getPrezzo();
                }
            // Callers go through i in ascending order, so on equal hits the author listed first
            // keeps the lead.
            if (hits > topHits) {
                topHits = hits;
                topMoney = money;
            }
        }
    };

    ArtistScan scan(content);
    for (auto i = std::size_t{0}; i < scan.recs.size(); ++i)
        if (!scan.used[i])
            scan.scanFrom(i);
    return scan.topMoney;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    auto count = static_cast<int>(content.size());
    auto* costs = new int[count];
    auto pos = 0;
    for (const auto& r : content)
        costs[pos++] = r.getPrezzo();
    std::qsort(costs, count, sizeof(int), ascending);
    // Copied out before the array is freed. With four prices it is the third smallest.
    auto mid = costs[count / 2];
    delete[] costs;
    return mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    Links links(content);
    // Every title already has a number, so numberOf only looks up from here on and `done` keeps
    // the right size.
    std::vector<char> done(links.succ.size(), 0);
    auto most = -1;
    for (const auto& r : content) {
        auto s = links.numberOf(r.getTitolo());
        // A title shared by several albums has one number, and one walk covers them all.
        if (done[s])
            continue;
        done[s] = 1;
        auto c = links.countFrom(s);
        if (c > most)
            most = c;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    Links links(content);
    // The front title was registered while building, so this starts from an existing node.
    return links.countFrom(links.numberOf(content.front().getTitolo()));
}
