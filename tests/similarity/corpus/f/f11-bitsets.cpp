/*
 * Answers four queries over the album list in content, each giving -1 when it is empty. The price
 * queries gather maps keyed by author or price. The link queries build a Closure from the whole
 * list and read bit counts from its rows; nothing is kept between calls.
 */
#include "ArchivioMusicale.h"

#include <bitset>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

using namespace std;

namespace {

const size_t MAX_TITLES = 1024;
using Row = bitset<MAX_TITLES>;

// Numbers the titles, builds one bitset of direct links per title and closes
// it under "a link of a link" until nothing changes.
struct Closure {
    // id and reach grow together, so a title's number is also the index of its row.
    unordered_map<string, size_t> id;
    vector<Row> reach;

    size_t number(const string& s) {
        auto it = id.find(s);
        if (it != id.end()) return it->second;
        size_t k = id.size();
        id.emplace(s, k);
        reach.emplace_back();
        return k;
    }

    explicit Closure(const list<Album>& albums) {
        for (const Album& a : albums) {
            // Both numbers are taken before reach is indexed, because number() may add a row and
            // move the vector's storage. set() throws std::out_of_range when to is MAX_TITLES or
            // more.
            size_t from = number(a.getTitolo());
            size_t to = number(a.getCollegamentoA());
            reach[from].set(to);
        }
        bool changed = true;
        while (changed) {
            changed = false;
            for (size_t i = 0; i < reach.size(); ++i) {
                // With links A to B and B to C, row A starts as {B} and gains C from row B, so
                // size(A) is 2; A itself counts only if some path returns to it.
                Row grown = reach[i];
                for (size_t j = 0; j < reach.size(); ++j)
                    if (reach[i].test(j)) grown |= reach[j];
                if (grown != reach[i]) {
                    reach[i] = grown;
                    changed = true;
                }
            }
        }
    }

    int size(const string& title) const { return reach[id.at(title)].count(); }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    map<string, int> n, total;
    for (const Album& a : content) {
        n[a.getAutore()]++;
        total[a.getAutore()] += a.getPrezzo();
    }
    string top = content.front().getAutore();
    // Strictly greater, so on equal counts the author of the earliest album keeps the lead.
    for (const Album& a : content)
        if (n[a.getAutore()] > n[top]) top = a.getAutore();
    return total[top];
}

// counting by price: the prices are whole numbers, so a histogram sorts them
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    map<int, int> histogram;
    for (const Album& a : content) histogram[a.getPrezzo()]++;
    int position = content.size() / 2;
    for (const auto& bucket : histogram) {
        if (position < bucket.second) return bucket.first;
        position -= bucket.second;
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Closure c(content);
    int best = 0;
    for (const Album& a : content) best = max(best, c.size(a.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return Closure(content).size(content.front().getTitolo());
}
