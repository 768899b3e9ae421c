/*
 * Runs the four album queries as small list helpers built on one callback loop, each. The author
 * query chains leadingAuthor into priceTotal, the median comes from a price histogram, and both
 * link queries share linkedFrom. The public methods reject an empty list with -1 before calling a
 * helper.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

static void each(const std::list<Album> &xs, const std::function<void(const Album &)> &fn)
{
    for (std::list<Album>::const_iterator p = xs.cbegin(); p != xs.cend(); ++p)
        fn(*p);
}

static int countWhere(const std::list<Album> &xs, const std::function<bool(const Album &)> &test)
{
    int n = 0;
    each(xs, [&](const Album &x) { if (test(x)) n++; });
    return n;
}

static std::string leadingAuthor(const std::list<Album> &xs)
{
    std::string lead;
    int leadN = 0;
    // Recounts the author for each album, so the work grows with the square of the list; an equal
    // count does not replace the earlier lead.
    each(xs, [&](const Album &x) {
        std::string who = x.getAutore();
        int n = countWhere(xs, [&](const Album &y) { return y.getAutore() == who; });
        if (n > leadN) { leadN = n; lead = who; }
    });
    return lead;
}

static int priceTotal(const std::list<Album> &xs, const std::string &who)
{
    int s = 0;
    each(xs, [&](const Album &x) { if (x.getAutore() == who) s += x.getPrezzo(); });
    return s;
}

static int linkedFrom(const std::list<Album> &xs, const std::string &from)
{
    std::set<std::string> seen;
    std::vector<std::string> stack{from};
    while (!stack.empty())
    {
        // Copied out first, because pop_back destroys the element.
        std::string cur = stack.back();
        stack.pop_back();
        each(xs, [&](const Album &x) {
            // This return leaves the lambda for one album; the loop goes on, so several albums
            // with the same title all contribute links.
            if (x.getTitolo() != cur) return;
            std::string to = x.getCollegamentoA();
            // insert reports true just for a new name, which keeps cycles from looping forever.
            if (seen.insert(to).second) stack.push_back(to);
        });
    }
    return static_cast<int>(seen.size());
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    return priceTotal(content, leadingAuthor(content));
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::map<int, int> buckets;
    each(content, [&](const Album &x) { buckets[x.getPrezzo()]++; });
    // Prices 10, 10, 20, 30 give want 2: after 10 sofar is 2, not above it, and 20 raises it to 3,
    // so 20 is returned.
    int want = static_cast<int>(content.size()) / 2;
    int sofar = 0;
    for (const std::pair<const int, int> &b : buckets)
    {
        sofar += b.second;
        if (sofar > want) return b.first;
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    int out = 0;
    each(content, [&](const Album &x) {
        int sz = linkedFrom(content, x.getTitolo());
        if (sz > out) out = sz;
    });
    return out;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    // front() needs the emptiness check above.
    return linkedFrom(content, content.front().getTitolo());
}
