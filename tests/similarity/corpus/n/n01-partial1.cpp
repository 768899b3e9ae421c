/*
 * Answers the album queries with two small helper classes, returning -1 when there are no albums.
 * TitleNetwork turns titles and links into connected nodes when it is constructed, after which
 * countReachable walks the pointers from a start node obtained with find. PriceLadder keeps prices
 * sorted as they arrive, so the middle one can be read by position. The author query works
 * directly on two parallel vectors.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// Each title is a node object; nodes point at the nodes their albums link to.
class TitleNode {
  public:
    explicit TitleNode(const std::string& name) : name(name) {}
    const std::string& getName() const { return name; }
    // The node only refers to its targets and does not delete them; repeated links are kept and
    // filtered out during the walk.
    void addLink(TitleNode* target) { links.push_back(target); }
    const std::vector<TitleNode*>& getLinks() const { return links; }

  private:
    std::string name;
    std::vector<TitleNode*> links;
};

// Owns its nodes, one per distinct name, so two equal pointers mean the same title.
class TitleNetwork {
  public:
    explicit TitleNetwork(const std::list<Album>& albums) {
        for (const Album& album : albums)
            find(album.getTitolo())->addLink(find(album.getCollegamentoA()));
    }
    ~TitleNetwork() {
        // Pointers from find must not be used after this, since the nodes go away with the
        // network.
        for (TitleNode* node : nodes)
            delete node;
    }
    // A copy would hold the same pointers, and both destructors would delete them.
    TitleNetwork(const TitleNetwork&) = delete;
    TitleNetwork& operator=(const TitleNetwork&) = delete;

    // Looks a name up and adds a node if there is none, so a link to a title that no album carries
    // still gets a node and is counted.
    TitleNode* find(const std::string& name) {
        for (TitleNode* node : nodes)
            if (node->getName() == name)
                return node;
        TitleNode* created = new TitleNode(name);
        // The vector may reallocate as it grows, but the nodes live on the heap, so links to them
        // stay valid.
        nodes.push_back(created);
        return created;
    }

    int countReachable(TitleNode* start) const {
        // start is left out here, so it counts only if a link comes back to it.
        std::vector<const TitleNode*> reached;
        std::vector<const TitleNode*> open;
        open.push_back(start);
        while (!open.empty()) {
            const TitleNode* node = open.back();
            open.pop_back();
            for (const TitleNode* next : node->getLinks()) {
                bool known = false;
                for (const TitleNode* r : reached)
                    if (r == next)
                        known = true;
                if (!known) {
                    reached.push_back(next);
                    open.push_back(next);
                }
            }
        }
        return static_cast<int>(reached.size());
    }

  private:
    std::vector<TitleNode*> nodes;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::vector<std::string> chi;
    std::vector<int> costo;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p) {
        costo.push_back(p->getPrezzo());
        chi.push_back(p->getAutore());
    }
    int tanti = chi.size();
    int record = -1;
    std::string migliore = "";
    for (int x = 0; x < tanti; x++) {
        int volte = 0;
        for (int y = 0; y < tanti; y++) {
            if (chi[y] == chi[x]) {
                volte++;
            }
        }
        // Only a higher count replaces migliore, leaving ties to the author met first.
        if (volte > record) {
            record = volte;
            migliore = chi[x];
        }
    }
    int spesa = 0;
    for (int z = 0; z < tanti; z++) {
        if (chi[z] == migliore) {
            spesa += costo[z];
        }
    }
    return spesa;
}

// Keeps a sorted vector of prices by inserting each at its place.
class PriceLadder {
  public:
    void insert(int price) {
        std::vector<int>::iterator at = prices.begin();
        // Going past equal prices puts a new one after them: inserting 20 into 10, 20, 30 stops at
        // 30 and gives 10, 20, 20, 30.
        while (at != prices.end() && *at <= price)
            ++at;
        prices.insert(at, price);
    }
    // The position is not checked, so it must be below size().
    int at(std::size_t position) const { return prices[position]; }
    std::size_t size() const { return prices.size(); }

  private:
    std::vector<int> prices;
};

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    PriceLadder ladder;
    for (const Album& album : content)
        ladder.insert(album.getPrezzo());
    return ladder.at(ladder.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    TitleNetwork network(content);
    int best = -1;
    for (const Album& album : content) {
        // The constructor already made a node for every album title, so find adds nothing here.
        int count = network.countReachable(network.find(album.getTitolo()));
        if (count > best)
            best = count;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    TitleNetwork network(content);
    return network.countReachable(network.find(content.front().getTitolo()));
}
