/*
 * Computes the top author's total and the reach figures with heap objects held by pointer, and the
 * middle price with a fold and nth_element. For reach, LinkNetwork turns the albums into a graph
 * once: titles and links become vertices, and each album adds an edge. countFrom then walks that
 * graph from a chosen start, so metodo3 can reuse one network for all albums.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

// Java-style: a network object that owns its nodes through pointers.
class Vertex {
  public:
    explicit Vertex(const std::string& n) : name(n) {}
    std::string name;
    // Pointers to vertices owned by the network; they must not be deleted through here. The same
    // target may appear more than once.
    std::vector<Vertex*> next;
    bool mark = false;
};

// Albums sharing a title share one vertex, so their links are merged into its edge list.
class LinkNetwork {
  public:
    explicit LinkNetwork(std::list<Album>& albums) {
        for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
            Vertex* from = getNode(it->getTitolo());
            Vertex* to = getNode(it->getCollegamentoA());
            from->next.push_back(to);
            starts.push_back(from);
        }
    }
    ~LinkNetwork() {
        for (size_t i = 0; i < nodes.size(); i++) delete nodes[i];
    }
    // A copy would hold the same pointers and both destructors would delete them, so copying is
    // disabled.
    LinkNetwork(const LinkNetwork&) = delete;
    LinkNetwork& operator=(const LinkNetwork&) = delete;

    int countFrom(Vertex* start) {
        // Marks live in the shared vertices, so they must be cleared or a second walk would skip
        // what the first one found.
        for (size_t i = 0; i < nodes.size(); i++) nodes[i]->mark = false;
        int count = 0;
        std::vector<Vertex*> work;
        work.push_back(start);
        while (!work.empty()) {
            Vertex* n = work.back();
            work.pop_back();
            for (size_t i = 0; i < n->next.size(); i++) {
                Vertex* m = n->next[i];
                // Marking on discovery counts a vertex once even with repeated edges. The start is
                // left unmarked, so a cycle back to it adds 1.
                if (!m->mark) {
                    m->mark = true;
                    count++;
                    work.push_back(m);
                }
            }
        }
        return count;
    }

    // One entry per album in list order, so starts[0] belongs to the first album. The pointers
    // last as long as the network.
    std::vector<Vertex*> starts;

  private:
    Vertex* getNode(const std::string& name) {
        // Linear search by name; this is what joins a link to the album with that title, whichever
        // is met first.
        for (size_t i = 0; i < nodes.size(); i++)
            if (nodes[i]->name == name) return nodes[i];
        Vertex* n = new Vertex(name);
        nodes.push_back(n);
        return n;
    }
    std::vector<Vertex*> nodes;
};

class AuthorRecord {
  public:
    // Built from an author's first album, so the count begins at 1 and that price must not be
    // added again.
    AuthorRecord(const std::string& n, int firstPrice) : name(n), albums(1), total(firstPrice) {}
    std::string name;
    int albums;
    int total;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<AuthorRecord*> records;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        AuthorRecord* found = nullptr;
        for (size_t i = 0; i < records.size() && found == nullptr; i++)
            if (records[i]->name == it->getAutore()) found = records[i];
        if (found == nullptr) {
            records.push_back(new AuthorRecord(it->getAutore(), it->getPrezzo()));
        } else {
            found->albums++;
            found->total += it->getPrezzo();
        }
    }
    AuthorRecord* best = records[0];
    for (size_t i = 1; i < records.size(); i++)
        if (records[i]->albums > best->albums) best = records[i];
    // Read before the records are deleted, because best points at one of them.
    int result = best->total;
    for (size_t i = 0; i < records.size(); i++) delete records[i];
    return result;
}

int ArchivioMusicale::metodo2() {
    auto collectPrices = [](std::vector<int> acc, const Album& al) {
        acc.push_back(al.getPrezzo());
        return acc;
    };
    auto amounts = std::accumulate(content.begin(), content.end(), std::vector<int>{}, collectPrices);
    auto pickMiddle = [](std::vector<int> values) -> std::optional<int> {
        if (values.empty()) return {};
        auto centre = values.begin() + static_cast<long>(values.size() / 2);
        // Reorders the lambda's own copy just enough to put the middle value in place: 8, 1, 6
        // gives 6.
        std::nth_element(values.begin(), centre, values.end());
        return *centre;
    };
    return pickMiddle(amounts).value_or(-1);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkNetwork network(content);
    int best = -1;
    for (size_t i = 0; i < network.starts.size(); i++) {
        int c = network.countFrom(network.starts[i]);
        if (c > best) best = c;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    LinkNetwork network(content);
    return network.countFrom(network.starts[0]);
}
