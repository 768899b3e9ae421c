#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

typedef std::list<Album> Albums;
typedef Albums::const_iterator Iter;
typedef std::set<std::string> Seen;
typedef std::vector<int> Prices;

// put the prices in a vector, first album first
static void collectPrices(Iter it, Iter end, Prices& out) {
    if (it == end) return;
    out.push_back(it->getPrezzo());
    collectPrices(std::next(it), end, out);
}

// partition v[i..hi] on the pivot v[hi]; store is where the next small one goes
static int partition(Prices& v, int i, int hi, int store) {
    if (i == hi) {
        std::swap(v[store], v[hi]);
        return store;
    }
    if (v[i] < v[hi]) {
        std::swap(v[i], v[store]);
        return partition(v, i + 1, hi, store + 1);
    }
    return partition(v, i + 1, hi, store);
}

// k-th smallest of v[lo..hi]
static int quickselect(Prices& v, int lo, int hi, int k) {
    if (lo == hi) return v[lo];
    const int p = partition(v, lo, hi, lo);
    if (k < p) return quickselect(v, lo, p - 1, k);
    if (k > p) return quickselect(v, p + 1, hi, k);
    return v[p];
}

// how many albums of `who` there are in [it, end)
static int countBy(Iter it, Iter end, const std::string& who) {
    if (it == end) return 0;
    return (it->getAutore() == who ? 1 : 0) + countBy(std::next(it), end, who);
}

// total price of the albums of `who` in [it, end)
static int sumBy(Iter it, Iter end, const std::string& who) {
    if (it == end) return 0;
    return (it->getAutore() == who ? it->getPrezzo() : 0) + sumBy(std::next(it), end, who);
}

// carry the best author so far along the list
static std::string leader(Iter it, Iter end, Iter all, std::string best, int bestCount) {
    if (it == end) return best;
    const int c = countBy(all, end, it->getAutore());
    if (c > bestCount) return leader(std::next(it), end, all, it->getAutore(), c);
    return leader(std::next(it), end, all, best, bestCount);
}

// every album titled `title` adds its link, and the walk goes on from there
static void follow(Iter it, Iter end, Iter all, const std::string& title, Seen& reached) {
    if (it == end) return;
    if (it->getTitolo() == title) {
        const std::string next = it->getCollegamentoA();
        if (reached.insert(next).second) follow(all, end, all, next, reached);
    }
    follow(std::next(it), end, all, title, reached);
}

static int reach(const Albums& albums, const std::string& title) {
    Seen reached;
    follow(albums.begin(), albums.end(), albums.begin(), title, reached);
    if (reached.size() > albums.size()) return static_cast<int>(albums.size());  // safety
    return static_cast<int>(reached.size());
}

static int bestReach(Iter it, const Albums& albums) {
    if (it == albums.end()) return -1;
    const int rest = bestReach(std::next(it), albums);
    const int here = reach(albums, it->getTitolo());
    return here > rest ? here : rest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reach(content, content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return bestReach(content.begin(), content);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    Prices prices;
    collectPrices(content.begin(), content.end(), prices);
    const int n = static_cast<int>(prices.size());
    if (n <= 0) return -1;
    return quickselect(prices, 0, n - 1, n / 2);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const std::string who = leader(content.begin(), content.end(), content.begin(), "", -1);
    const int total = sumBy(content.begin(), content.end(), who);
    std::string log = "leader " + who + " total " + std::to_string(total);
    return total;
}
