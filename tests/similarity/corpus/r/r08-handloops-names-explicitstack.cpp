/*
 * Answers four queries with hand-written loops, each split into local lambdas that run in
 * sequence. metodo1 finds the most frequent author and then sums that author's prices, and metodo2
 * gathers the prices, sorts its copy and takes the middle. metodo3 and metodo4 use howManyReached,
 * which turns the list into a link table and follows it with an explicit stack. An empty list
 * yields -1 in each method.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto countFor = [this](const std::string& name) {
        long n = 0;
        for (const Album& a : content)
            if (a.getAutore() == name) ++n;
        return n;
    };
    auto findTop = [&]() {
        // Starting from the front author is possible because content is known to be non-empty
        // here. The strict comparison below keeps the earlier author on a tie.
        std::string top = content.front().getAutore();
        long topCount = countFor(top);
        for (const Album& a : content) {
            long c = countFor(a.getAutore());
            if (c > topCount) {
                topCount = c;
                top = a.getAutore();
            }
        }
        return top;
    };
    auto sumFor = [this](const std::string& name) {
        int s = 0;
        for (const Album& a : content)
            if (a.getAutore() == name) s += a.getPrezzo();
        return s;
    };
    return sumFor(findTop());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto gatherPrices = [this]() {
        std::vector<int> v;
        for (const Album& a : content) v.push_back(a.getPrezzo());
        return v;
    };
    auto pickMiddle = [](std::vector<int> v) {
        // insertion sort
        for (std::size_t i = 1; i < v.size(); ++i) {
            int key = v[i];
            std::size_t j = i;
            // j > 0 must be tested first, or v[j - 1] would be read before the start. With 30, 10,
            // 20, key 10 shifts 30 right to give 10, 30, 20; then key 20 shifts 30 again to give
            // 10, 20, 30.
            while (j > 0 && v[j - 1] > key) {
                v[j] = v[j - 1];
                --j;
            }
            v[j] = key;
        }
        return v[v.size() / 2];
    };
    return pickMiddle(gatherPrices());
}

static int howManyReached(const std::list<Album>& content, const std::string& origin) {
    auto buildTable = [&]() {
        std::map<std::string, std::vector<std::string>> table;
        // Several albums may carry the same title, so each row collects their links together.
        for (const Album& a : content) table[a.getTitolo()].push_back(a.getCollegamentoA());
        return table;
    };
    const auto table = buildTable();
    std::set<std::string> reached;
    auto visit = [&]() {
        std::vector<std::string> pending{origin};
        while (!pending.empty()) {
            std::string title = pending.back();
            pending.pop_back();
            auto row = table.find(title);
            // A target with no album of that title has no row; it has already been counted and is
            // simply not expanded.
            if (row == table.end()) continue;
            // Inserting before pushing means a target is queued once, which stops the walk on
            // cycles.
            for (const std::string& target : row->second)
                if (reached.insert(target).second) pending.push_back(target);
        }
    };
    visit();
    return static_cast<int>(reached.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto larger = [](int a, int b) { return a < b ? b : a; };
    // Counts are not negative, so the first album's result replaces -1.
    int top = -1;
    for (const Album& a : content) top = larger(top, howManyReached(content, a.getTitolo()));
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    auto headTitle = [this]() { return content.front().getTitolo(); };
    return howManyReached(content, headTitle());
}
