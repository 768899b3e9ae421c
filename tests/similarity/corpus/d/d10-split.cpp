/*
 * Splits the album queries into helpers: one picks the leading author, one sorts the prices, and
 * lambdas inside the methods do the summing and the link walks. The lambdas capture by reference
 * and read content directly, so they are valid only during the call that defines them. The leading
 * author is chosen first and the prices are summed afterwards in a separate pass. All four queries
 * return -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// Needs a list that is not empty, since it starts from front(); metodo1 checks this before
// calling.
static std::string leadingAuthor(const std::list<Album>& content) {
    auto countOf = [&](const std::string& who) {
        int n = 0;
        for (const auto& a : content) n += a.getAutore() == who ? 1 : 0;
        return n;
    };

    std::string top = content.front().getAutore();
    int topCount = countOf(top);
    for (const auto& a : content) {
        const int n = countOf(a.getAutore());
        // With authors X, Y, Y, X both counts are 2, and the strict test leaves X, who appears
        // first, on top.
        if (n > topCount) {
            topCount = n;
            top = a.getAutore();
        }
    }
    return top;
}

int ArchivioMusicale::metodo1() {
    auto sumOf = [&](const std::string& who) {
        int s = 0;
        for (const auto& a : content)
            if (a.getAutore() == who) s += a.getPrezzo();
        return s;
    };

    if (content.empty()) return -1;
    return sumOf(leadingAuthor(content));
}

static std::vector<int> sortedPrices(const std::list<Album>& content) {
    std::vector<int> v;
    for (const auto& a : content) v.push_back(a.getPrezzo());
    std::sort(v.begin(), v.end());
    return v;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    const auto v = sortedPrices(content);
    // Integer division picks index 2 for both 4 and 5 prices, so an even count gives the upper
    // middle one.
    return v.at(v.size() / 2);
}

int ArchivioMusicale::metodo3() {
    auto linksOf = [&](const std::string& title) {
        std::vector<std::string> out;
        for (const auto& a : content)
            if (a.getTitolo() == title) out.push_back(a.getCollegamentoA());
        return out;
    };
    auto reach = [&](const std::string& start) {
        std::set<std::string> seen;
        std::vector<std::string> order{start};
        // order grows while it is being read, so it is indexed and its size is tested anew each
        // turn. It ends because seen lets each title be appended once after the start.
        for (std::size_t i = 0; i < order.size(); ++i)
            for (const auto& l : linksOf(order[i]))
                if (seen.insert(l).second) order.push_back(l);
        return static_cast<int>(seen.size());
    };

    // The lambdas above are only defined, not run, so this check still comes before any use of
    // content.
    if (content.empty()) return -1;
    int best = -1;
    for (const auto& a : content) best = std::max(best, reach(a.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    auto linksOf = [&](const std::string& title) {
        std::vector<std::string> out;
        for (const auto& a : content)
            if (a.getTitolo() == title) out.push_back(a.getCollegamentoA());
        return out;
    };
    auto reach = [&](const std::string& start) {
        std::set<std::string> seen;
        // The start goes into order but not into seen, so it adds to the result only when a link
        // points back to it.
        std::vector<std::string> order{start};
        for (std::size_t i = 0; i < order.size(); ++i)
            for (const auto& l : linksOf(order[i]))
                if (seen.insert(l).second) order.push_back(l);
        return static_cast<int>(seen.size());
    };

    // Must precede front(), which is undefined on an empty list.
    if (content.empty()) return -1;
    return reach(content.front().getTitolo());
}
