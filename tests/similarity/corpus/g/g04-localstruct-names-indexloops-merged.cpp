/*
 * Works out the author, price and link queries using structures that live only as long as one
 * call. Author totals are gathered in a vector of heap records, and prices are sorted on a copy of
 * the albums. For links, a graph is built from the list and explored recursively, with one set of
 * marked vertices shared by the whole walk. Each query answers -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

/**
 * A vertex of the title graph with its outgoing arcs.
 */
class Vertex {
public:
    Vertex(std::string label) : label(label) {}

    void link(Vertex* other) { this->arcs.push_back(other); }
    const std::vector<Vertex*>& getArcs() const { return this->arcs; }
    std::string getLabel() const { return this->label; }

private:
    std::string label;
    // Not owned here; the graph that allocated the vertices frees them.
    std::vector<Vertex*> arcs;
};

// Holds a single vertex per distinct label and owns them all. The constructor adds both ends of
// each album's link, so later lookups of an album title find a vertex even with create off.
class TitleGraph {
public:
    TitleGraph(std::list<Album>& records) {
        for (std::list<Album>::iterator rec = records.begin(); rec != records.end(); ++rec) {
            Vertex* source = this->lookup(rec->getTitolo(), true);
            Vertex* target = this->lookup(rec->getCollegamentoA(), true);
            source->link(target);
        }
    }

    ~TitleGraph() {
        for (std::vector<Vertex*>::iterator v = this->vertices.begin(); v != this->vertices.end(); ++v) {
            delete *v;
        }
    }

    // finds a vertex by label; when create is set, a missing one is added
    Vertex* lookup(std::string label, bool create) {
        for (std::vector<Vertex*>::iterator v = this->vertices.begin(); v != this->vertices.end(); ++v) {
            if ((*v)->getLabel() == label) {
                return *v;
            }
        }
        if (!create) {
            return nullptr;
        }
        Vertex* fresh = new Vertex(label);
        // Stored before it is returned, so the next lookup of the same label finds this vertex and
        // the destructor reaches it.
        this->vertices.push_back(fresh);
        return fresh;
    }

    int reachableFrom(Vertex* origin) const {
        // Starts empty, without origin, so origin is counted only when an arc comes back to it. An
        // album that links to its own title therefore gives 1.
        std::set<Vertex*> marked;
        this->explore(origin, marked);
        return (int) marked.size();
    }

private:
    std::vector<Vertex*> vertices;

    void explore(Vertex* v, std::set<Vertex*>& marked) const {
        const std::vector<Vertex*>& arcs = v->getArcs();
        for (std::vector<Vertex*>::const_iterator w = arcs.begin(); w != arcs.end(); ++w) {
            if (marked.count(*w) == 0) {
                // Must happen before the recursive call: in a cycle A to B to A the walk would
                // otherwise never stop.
                marked.insert(*w);
                this->explore(*w, marked);
            }
        }
    }
};

int ArchivioMusicale::metodo1() {
    if (this->content.empty()) {
        return -1;
    }
    /** Counter for one artist. */
    struct ArtistTally {
        std::string artist;
        int records;
        int spent;
    };
    std::vector<ArtistTally*> tallies;
    for (std::list<Album>::iterator rec = content.begin(); rec != content.end(); ++rec) {
        ArtistTally* mine = nullptr;
        for (std::vector<ArtistTally*>::iterator t = tallies.begin(); t != tallies.end(); ++t) {
            if ((*t)->artist == rec->getAutore()) {
                mine = *t;
            }
        }
        // No record yet for this artist, so one is added with zero counts; the lines below then
        // update new and existing records alike.
        if (mine == nullptr) {
            mine = new ArtistTally{rec->getAutore(), 0, 0};
            tallies.push_back(mine);
        }
        mine->records++;
        mine->spent += rec->getPrezzo();
    }
    // tallies keep first-appearance order, so the earliest maximum is kept
    ArtistTally* winner = tallies.front();
    // Begins at the second record because winner already holds the first; the vector has at least
    // one, since the list is not empty.
    for (std::vector<ArtistTally*>::iterator t = tallies.begin() + 1; t != tallies.end(); ++t) {
        if ((*t)->records > winner->records) {
            winner = *t;
        }
    }
    // Saved now because the loop below frees the record winner refers to.
    int answer = winner->spent;
    for (std::vector<ArtistTally*>::iterator t = tallies.begin(); t != tallies.end(); ++t) {
        delete *t;
    }
    return answer;
}

int ArchivioMusicale::metodo2() {
    if (this->content.empty()) {
        return -1;
    }
    /** Cheaper first, as a Comparator would say. */
    struct ByPrice {
        bool operator()(const Album& x, const Album& y) const {
            return x.getPrezzo() < y.getPrezzo();
        }
    };
    std::vector<Album> ordered(content.begin(), content.end());
    std::sort(ordered.begin(), ordered.end(), ByPrice());
    // Takes the upper of the two middle prices when the count is even: 3, 5, 8, 10 gives index 2
    // and the answer 8.
    return ordered.at(ordered.size() / 2).getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (this->content.empty()) {
        return -1;
    }
    TitleGraph graph(this->content);
    int highest = 0;
    for (std::list<Album>::iterator rec = content.begin(); rec != content.end(); ++rec) {
        // With create off the walk cannot add vertices, and the lookup is not null because every
        // title in the list was added during construction.
        int reached = graph.reachableFrom(graph.lookup(rec->getTitolo(), false));
        if (reached > highest) {
            highest = reached;
        }
    }
    return highest;
}

int ArchivioMusicale::metodo4() {
    if (this->content.empty()) {
        return -1;
    }
    TitleGraph graph(this->content);
    return graph.reachableFrom(graph.lookup(this->content.front().getTitolo(), false));
}
