/*
 * Answers the four queries by sorting flat copies of the album list, with the steps split into
 * helpers. authorRows puts an author's albums together so metodo1 can summarise them run by run.
 * linkList does the same for titles, and reachedCount walks it with pushLinks, which updates both
 * the set of reached titles and the stack of titles still to expand. An empty list yields -1 in
 * each query.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

typedef std::tuple<std::string, int, int> Row;  // author, index, price

// rows sorted by author, then by index
static std::vector<Row> authorRows(const std::list<Album>& albums) {
    std::vector<Row> rows;
    int index = 0;
    for (const auto& a : albums) rows.emplace_back(a.getAutore(), index++, a.getPrezzo());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Row> rows = authorRows(content);
    struct Summary {
        std::vector<std::tuple<int, int, int>> list;  // -count, first index, sum
        // Takes the half-open range from..to, which must not be empty because r[from] supplies the
        // first index.
        void add(const std::vector<Row>& r, std::size_t from, std::size_t to) {
            int sum = 0;
            for (std::size_t k = from; k < to; ++k) sum += std::get<2>(r[k]);
            // The negated count lets an ascending sort put the largest group first. Authors X, X,
            // Y with prices 4, 6, 9 become (-2, 0, 10) and (-1, 2, 9), so 10 is returned.
            list.emplace_back(-static_cast<int>(to - from), std::get<1>(r[from]), sum);
        }
    } summary;
    std::size_t from = 0;
    while (from < rows.size()) {
        std::size_t to = from;
        while (to < rows.size() && std::get<0>(rows[to]) == std::get<0>(rows[from])) ++to;
        summary.add(rows, from, to);
        from = to;
    }
    // most albums first, then earliest first album
    std::sort(summary.list.begin(), summary.list.end());
    return std::get<2>(summary.list.front());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<std::pair<int, int>> keyed;
    // The type only orders equal prices, so it can't change the price returned.
    for (const auto& a : content) keyed.emplace_back(a.getPrezzo(), static_cast<int>(a.getTipo()));
    std::sort(keyed.begin(), keyed.end());
    return keyed[keyed.size() / 2].first;
}

typedef std::vector<std::pair<std::string, std::string>> LinkList;

static LinkList linkList(const std::list<Album>& albums) {
    LinkList l;
    for (const auto& a : albums) l.emplace_back(a.getTitolo(), a.getCollegamentoA());
    std::sort(l.begin(), l.end());
    return l;
}

// pushes the links of one title that were not reached yet
static void pushLinks(const LinkList& l, const std::string& t, std::set<std::string>& reached,
                      std::vector<std::string>& todo) {
    // No string sorts before an empty one, so this finds the first link of t, provided the list is
    // sorted.
    auto first = std::lower_bound(l.begin(), l.end(), std::make_pair(t, std::string()));
    for (auto p = first; p != l.end() && p->first == t; ++p) {
        bool added;
        std::tie(std::ignore, added) = reached.insert(p->second);
        if (added) todo.push_back(p->second);
    }
}

static int reachedCount(const LinkList& l, const std::string& start) {
    std::set<std::string> reached;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        std::string t = todo.back();
        todo.pop_back();
        pushLinks(l, t, reached, todo);
    }
    return static_cast<int>(reached.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkList l = linkList(content);
    int most = -1;
    bool first = true;
    std::string previous;
    // one walk per distinct title (the list is sorted)
    for (const auto& link : l) {
        // The flag is needed because previous starts out empty, which a real title could equal.
        if (!first && link.first == previous) continue;
        first = false;
        previous = link.first;
        most = std::max(most, reachedCount(l, link.first));
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachedCount(linkList(content), content.front().getTitolo());
}
