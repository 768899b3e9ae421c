#include "ArchivioMusicale.h"
#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

// Java-style: a graph object that owns its nodes through pointers.
class TitleNode {
  public:
    explicit TitleNode(const std::string& n) : name(n) {}
    std::string name;
    std::vector<TitleNode*> next;
    bool mark = false;
};

class TitleGraph {
  public:
    explicit TitleGraph(std::list<Album>& albums) {
        for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
            TitleNode* from = getNode(it->getTitolo());
            TitleNode* to = getNode(it->getCollegamentoA());
            from->next.push_back(to);
            starts.push_back(from);
        }
    }
    ~TitleGraph() {
        for (size_t i = 0; i < nodes.size(); i++) delete nodes[i];
    }
    TitleGraph(const TitleGraph&) = delete;
    TitleGraph& operator=(const TitleGraph&) = delete;

    int countFrom(TitleNode* start) {
        for (size_t i = 0; i < nodes.size(); i++) nodes[i]->mark = false;
        int count = 0;
        std::vector<TitleNode*> work;
        work.push_back(start);
        while (!work.empty()) {
            TitleNode* n = work.back();
            work.pop_back();
            for (size_t i = 0; i < n->next.size(); i++) {
                TitleNode* m = n->next[i];
                if (!m->mark) {
                    m->mark = true;
                    count++;
                    work.push_back(m);
                }
            }
        }
        return count;
    }

    std::vector<TitleNode*> starts;

  private:
    TitleNode* getNode(const std::string& name) {
        for (size_t i = 0; i < nodes.size(); i++)
            if (nodes[i]->name == name) return nodes[i];
        TitleNode* n = new TitleNode(name);
        nodes.push_back(n);
        return n;
    }
    std::vector<TitleNode*> nodes;
};

class AuthorRecord {
  public:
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
        std::nth_element(values.begin(), centre, values.end());
        return *centre;
    };
    return pickMiddle(amounts).value_or(-1);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    TitleGraph graph(content);
    int best = -1;
    for (size_t i = 0; i < graph.starts.size(); i++) {
        int c = graph.countFrom(graph.starts[i]);
        if (c > best) best = c;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    TitleGraph graph(content);
    return graph.countFrom(graph.starts[0]);
}
