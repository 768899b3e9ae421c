/*
 * Answers four questions about the album list, each giving -1 when the list is empty: the price
 * total of the author with most albums, the middle price, the largest number of titles reachable
 * from an album, and the number reachable from the first album. Strings are first turned into
 * dense ints by Interner, so counts and marks live in vectors indexed by id. The two link
 * questions share makeTable, which builds the graph, and countReachable, which walks it.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

// Gives every distinct string a small number, 0, 1, 2... in order of first
// appearance, so the rest of the code works on ints and plain vectors.
struct Interner {
    std::unordered_map<std::string, int> ids;

    int id(const std::string& s) {
        auto it = ids.find(s);
        if (it != ids.end())
            return it->second;
        // The size is read before the insert, so it is the next unused number: with ids 0 and 1
        // taken, the third distinct string gets 2.
        int fresh = (int)ids.size();
        ids.emplace(s, fresh);
        return fresh;
    }
    int count() const { return (int)ids.size(); }
};

struct LinkTable {
    std::vector<int> startIds;           // title id of each album, list order
    std::vector<std::vector<int>> next;  // next[t] = link ids out of title t
};

static const auto makeTable = [](const std::list<Album>& albums) {
    Interner titles;
    LinkTable table;
    std::vector<std::pair<int, int>> edges;
    for (const Album& a : albums) {
        int from = titles.id(a.getTitolo());
        int to = titles.id(a.getCollegamentoA());
        table.startIds.push_back(from);
        edges.push_back({from, to});
    }
    // Sized only after the loop, because link targets get ids too. For A->B and B->C there are two
    // albums but three ids, and next[2] stays empty, so a walk that arrives at C simply ends
    // there.
    table.next.resize(titles.count());
    for (const auto& e : edges)
        table.next[e.first].push_back(e.second);
    return table;
};

static const auto countReachable = [](const LinkTable& table, int start) {
    // The start is left unmarked, so it counts only when some link leads back to it: from A, the
    // links A->B and B->A give 2, while A->B alone gives 1.
    std::vector<char> marked(table.next.size(), 0);
    std::vector<int> stack;
    stack.push_back(start);
    int found = 0;
    while (!stack.empty()) {
        int t = stack.back();
        stack.pop_back();
        for (int n : table.next[t]) {
            if (!marked[n]) {
                marked[n] = 1;
                ++found;
                stack.push_back(n);
            }
        }
    }
    return found;
};

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    Interner authors;
    std::vector<int> howMany, priceSum;
    for (const Album& a : content) {
        int id = authors.id(a.getAutore());
        // An id equal to the vector length belongs to an author just numbered, so one new slot in
        // each vector keeps both indexable by id.
        if (id == (int)howMany.size()) {
            howMany.push_back(0);
            priceSum.push_back(0);
        }
        howMany[id]++;
        priceSum[id] += a.getPrezzo();
    }
    // ids follow first appearance, so the lowest id wins a tie
    const int top = [&howMany] {
        int t = 0;
        for (int id = 1; id < (int)howMany.size(); ++id)
            if (howMany[id] > howMany[t])
                t = id;
        return t;
    }();
    return priceSum[top];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> prices;
    for (const Album& a : content)
        prices.push_back(a.getPrezzo());
    // With an even count this is the upper of the two middle positions: for 4 prices, index 2.
    // nth_element puts the value a full sort would place there, without ordering the rest.
    auto middle = prices.begin() + prices.size() / 2;
    std::nth_element(prices.begin(), middle, prices.end());
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    LinkTable table = makeTable(content);
    std::vector<char> done(table.next.size(), 0);
    int best = -1;
    for (int s : table.startIds) {
        // startIds has one entry per album, so a title shared by several albums comes up again;
        // its walk would give the same count.
        if (done[s])
            continue;
        done[s] = 1;
        best = std::max(best, countReachable(table, s));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    LinkTable table = makeTable(content);
    return countReachable(table, table.startIds[0]);
}
