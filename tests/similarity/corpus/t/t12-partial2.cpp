/*
 * Models the albums as small linked objects and answers each query from them. Author totals come
 * from heap-allocated records searched by name, while the link queries build a LinkNetwork whose
 * nodes point at one another and count the nodes reached from a start. The network is a local of
 * each query, so its nodes live just as long as the call. The price query uses a hand-managed heap
 * instead of objects. An empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// An author and the running figures of their albums.
class AuthorRecord {
  public:
    explicit AuthorRecord(const std::string& name) : name(name), albums(0), spent(0) {}
    void addAlbum(int price) {
        albums++;
        spent += price;
    }
    const std::string& getName() const { return name; }
    int getAlbums() const { return albums; }
    int getSpent() const { return spent; }

  private:
    std::string name;
    int albums;
    int spent;
};

// A title of the link network with pointers to the titles it links to.
class TitleNode {
  public:
    explicit TitleNode(const std::string& title) : title(title) {}
    // Stores a borrowed pointer; LinkNetwork owns the node. The same target may be added twice,
    // which countReachable tolerates because it collects into a set.
    void linkTo(TitleNode* other) { targets.push_back(other); }
    const std::vector<TitleNode*>& getTargets() const { return targets; }

  private:
    std::string title;
    std::vector<TitleNode*> targets;
};

// Owns one TitleNode per distinct title, whether the title comes from an album or only from a
// link. Edges between nodes are plain pointers, which stay valid because the map stores pointers
// and the nodes themselves never move.
class LinkNetwork {
  public:
    explicit LinkNetwork(std::list<Album>& albums) {
        for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it)
            nodeFor(it->getTitolo())->linkTo(nodeFor(it->getCollegamentoA()));
    }
    ~LinkNetwork() {
        for (std::map<std::string, TitleNode*>::iterator it = nodes.begin(); it != nodes.end(); ++it)
            delete it->second;
    }
    // Copying is disabled because two networks holding the same node pointers would both delete
    // them.
    LinkNetwork(const LinkNetwork&) = delete;
    LinkNetwork& operator=(const LinkNetwork&) = delete;

    // Looks a title up and creates its node on a miss, so a link may name a title before its album
    // has been seen, or one that has no album.
    TitleNode* nodeFor(const std::string& title) {
        std::map<std::string, TitleNode*>::iterator it = nodes.find(title);
        if (it != nodes.end())
            return it->second;
        TitleNode* node = new TitleNode(title);
        nodes[title] = node;
        return node;
    }

    int countReachable(TitleNode* start) const {
        std::set<TitleNode*> seenNodes;
        std::vector<TitleNode*> toVisit;
        toVisit.push_back(start);
        while (!toVisit.empty()) {
            TitleNode* node = toVisit.back();
            toVisit.pop_back();
            const std::vector<TitleNode*>& targets = node->getTargets();
            // insert reports whether the node is new; only new nodes are queued, so each is queued
            // at most once besides the start, and cycles end. The start is counted only if a link
            // leads back to it.
            for (size_t i = 0; i < targets.size(); i++)
                if (seenNodes.insert(targets[i]).second)
                    toVisit.push_back(targets[i]);
        }
        return (int)seenNodes.size();
    }

  private:
    std::map<std::string, TitleNode*> nodes;
};

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::vector<AuthorRecord*> records;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        AuthorRecord* record = nullptr;
        for (size_t i = 0; i < records.size() && record == nullptr; i++)
            if (records[i]->getName() == it->getAutore())
                record = records[i];
        if (record == nullptr) {
            record = new AuthorRecord(it->getAutore());
            records.push_back(record);
        }
        record->addAlbum(it->getPrezzo());
    }
    AuthorRecord* best = records[0];
    // Records stand in order of first appearance, so the strict comparison lets the earliest
    // author keep a tie.
    for (size_t i = 1; i < records.size(); i++)
        if (records[i]->getAlbums() > best->getAlbums())
            best = records[i];
    // The sum is copied out before the loop below deletes the record it belongs to.
    int result = best->getSpent();
    for (size_t i = 0; i < records.size(); i++)
        delete records[i];
    return result;
}

// Min-heap kept by hand in a vector: pop n/2 times, then the root is the answer.
int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> h;
    for (const Album& a : content) h.push_back(a.getPrezzo());
    std::make_heap(h.begin(), h.end(), std::greater<>());
    std::size_t drops = content.size() / 2;
    while (drops-- > 0)
    {
        // With greater the smallest price sits at the front. pop_heap moves it to the back and
        // restores the heap on the rest; pop_back then removes it, so both calls are needed and in
        // this order.
        std::pop_heap(h.begin(), h.end(), std::greater<>());
        h.pop_back();
    }
    return h.front();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    LinkNetwork network(content);
    int best = -1;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // The constructor has already made a node for this title, so the lookup adds nothing to
        // the network.
        int n = network.countReachable(network.nodeFor(it->getTitolo()));
        if (n > best)
            best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    LinkNetwork network(content);
    return network.countReachable(network.nodeFor(content.front().getTitolo()));
}
