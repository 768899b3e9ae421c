/*
 * Works out the leading author's total, the middle price and two link-reach figures, returning -1
 * when there are no albums. The first two rely on ordered containers over the full list. The reach
 * methods copy titles and links into Rows, capped at LIMIT, and let closure_size walk them with an
 * explicit stack.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::vector<std::string> names;
    for (const Album& al : content) names.push_back(al.getAutore());
    // A sorted copy serves the lookups, while names keeps list order to settle ties.
    std::vector<std::string> sortedNames(names);
    std::sort(sortedNames.begin(), sortedNames.end());
    auto frequency = [&sortedNames](const std::string& who) {
        // equal_range needs sorted input. In Al, Bo, Bo the run for Bo goes from 1 to 3, so its
        // frequency is 2.
        auto run = std::equal_range(sortedNames.begin(), sortedNames.end(), who);
        return run.second - run.first;
    };
    std::string pick = names.front();
    // Going in list order with a strict comparison leaves the earliest author in place on a tie.
    for (const std::string& who : names)
        if (frequency(who) > frequency(pick)) pick = who;
    int euros = 0;
    for (const Album& al : content)
        if (al.getAutore() == pick) euros += al.getPrezzo();
    return euros;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::multiset<int> prices;
    for (const Album& al : content) prices.insert(al.getPrezzo());
    // The multiset keeps equal prices as separate entries, so 3, 3, 8 has three and yields the one
    // at index 1, which is 3.
    return *std::next(prices.begin(), static_cast<long>(prices.size() / 2));
}

namespace {

const int LIMIT = 1024;

struct Rows {
    std::vector<std::string> from = std::vector<std::string>(LIMIT);
    std::vector<std::string> to = std::vector<std::string>(LIMIT);
    // copy_rows appends from here without resetting it, so it must be given a fresh Rows.
    int n = 0;
};

void copy_rows(const std::list<Album>& src, Rows& r)
{
    for (const Album& al : src) {
        if (r.n >= LIMIT) break;
        r.from[r.n] = al.getTitolo();
        r.to[r.n] = al.getCollegamentoA();
        ++r.n;
    }
}

bool contains(const std::vector<std::string>& v, int len, const std::string& s)
{
    int k = 0;
    while (k < len) {
        if (v[k] == s) return true;
        ++k;
    }
    return false;
}

int closure_size(const Rows& r, const std::string& origin)
{
    std::vector<std::string> done(LIMIT);
    std::vector<std::string> stack(LIMIT + 1);
    int d = 0, top = 0;
    stack[top++] = origin;
    while (top != 0) {
        const std::string now = stack[--top];
        for (int k = 0; k < r.n; ++k) {
            // Testing done before pushing bounds the work to one push per distinct link and ends
            // cycles.
            if (r.from[k] == now && !contains(done, d, r.to[k])) {
                done[d++] = r.to[k];
                stack[top++] = r.to[k];
            }
        }
    }
    return d;
}

}  // namespace

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Rows r;
    copy_rows(content, r);
    int most = -1;
    for (int k = 0; k < r.n; ++k) {
        const int c = closure_size(r, r.from[k]);
        if (most < c) most = c;
    }
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    Rows r;
    copy_rows(content, r);
    return closure_size(r, r.from[0]);
}
