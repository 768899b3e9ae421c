/*
 * Computes the same kind of archive figures by sorting and by walking linked vertices. The author
 * total comes from rows sorted so that an author's albums form one run, and the median from a
 * sorted copy of the albums. The two link counts build a Network, which owns its vertices for the
 * length of the call, and start countFrom at album titles. Content itself is only read.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std;

namespace {

struct Row {
    string author;
    int price;
    int position;
};

// Brings an author's rows together with the lowest position first, so the first row of a run tells
// where that author first appears.
struct ByAuthorThenPosition {
    bool operator()(const Row& a, const Row& b) const {
        if (a.author != b.author)
            return a.author < b.author;
        return a.position < b.position;
    }
};

// The kind only orders albums of equal price, so it cannot change the price found at the middle.
struct ByPriceThenKind {
    bool operator()(const Album& a, const Album& b) const {
        if (a.getPrezzo() != b.getPrezzo())
            return a.getPrezzo() < b.getPrezzo();
        return a.getTipo() < b.getTipo();
    }
};

struct Vertex {
    string label;
    vector<Vertex*> next;
    bool marked = false;
    explicit Vertex(const string& l) : label(l) {}
};

struct Network {
    // Owns the vertices. They are held by pointer, so growth of this vector leaves the addresses
    // stored in next valid.
    vector<Vertex*> all;

    explicit Network(const list<Album>& recs) {
        for (const Album& r : recs)
            lookup(r.getTitolo())->next.push_back(lookup(r.getCollegamentoA()));
    }
    ~Network() {
        for (Vertex* v : all)
            delete v;
    }
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;

    // Creates the vertex when the label is new. The metodo calls pass titles the constructor has
    // already entered, so they add nothing.
    Vertex* lookup(const string& l) {
        for (Vertex* v : all)
            if (v->label == l)
                return v;
        all.push_back(new Vertex(l));
        return all.back();
    }

    // Resets the marks first, which lets one Network serve many walks. The origin stays unmarked
    // and is counted only if some link leads back to it.
    int countFrom(Vertex* origin) {
        for (Vertex* v : all)
            v->marked = false;
        vector<Vertex*> pending(1, origin);
        int total = 0;
        while (!pending.empty()) {
            Vertex* v = pending.back();
            pending.pop_back();
            for (Vertex* w : v->next) {
                if (w->marked)
                    continue;
                w->marked = true;
                ++total;
                pending.push_back(w);
            }
        }
        return total;
    }
};

} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    vector<Row> rows;
    int pos = 0;
    for (const Album& a : content)
        rows.push_back(Row{a.getAutore(), a.getPrezzo(), pos++});
    stable_sort(rows.begin(), rows.end(), ByAuthorThenPosition());

    int bestCount = 0, bestFirst = 0, bestSum = 0;
    size_t i = 0;
    while (i < rows.size()) {
        size_t j = i;
        int sum = 0;
        // Runs j to the end of this author's block, so j - i is the album count and i = j below
        // moves on to the next author.
        for (; j < rows.size() && rows[j].author == rows[i].author; ++j)
            sum += rows[j].price;
        int count = static_cast<int>(j - i);
        // Runs come in author order, not archive order, so a tie needs the position. With Z at 0
        // and A at 1, one album each, A is taken first and Z then replaces it because 0 < 1.
        if (count > bestCount || (count == bestCount && rows[i].position < bestFirst)) {
            bestCount = count;
            bestFirst = rows[i].position;
            bestSum = sum;
        }
        i = j;
    }
    return bestSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    vector<Album> copy(content.begin(), content.end());
    stable_sort(copy.begin(), copy.end(), ByPriceThenKind());
    return copy[copy.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    Network net(content);
    int most = -1;
    for (const Album& a : content)
        most = max(most, net.countFrom(net.lookup(a.getTitolo())));
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    Network net(content);
    return net.countFrom(net.lookup(content.front().getTitolo()));
}
