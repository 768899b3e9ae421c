/*
 * Answers the four album queries with maps and sets where they save repeated work, and -1 for an
 * empty list. Author totals are gathered in one pass over a map. The link query over all albums
 * keeps finished reachable sets in a memo owned by metodo3, while metodo4 needs a single start and
 * walks with plain vectors.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, std::pair<int, int>> byAuthor;  // count, sum
    for (const Album& a : content) {
        // A new author starts from a zero count and a zero sum, because operator[]
        // value-initializes the pair.
        byAuthor[a.getAutore()].first++;
        byAuthor[a.getAutore()].second += a.getPrezzo();
    }
    int most = 0;
    for (const auto& e : byAuthor) most = std::max(most, e.second.first);
    // the earliest album whose author has that many
    for (const Album& a : content)
        if (byAuthor[a.getAutore()].first == most) return byAuthor[a.getAutore()].second;
    return -1;
}

/* the prices in a vector, sorted by insertion, and the one in the middle */
static int middlePrice(const std::list<Album>& records) {
    std::vector<int> v;
    for (const Album& record : records) v.push_back(record.getPrezzo());
    for (size_t k = 1; k < v.size(); k++) {
        int moving = v[k];
        size_t hole = k;
        // Larger prices move up one place until the hole fits the moving one; the strict
        // comparison stops at equals.
        for (; hole > 0 && v[hole - 1] > moving; hole--) v[hole] = v[hole - 1];
        v[hole] = moving;
    }
    return v[v.size() / 2];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    return middlePrice(content);
}

// every title's reachable set, each computed once and kept for the next starts
static const std::set<std::string>& reachOf(const std::list<Album>& albums, const std::string& t,
                                            std::map<std::string, std::set<std::string>>& memo) {
    auto known = memo.find(t);
    // The reference points into memo and stays valid as more titles are added, since inserting
    // into a std::map does not move its elements.
    if (known != memo.end()) return known->second;
    std::set<std::string> result;
    std::vector<std::string> stack{t};
    while (!stack.empty()) {
        std::string u = stack.back();
        stack.pop_back();
        for (const Album& a : albums)
            if (a.getTitolo() == u && result.insert(a.getCollegamentoA()).second) stack.push_back(a.getCollegamentoA());
    }
    return memo[t] = result;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::map<std::string, std::set<std::string>> memo;
    size_t biggest = 0;
    for (const Album& a : content) biggest = std::max(biggest, reachOf(content, a.getTitolo(), memo).size());
    return biggest;
}

/* walk from the first album's title; "got" collects every title met, "open" those still to expand */
static int titlesFrom(const std::list<Album>& records, const std::string& origin) {
    std::vector<std::string> got, open;
    open.push_back(origin);
    while (!open.empty()) {
        std::string name = open.back();
        open.pop_back();
        for (const Album& record : records) {
            if (record.getTitolo() != name) continue;
            std::string next = record.getCollegamentoA();
            bool present = false;
            for (const std::string& g : got)
                if (g == next) {
                    present = true;
                    break;
                }
            if (present) continue;
            got.push_back(next);
            // A link that matches no album title is still counted; when popped it simply finds
            // nothing to expand.
            open.push_back(next);
        }
    }
    return got.size();
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return titlesFrom(content, content.front().getTitolo());
}
