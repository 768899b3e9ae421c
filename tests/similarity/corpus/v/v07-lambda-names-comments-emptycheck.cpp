/*
 * Answers the archive queries inside a non-empty branch, with -1 as the fall-through result. For
 * the link queries a local lambda loads the albums into a Network, and countFrom then walks it
 * breadth first from one title. metodo3 takes the largest count over the distinct titles, metodo4
 * the count from the first album. The author and price queries do not touch the network.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

struct Network {
    std::map<std::string, std::vector<std::string>> out;

    void addLink(const std::string& a, const std::string& b) { out[a].push_back(b); }

    // BFS; the start counts only if reached again
    int countFrom(const std::string& s) const {
        // Holds targets of links only; s gets in when some link points back to it, as with a->b,
        // b->a, which gives 2 from a.
        std::set<std::string> seen;
        std::queue<std::string> q;
        q.push(s);
        while (!q.empty()) {
            std::string u = q.front();
            q.pop();
            auto f = out.find(u);
            // find is used since operator[] would insert an entry and cannot be called in a const
            // method.
            if (f == out.end()) continue;
            for (const std::string& v : f->second) {
                // insert reports whether v is new, so a title is queued once and cycles come to an
                // end.
                if (seen.insert(v).second) q.push(v);
            }
        }
        return static_cast<int>(seen.size());
    }

    std::vector<std::string> heads() const {
        std::vector<std::string> r;
        for (const auto& kv : out) r.push_back(kv.first);
        return r;
    }
};

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::map<std::string, int> n;
        for (const Album& a : content) n[a.getAutore()]++;
        std::string who;
        int whoN = 0;
        for (const Album& a : content) {
            // Being strict, this keeps the first author in list order among those with equal
            // counts.
            if (n[a.getAutore()] > whoN) {
                whoN = n[a.getAutore()];
                who = a.getAutore();
            }
        }
        int s = 0;
        for (const Album& a : content)
            if (a.getAutore() == who) s += a.getPrezzo();
        return s;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::priority_queue<int> pq;
        for (const Album& a : content) pq.push(a.getPrezzo());
        // The number of prices above sorted position n/2: with 5 prices 2 are popped and the third
        // smallest is on top, with 4 only 1 is popped.
        std::size_t extra = content.size() - 1 - content.size() / 2;
        for (std::size_t k = 0; k < extra; ++k) pq.pop();
        return pq.top();
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        auto make = [this]() {
            Network g;
            for (const Album& a : content) g.addLink(a.getTitolo(), a.getCollegamentoA());
            return g;
        };
        Network g = make();
        int best = 0;
        for (const std::string& h : g.heads()) {
            int r = g.countFrom(h);
            if (r > best) best = r;
        }
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        auto make = [this]() {
            Network g;
            for (const Album& a : content) g.addLink(a.getTitolo(), a.getCollegamentoA());
            return g;
        };
        // The temporary Network lives until the end of the full expression, so it outlasts the
        // walk.
        return make().countFrom(content.front().getTitolo());
    }
    return -1;
}
