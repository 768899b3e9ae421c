/*
 * Encodes links and prices as strings in sorted sets and lets string order do the searching.
 * edgeSet stores each link as title, delimiter, target, and termsReached finds a title's links as
 * one run of keys with a common prefix. metodo2 sorts prices by the same trick, using fixed-width
 * digits. An empty archive gives -1 from each query.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

// Marks where the first part of a key ends, so the keys rely on titles not containing this
// character.
static const char DELIM = '\x1f';

static auto edgeSet(const std::list<Album>& lib) {
    auto edges = std::set<std::string>{};
    for (auto it = lib.begin(); it != lib.end(); ++it) edges.insert(it->getTitolo() + DELIM + it->getCollegamentoA());
    return edges;
}

static int termsReached(const std::set<std::string>& edges, const std::string& term) {
    auto found = std::set<std::string>{};
    auto pile = std::vector<std::string>{term};
    while (!(pile.size() == 0)) {
        auto last = pile[pile.size() - 1];
        pile.pop_back();
        // The delimiter belongs to the prefix: without it, a search for "Ab" would also match the
        // keys of "Abc".
        auto head = last + DELIM;
        // Keys with the same prefix are adjacent in the set, so the scan starts at the first
        // candidate and stops at the first mismatch.
        for (auto e = edges.lower_bound(head); e != edges.end(); ++e) {
            if (e->find(head) == 0) {
                auto rest = e->substr(head.size());
                if (found.find(rest) != found.end()) continue;
                found.insert(rest);
                pile.push_back(rest);
            } else {
                break;
            }
        }
    }
    return (int)found.size();
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) return -1;
    auto authorsDone = std::set<std::string>{};
    auto star = std::string{};
    auto starN = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto name = it->getAutore();
        if (authorsDone.find(name) == authorsDone.end()) {
            authorsDone.insert(name);
            auto k = 0;
            for (auto jt = content.begin(); jt != content.end(); ++jt)
                if (jt->getAutore().compare(name) == 0) k++;
            if (!(k <= starN)) {
                starN = k;
                star = name;
            }
        }
    }
    auto amount = 0;
    for (auto it = content.begin(); it != content.end(); ++it)
        if (it->getAutore().compare(star) == 0) amount += it->getPrezzo();
    return amount;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) return -1;
    auto sortedKeys = std::set<std::string>{};
    auto idx = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        // The offset makes a 32-bit price positive, and padding to 12 digits makes text order
        // equal numeric order: -5 becomes 002999999995 and 5 becomes 003000000005.
        auto big = (long long)it->getPrezzo() + 3000000000LL;
        auto s = std::to_string(big);
        while (s.size() < 12) s = "0" + s;
        // The running index keeps equal prices as separate keys; without it the set would merge
        // them and shift the middle.
        sortedKeys.insert(s + DELIM + std::to_string(idx++));
    }
    auto p = sortedKeys.begin();
    for (auto i = 0u; i < sortedKeys.size() / 2; i++) ++p;
    auto s = p->substr(0, p->find(DELIM));
    return (int)(std::stoll(s) - 3000000000LL);
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) return -1;
    auto edges = edgeSet(content);
    auto most = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto r = termsReached(edges, it->getTitolo());
        if (r > most) most = r;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) return -1;
    // The temporary set stays alive until termsReached has returned.
    return termsReached(edgeSet(content), content.begin()->getTitolo());
}
