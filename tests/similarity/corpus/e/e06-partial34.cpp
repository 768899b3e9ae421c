/*
 * Computes the archive figures using standard algorithms for the author and price queries and a
 * pointer graph for the link queries. Network makes one Place per distinct title or link and owns
 * them all; explore counts the places reached from a given one. Each query returns -1 on an empty
 * list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> freq;
    for (const auto& a : content) ++freq[a.getAutore()];
    // Finds the first album whose author has a count no other author exceeds. Some author holds
    // the maximum, so lead is valid, and ties go to the earliest in the list.
    auto lead = std::find_if(content.begin(), content.end(), [&](const Album& a) {
        int mine = freq[a.getAutore()];
        return std::all_of(freq.begin(), freq.end(),
                           [mine](const std::pair<const std::string, int>& f) { return f.second <= mine; });
    });
    int sum = 0;
    for (const auto& a : content)
        if (a.getAutore() == lead->getAutore()) sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> v;
    for (const auto& a : content) v.push_back(a.getPrezzo());
    std::stable_sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// One place of the link network and where it leads.
struct Place {
    std::string title;
    std::list<Place*> exits;
    // Holds the number of the last exploration that reached this place; rounds start at 1, so 0
    // means none.
    int seenIn = 0;
    explicit Place(std::string t) : title(std::move(t)) {}
};

class Network {
  public:
    explicit Network(const std::list<Album>& albums) {
        for (auto a = albums.begin(); a != albums.end(); ++a) {
            Place* src = place(a->getTitolo());
            // Adding the target may extend places, but src stays valid because the list stores
            // pointers to separately allocated objects.
            src->exits.push_back(place(a->getCollegamentoA()));
        }
    }
    ~Network() {
        for (Place* p : places) delete p;
    }
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    Place* locate(const std::string& title) const {
        for (Place* p : places)
            if (p->title == title) return p;
        return nullptr;
    }

    int explore(Place* from) {
        // A new round number makes earlier marks obsolete without clearing them.
        ++round;
        int reached = 0;
        std::list<Place*> pending{from};
        while (!pending.empty()) {
            Place* p = pending.back();
            pending.pop_back();
            for (Place* e : p->exits) {
                if (e->seenIn == round) continue;
                // Marked before queuing so cycles end. The starting place is not marked, and
                // counts only if an exit leads back to it.
                e->seenIn = round;
                ++reached;
                pending.push_back(e);
            }
        }
        return reached;
    }

  private:
    // Reuses an existing place, so albums with equal titles pool their exits.
    Place* place(const std::string& title) {
        Place* p = locate(title);
        if (!p) {
            p = new Place(title);
            places.push_back(p);
        }
        return p;
    }
    std::list<Place*> places;
    int round = 0;
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Network net(content);
    int most = -1;
    // One network serves all the explorations, and locate finds each title because the constructor
    // added it.
    for (auto a = content.begin(); a != content.end(); ++a)
        most = std::max(most, net.explore(net.locate(a->getTitolo())));
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Network net(content);
    return net.explore(net.locate(content.front().getTitolo()));
}
