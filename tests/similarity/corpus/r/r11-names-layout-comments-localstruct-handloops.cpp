#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using Text = std::string;
using LinkMap = std::multimap<Text, Text>;

// title -> link, every album once
static LinkMap makeLinks(const std::list<Album>& albums) {
    LinkMap links;
    for (auto& album : albums) links.insert({album.getTitolo(), album.getCollegamentoA()});
    return links;
}

// distinct titles reached by one or more links
static int reachCount(const LinkMap& links, const Text& start) {
    std::set<Text> visited;
    std::vector<Text> stack{start};
    while (stack.size()) {
        Text top = stack.back();
        stack.pop_back();
        for (auto range = links.equal_range(top); range.first != range.second; ++range.first)
            if (visited.insert(range.first->second).second) stack.push_back(range.first->second);
    }
    return (int)visited.size();
}

// author with most albums; earlier first album wins ties
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    struct Tally {
        std::map<Text, int> albums, money;
        std::vector<Text> order;
    } tally;
    for (auto& album : content) {
        if (!tally.albums[album.getAutore()]++) tally.order.push_back(album.getAutore());
        tally.money[album.getAutore()] += album.getPrezzo();
    }
    Text winner = tally.order[0];
    for (auto& who : tally.order)
        if (tally.albums[winner] < tally.albums[who]) winner = who;
    return tally.money[winner];
}

// price in the middle of the sorted prices
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (auto& album : content) prices.push_back(album.getPrezzo());
    // stable insertion sort by hand
    for (std::size_t i = 1; i < prices.size(); ++i)
        for (std::size_t j = i; j > 0 && prices[j] < prices[j - 1]; --j) std::swap(prices[j], prices[j - 1]);
    return prices[prices.size() >> 1];
}

// best start over all titles
int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkMap links = makeLinks(content);
    int best = 0;
    for (auto it = links.begin(); it != links.end(); it = links.upper_bound(it->first)) {
        int here = reachCount(links, it->first);
        if (here > best) best = here;
    }
    return best;
}

// from the first album
int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : reachCount(makeLinks(content), content.front().getTitolo());
}
