/*
 * Derives author, price and reachability figures from the album list, giving -1 when it is empty.
 * LinkNetwork numbers the albums in list order and stores, for each one, the indices of the albums
 * its link names. countFrom marks nodes through search, an iterative depth-first walk, then counts
 * the distinct targets of the finished ones. The network does not change after construction; marks
 * belong to a single countFrom call, so metodo3 can query the same network repeatedly without
 * resetting anything.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Mark { Unseen, Open, Done };

// One node per album; an arc from x to y when y's title is what x links to.
class LinkNetwork {
  public:
    explicit LinkNetwork(const std::list<Album>& albums) {
        for (const Album& al : albums) {
            names.push_back(al.getTitolo());
            targets.push_back(al.getCollegamentoA());
        }
        arcs.resize(names.size());
        for (std::size_t x = 0; x < names.size(); ++x)
            for (std::size_t y = 0; y < names.size(); ++y)
                if (names[y] == targets[x])
                    arcs[x].push_back(y);
    }

    std::size_t size() const { return names.size(); }
    const std::string& nameAt(std::size_t x) const { return names[x]; }

    // Search from all nodes named `origin`; the answer is how many different
    // targets the finished nodes have.
    int countFrom(const std::string& origin) const {
        // Several albums may share the name origin, and each is a root unless an earlier search
        // already got to it.
        std::vector<Mark> mark(size(), Mark::Unseen);
        for (std::size_t x = 0; x < size(); ++x)
            if (names[x] == origin && mark[x] == Mark::Unseen)
                search(x, mark);

        // With P->Q and Q->Z and no album Z, starting at P finishes P and Q, so the targets Q and
        // Z give 2.
        std::set<std::string> hit;
        for (std::size_t x = 0; x < size(); ++x)
            if (mark[x] == Mark::Done)
                hit.insert(targets[x]);
        return static_cast<int>(hit.size());
    }

  private:
    // depth-first with our own stack: node plus the next arc to try
    void search(std::size_t root, std::vector<Mark>& mark) const {
        std::vector<std::pair<std::size_t, std::size_t>> work;
        mark[root] = Mark::Open;
        work.emplace_back(root, 0);
        while (!work.empty()) {
            std::size_t x = work.back().first;
            // A reference into work, so advancing it updates the stored position and the node
            // resumes at its next arc when it is on top again.
            std::size_t& nextArc = work.back().second;
            if (nextArc < arcs[x].size()) {
                // The increment must come before emplace_back below, which may reallocate work and
                // leave nextArc dangling; x is a copy for the same kind of reason.
                std::size_t y = arcs[x][nextArc++];
                if (mark[y] == Mark::Unseen) {
                    // Marked when pushed, not when finished, so no node can be on the stack twice.
                    mark[y] = Mark::Open;
                    work.emplace_back(y, 0);
                }
            } else {
                mark[x] = Mark::Done;
                work.pop_back();
            }
        }
    }

    std::vector<std::string> names;
    std::vector<std::string> targets;
    std::vector<std::vector<std::size_t>> arcs;
};

// Price decides first and the type only separates equal prices, which leaves the middle price
// unaffected.
bool lowerPrice(const Album& p, const Album& q) {
    if (p.getPrezzo() != q.getPrezzo())
        return p.getPrezzo() < q.getPrezzo();
    return p.getTipo() < q.getTipo();
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    // distinct authors as they first appear, how many albums, what they cost
    std::vector<std::string> who;
    std::vector<int> howMany;
    std::vector<int> cost;
    for (const Album& al : content) {
        std::size_t w = 0;
        while (w < who.size() && who[w] != al.getAutore())
            ++w;
        if (w == who.size()) {
            who.push_back(al.getAutore());
            howMany.push_back(0);
            cost.push_back(0);
        }
        // w is now valid in all three vectors, either found by the scan or just appended, because
        // they grow together.
        ++howMany[w];
        cost[w] += al.getPrezzo();
    }

    std::size_t top = 0;
    for (std::size_t w = 1; w < who.size(); ++w)
        if (howMany[w] > howMany[top])
            top = w;
    return cost[top];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    // A copy, so the order of content, on which ties in metodo1 and the start of metodo4 depend,
    // stays as it was.
    std::list<Album> ordered = content;
    ordered.sort(lowerPrice);
    return std::next(ordered.begin(), ordered.size() / 2)->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    const LinkNetwork net(content);
    int most = -1;
    for (std::size_t x = 0; x < net.size(); ++x) {
        const int c = net.countFrom(net.nameAt(x));
        if (c > most)
            most = c;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    const LinkNetwork net(content);
    return net.countFrom(net.nameAt(0));
}
