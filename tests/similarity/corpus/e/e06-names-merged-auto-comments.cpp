/*
 * Computes the archive figures with a graph of Vertex objects for the links and Artist tallies for
 * the authors. LinkGraph creates one vertex per distinct label while reading the list, and
 * visitFrom counts the vertices reached from one of them by stamping them. Both reach queries go
 * through bestVisit, which builds the graph once and stops after the first album when asked. The
 * queries return -1 on an empty list.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// node = one title, with pointers to the titles it links to
class Vertex {
  public:
    // Stamp 0 matches no visit, because the graph raises its counter to 1 before the first one.
    explicit Vertex(const std::string& label) : label(label), stamp(0) {}
    std::string getLabel() const { return label; }
    void link(Vertex* to) { next.push_back(to); }
    const std::vector<Vertex*>& getNext() const { return next; }
    int getStamp() const { return stamp; }
    void setStamp(int s) { stamp = s; }

  private:
    std::string label;
    // Not owned here; the graph deletes the vertices these point to.
    std::vector<Vertex*> next;
    int stamp;
};

// the graph deletes its vertices in the destructor
class LinkGraph {
  public:
    explicit LinkGraph(const std::list<Album>& archive) {
        for (auto p = archive.begin(); p != archive.end(); ++p) {
            auto src = lookup(p->getTitolo(), true);
            auto dst = lookup(p->getCollegamentoA(), true);
            // Both vertices exist by now, since lookup was told to create them, so neither pointer
            // is null.
            src->link(dst);
        }
    }
    ~LinkGraph() {
        for (size_t k = 0; k < all.size(); k++) {
            delete all[k];
        }
    }
    // A copied graph would delete the same vertices twice, so copying is ruled out.
    LinkGraph(const LinkGraph&) = delete;
    LinkGraph& operator=(const LinkGraph&) = delete;

    // finds the vertex with that label; with create it makes it if missing
    Vertex* lookup(const std::string& label, bool create) {
        for (size_t k = 0; k < all.size(); k++) {
            if (all[k]->getLabel() == label) {
                return all[k];
            }
        }
        if (!create) {
            return nullptr;
        }
        auto v = new Vertex(label);
        // Vertices are allocated one by one, so pointers handed out earlier stay valid when this
        // vector grows.
        all.push_back(v);
        return v;
    }

    // stamps instead of a visited set: a fresh stamp per visit
    int visitFrom(Vertex* origin) {
        // Stamps left by earlier visits differ from the new value and so read as unvisited.
        stampNow++;
        int found = 0;
        std::vector<Vertex*> stack;
        // The origin gets no stamp, so it is counted only when a link points back to it: A to A
        // gives 1, A to B alone also gives 1.
        stack.push_back(origin);
        while (!stack.empty()) {
            auto v = stack.back();
            stack.pop_back();
            const auto& succ = v->getNext();
            for (size_t k = 0; k < succ.size(); k++) {
                if (succ[k]->getStamp() != stampNow) {
                    // Stamping at push time keeps a vertex from being stacked twice and ends
                    // cycles.
                    succ[k]->setStamp(stampNow);
                    found++;
                    stack.push_back(succ[k]);
                }
            }
        }
        return found;
    }

  private:
    std::vector<Vertex*> all;
    int stampNow = 0;
};

// per author: number of albums and sum of prices
class Artist {
  public:
    Artist(const std::string& name) : name(name), count(0), sum(0) {}
    void add(int price) {
        count++;
        sum += price;
    }
    std::string name;
    int count;
    int sum;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::vector<Artist*> artists;
    for (auto p = content.begin(); p != content.end(); ++p) {
        Artist* a = nullptr;
        for (size_t k = 0; k < artists.size() && a == nullptr; k++) {
            if (artists[k]->name == p->getAutore()) {
                a = artists[k];
            }
        }
        // No earlier album had this author, so a new tally is appended, keeping the order of first
        // appearance.
        if (a == nullptr) {
            a = new Artist(p->getAutore());
            artists.push_back(a);
        }
        a->add(p->getPrezzo());
    }
    auto top = artists[0];
    for (size_t k = 1; k < artists.size(); k++) {
        // With equal counts the earlier author stays on top.
        if (artists[k]->count > top->count) {
            top = artists[k];
        }
    }
    // The sum is taken before the tallies are deleted, since top points at one of them.
    int answer = top->sum;
    for (size_t k = 0; k < artists.size(); k++) {
        delete artists[k];
    }
    return answer;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // keep the vector sorted while inserting
    std::vector<int> ordered;
    for (auto p = content.begin(); p != content.end(); ++p) {
        int price = p->getPrezzo();
        auto at = ordered.size();
        ordered.push_back(price);
        // Shifts larger prices one place right and stops at an equal one. Adding 4 to 2, 6 gives
        // 2, 6, 6 and then 2, 4, 6.
        while (at > 0 && ordered[at - 1] > price) {
            ordered[at] = ordered[at - 1];
            at--;
        }
        ordered[at] = price;
    }
    // Integer division picks index 1 of 3, and index 2 of 4, the upper middle.
    return ordered[ordered.size() / 2];
}

// metodo3 and metodo4 together: from every album, or from the first only
static int bestVisit(const std::list<Album>& archive, bool firstOnly) {
    LinkGraph g(archive);
    int best = -1;
    for (auto p = archive.begin(); p != archive.end(); ++p) {
        // Passing false is enough, as the constructor already created a vertex for each title.
        int n = g.visitFrom(g.lookup(p->getTitolo(), false));
        if (n > best) {
            best = n;
        }
        // Leaves after the first album, whose count has already replaced the -1 in best.
        if (firstOnly) {
            break;
        }
    }
    return best;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    return bestVisit(content, false);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return bestVisit(content, true);
}
