#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <string>
#include <vector>

namespace {

// Numbers the distinct strings 0, 1, 2, ... in the order they are first seen.
class Interner {
  public:
    int id(const std::string& s) {
        std::map<std::string, int>::const_iterator it = ids_.find(s);
        if (it != ids_.end()) return it->second;
        const int fresh = static_cast<int>(ids_.size());
        ids_.insert(std::make_pair(s, fresh));
        return fresh;
    }
    int size() const { return static_cast<int>(ids_.size()); }

  private:
    std::map<std::string, int> ids_;
};

struct LinkGraph {
    std::vector<std::vector<int>> out;  // out[u]: nodes linked from node u
    std::vector<int> albumNode;         // node of each album's title, list order
};

LinkGraph makeGraph(const std::list<Album>& albums) {
    Interner names;
    LinkGraph g;
    for (const Album& a : albums) {
        const int from = names.id(a.getTitolo());
        const int to = names.id(a.getCollegamentoA());
        g.out.resize(names.size());
        g.out[from].push_back(to);
        g.albumNode.push_back(from);
    }
    return g;
}

int bfs(const LinkGraph& g, int start) {
    std::vector<char> seen(g.out.size(), 0);
    std::queue<int> q;
    q.push(start);
    int reached = 0;
    while (!q.empty()) {
        const int u = q.front();
        q.pop();
        for (int v : g.out[u]) {
            if (seen[v]) continue;
            seen[v] = 1;
            ++reached;
            q.push(v);
        }
    }
    return reached;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // author ids follow first appearance, so the lowest id wins a tie
    Interner authors;
    std::vector<int> albums, total;
    for (const Album& a : content) {
        const int who = authors.id(a.getAutore());
        albums.resize(authors.size(), 0);
        total.resize(authors.size(), 0);
        ++albums[who];
        total[who] += a.getPrezzo();
    }
    int leader = 0;
    for (int who = 1; who < authors.size(); ++who)
        if (albums[who] > albums[leader]) leader = who;
    return total[leader];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // how many albums have each price; then walk the prices upwards to position n/2
    std::map<int, int> howMany;
    for (const Album& a : content) ++howMany[a.getPrezzo()];
    int position = static_cast<int>(content.size()) / 2;
    for (const auto& [price, count] : howMany) {
        if (position < count) return price;
        position -= count;
    }
    return -1;  // not reached: the counts add up to the size
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const LinkGraph g = makeGraph(content);
    std::vector<int> memo(g.out.size(), -1);
    int best = -1;
    for (int node : g.albumNode) {
        if (memo[node] < 0) memo[node] = bfs(g, node);
        if (memo[node] > best) best = memo[node];
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const LinkGraph g = makeGraph(content);
    return bfs(g, g.albumNode.front());
}
