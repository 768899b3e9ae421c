/*
 * Computes -1 for an empty archive and otherwise an author's price total, a middle price, or how
 * many titles can be reached through links. Reachability comes from a Closure, whose constructor
 * does the whole job: it numbers titles, records direct links, then merges rows to a fixed point.
 * Its size() is just a lookup afterwards and needs a title that was in the list.
 */
#include "ArchivioMusicale.h"

#include <bitset>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

using namespace std;

namespace {

const size_t MAX_TITLES = 1024;
using Row = bitset<MAX_TITLES>;

// titles get numbers; each number has the set of titles it reaches, grown
// until a whole round changes nothing
struct Closure {
    unordered_map<string, size_t> id;
    vector<Row> reach;

    explicit Closure(const list<Album>& albums) {
        function<size_t(const string&)> number = [this](const string& s) {
            auto it = id.find(s);
            if (it != id.end()) return it->second;
            // The next free number is read before either container grows; both then gain one
            // entry, so number k keeps matching row k.
            size_t k = id.size();
            reach.emplace_back();
            id.emplace(s, k);
            return k;
        };
        for (const Album& a : albums) {
            size_t from = number(a.getTitolo());
            size_t to = number(a.getCollegamentoA());
            reach[from].set(to);
        }
        bool changed = true;
        while (changed) {
            changed = false;
            for (size_t i = 0; i < reach.size(); ++i) {
                // Rows only gain bits and have a fixed width, so the rounds must end, even when
                // links form a cycle.
                Row grown = reach[i];
                for (size_t j = 0; j < reach.size(); ++j)
                    if (reach[i].test(j)) grown |= reach[j];
                if (grown != reach[i]) {
                    changed = true;
                    reach[i] = grown;
                }
            }
        }
    }

    int size(const string& title) const { return reach[id.at(title)].count(); }
};

}  // namespace

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return Closure(content).size(content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Closure c(content);
    int best = 0;
    // The lookup by title succeeds here because the constructor numbered the same albums.
    for (const Album& a : content) best = max(best, c.size(a.getTitolo()));
    return best;
}

// histogram of prices: walk the buckets in ascending order until position n/2 falls inside one
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    map<int, int> histogram;
    for (const Album& a : content) histogram[a.getPrezzo()]++;
    int position = content.size() / 2;
    // Prices 5, 5, 7, 9 start at position 2; bucket 5 takes two, leaving 0, which falls in bucket
    // 7.
    for (const auto& bucket : histogram) {
        if (position < bucket.second) return bucket.first;
        position -= bucket.second;
    }
    return -1;
}

// authors compared against the first one, replaced only by a strictly larger count
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    map<string, int> n, total;
    for (const Album& a : content) {
        total[a.getAutore()] += a.getPrezzo();
        n[a.getAutore()]++;
    }
    string top = content.front().getAutore();
    for (const Album& a : content)
        if (n[a.getAutore()] > n[top]) top = a.getAutore();
    return total[top];
}
