/*
 * Solves the author query with one counter per artist, the price query by sorting compact keys,
 * and the widest-reach query with a network of linked stations. The query that starts from the
 * first album builds no network: a recursive functor walks the list itself and keeps the titles it
 * has reached. Both walks count the start only if a link returns to it. Empty lists give -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// --- query 1 ---------------------------------------------------------------

class ArtistCounter {
public:
    explicit ArtistCounter(const std::string& who) : who(who), records(0), sum(0) {}
    void add(int price) { ++records; sum += price; }
    const std::string& name() const { return who; }
    int howMany() const { return records; }
    int total() const { return sum; }

private:
    std::string who;
    int records;
    int sum;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<ArtistCounter*> counters;
    for (std::list<Album>::iterator rec = content.begin(); rec != content.end(); ++rec) {
        ArtistCounter* hit = nullptr;
        for (std::vector<ArtistCounter*>::iterator c = counters.begin(); c != counters.end(); ++c)
            if ((*c)->name() == rec->getAutore()) hit = *c;
        if (!hit) {
            hit = new ArtistCounter(rec->getAutore());
            counters.push_back(hit);
        }
        hit->add(rec->getPrezzo());
    }
    ArtistCounter* top = counters.front();
    // Strictly greater keeps the earlier counter on a tie, and counters stand in order of first
    // appearance. Counts of 2, 3, 3 pick the second one. Comparing the first with itself changes
    // nothing.
    for (std::vector<ArtistCounter*>::iterator c = counters.begin(); c != counters.end(); ++c)
        if ((*c)->howMany() > top->howMany()) top = *c;
    // Read before the counters are deleted, since top points to one of them.
    const int result = top->total();
    for (std::vector<ArtistCounter*>::iterator c = counters.begin(); c != counters.end(); ++c)
        delete *c;
    return result;
}

// --- query 2 ---------------------------------------------------------------

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<std::tuple<int, int>> keys;  // (price, kind)
    for (const Album& a : content) keys.emplace_back(a.getPrezzo(), static_cast<int>(a.getTipo()));
    // Tuples compare by price first, and the kind only orders equal prices, so it cannot change
    // the price found in the middle.
    std::stable_sort(keys.begin(), keys.end());
    return std::get<0>(keys[keys.size() / 2]);
}

// --- query 3 ---------------------------------------------------------------

class Station {
public:
    explicit Station(const std::string& name) : name(name) {}
    void connect(Station* s) { exits.push_back(s); }
    const std::vector<Station*>& getExits() const { return exits; }
    const std::string& getName() const { return name; }

private:
    std::string name;
    std::vector<Station*> exits;
};

// Owns its stations, one per distinct name; the exits between them are plain references that must
// not outlive the network.
class Network {
public:
    explicit Network(std::list<Album>& records) {
        for (std::list<Album>::iterator rec = records.begin(); rec != records.end(); ++rec)
            station(rec->getTitolo())->connect(station(rec->getCollegamentoA()));
    }
    ~Network() {
        for (std::vector<Station*>::iterator s = all.begin(); s != all.end(); ++s) delete *s;
    }
    Station* station(const std::string& name) {
        for (std::vector<Station*>::iterator s = all.begin(); s != all.end(); ++s)
            if ((*s)->getName() == name) return *s;
        // Each station is allocated on its own, so pointers already handed out stay valid when
        // this vector grows. The constructor relies on that, as it requests two stations in one
        // statement.
        all.push_back(new Station(name));
        return all.back();
    }
    int reachable(Station* from) const {
        std::set<Station*> been;
        travel(from, been);
        return static_cast<int>(been.size());
    }

private:
    std::vector<Station*> all;
    void travel(Station* s, std::set<Station*>& been) const {
        // The insert both tests and marks: its second value is true only for a station not seen
        // before, so each is entered at most once and cycles end.
        for (std::vector<Station*>::const_iterator e = s->getExits().begin(); e != s->getExits().end(); ++e)
            if (been.insert(*e).second) travel(*e, been);
    }
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Network net(content);
    int most = 0;
    // station() would create a missing name, but these titles were all added by the constructor,
    // so here it only looks them up.
    for (std::list<Album>::iterator rec = content.begin(); rec != content.end(); ++rec)
        most = std::max(most, net.reachable(net.station(rec->getTitolo())));
    return most;
}

// --- query 4 ---------------------------------------------------------------

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // a functor that remembers where it has been
    struct Walker {
        const std::list<Album>& albums;
        // Kept across the recursive calls, which is why the functor calls itself through *this and
        // not through a copy.
        std::set<std::string> visited;
        void operator()(const std::string& t) {
            for (const Album& a : albums)
                if (a.getTitolo() == t && !visited.count(a.getCollegamentoA())) {
                    // Recorded before going deeper, so a link back to an earlier title is not
                    // followed again.
                    visited.insert(a.getCollegamentoA());
                    (*this)(a.getCollegamentoA());
                }
        }
    };
    // Binds the member reference to the list, so no albums are copied, and starts with nothing
    // visited.
    Walker w{content, {}};
    w(content.front().getTitolo());
    // With links A to B, B to C and C to B, starting from A leaves B and C here, giving 2.
    return static_cast<int>(w.visited.size());
}
