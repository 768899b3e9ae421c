/*
 * Solves the four queries by recursion: counting, price totals and the leader search step along
 * list iterators, selection goes down one side of a partition, and link following descends from
 * title to title. metodo1 hands the leader's name to priceOf, and metodo2 selects from a copied
 * price vector, which gets reordered. Each metodo returns -1 for an empty archive before a helper
 * runs, and select relies on that because it reads v[hi].
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

typedef std::list<Album>::const_iterator Pos;

static int howMany(Pos from, Pos to, const std::string& author) {
    if (from == to) return 0;
    int own = from->getAutore() == author ? 1 : 0;
    return own + howMany(std::next(from), to, author);
}

static int priceOf(Pos from, Pos to, const std::string& author) {
    if (from == to) return 0;
    int own = from->getAutore() == author ? from->getPrezzo() : 0;
    return own + priceOf(std::next(from), to, author);
}

// Walks on keeping the leader; only a strictly larger count replaces it.
static std::string frontRunner(Pos from, Pos begin, Pos end, const std::string& champ, int score) {
    if (from == end) return champ;
    int c = howMany(begin, end, from->getAutore());
    if (c > score) return frontRunner(std::next(from), begin, end, from->getAutore(), c);
    return frontRunner(std::next(from), begin, end, champ, score);
}

// Needs lo <= k <= hi. Prices 5, 1, 4, 2 with k = 2: pivot 2 lands at index 1, so the search goes
// on in 2 to 3; pivot 5 lands at index 3, which leaves 2 to 2 and the answer 4.
static int select(std::vector<int>& v, int lo, int hi, int k) {
    if (lo == hi) return v[lo];
    int pivot = v[hi];
    int store = lo;
    for (int i = lo; i < hi; i++) {
        if (v[i] < pivot) std::swap(v[i], v[store++]);
    }
    std::swap(v[store], v[hi]);
    if (k == store) return v[store];
    if (k < store) return select(v, lo, store - 1, k);
    return select(v, store + 1, hi, k);
}

static void visit(const std::vector<Album>& albums, const std::string& title, std::set<std::string>& met) {
    for (const Album& a : albums) {
        // The title is tested first because met may receive only links of albums that carry it.
        if (a.getTitolo() == title && met.insert(a.getCollegamentoA()).second)
            visit(albums, a.getCollegamentoA(), met);
    }
}

static int depth(const std::vector<Album>& albums, const std::string& title) {
    std::set<std::string> met;
    visit(albums, title, met);
    return met.size();
}

static int widest(const std::vector<Album>& albums, std::size_t i) {
    // -1 lies below any depth here, since a title taken from an album meets at least that album's
    // own link.
    if (i == albums.size()) return -1;
    int mine = depth(albums, albums[i].getTitolo());
    int rest = widest(albums, i + 1);
    return mine > rest ? mine : rest;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string who = frontRunner(content.begin(), content.begin(), content.end(), "", 0);
    return priceOf(content.begin(), content.end(), who);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> v;
    for (const Album& a : content) v.push_back(a.getPrezzo());
    return select(v, 0, v.size() - 1, v.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<Album> albums(content.begin(), content.end());
    return widest(albums, 0);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<Album> albums(content.begin(), content.end());
    return depth(albums, albums.front().getTitolo());
}
