/*
 * Answers the archive queries through two helpers: one flattens the list into indexable pointers,
 * the other follows links over that view. metodo1, metodo3 and metodo4 build a fresh view per call
 * and test its size for the empty case, while metodo2 copies the prices and sorts them itself. The
 * helpers own no albums, so they are meant to live no longer than the call that made them.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// A read-only view of the archive: pointers to its albums, in list order.
class AlbumView {
  public:
    explicit AlbumView(std::list<Album>& albums) {
        // List nodes do not move, so these addresses hold as long as the albums stay in the list.
        for (Album& a : albums) items.push_back(&a);
    }

    int size() const { return static_cast<int>(items.size()); }
    const Album* get(int i) const { return items[static_cast<std::size_t>(i)]; }

    int albumsBy(const std::string& author) const {
        int n = 0;
        for (const Album* a : items)
            if (a->getAutore() == author) n++;
        return n;
    }

    int priceOf(const std::string& author) const {
        int sum = 0;
        for (const Album* a : items)
            if (a->getAutore() == author) sum += a->getPrezzo();
        return sum;
    }

  private:
    std::vector<const Album*> items;
};

// Walks links from one title; remembers reached titles by pointer to the link string.
class LinkWalker {
  public:
    explicit LinkWalker(const AlbumView& v) : view(v) {}

    int countFrom(const std::string& title) {
        // Both lists are emptied first, so one walker can serve many starting titles without
        // carrying results over.
        reached.clear();
        pending.clear();
        pending.push_back(title);
        while (!pending.empty()) {
            std::string t = pending.back();
            pending.pop_back();
            for (int i = 0; i < view.size(); i++) {
                const Album* a = view.get(i);
                // The title test comes first, so the linear search through reached runs only for
                // albums that match.
                if (a->getTitolo() == t && !alreadyHave(a->getCollegamentoA())) {
                    reached.push_back(a->getCollegamentoA());
                    pending.push_back(a->getCollegamentoA());
                }
            }
        }
        return static_cast<int>(reached.size());
    }

  private:
    bool alreadyHave(const std::string& t) const {
        for (const std::string& r : reached)
            if (r == t) return true;
        return false;
    }

    // Held by reference: the view must outlive the walker, which is why callers declare it first.
    const AlbumView& view;
    // Full string copies in order of discovery; their number is the result.
    std::vector<std::string> reached;
    std::vector<std::string> pending;
};

int ArchivioMusicale::metodo1() {
    AlbumView view(content);
    if (view.size() == 0) return -1;
    // The first album is the provisional leader, so the loop starts at 1 and only a higher count
    // displaces it. Ties stay with the earlier author.
    const Album* leader = view.get(0);
    int leaderAlbums = view.albumsBy(leader->getAutore());
    for (int i = 1; i < view.size(); i++) {
        int n = view.albumsBy(view.get(i)->getAutore());
        if (n > leaderAlbums) {
            leaderAlbums = n;
            leader = view.get(i);
        }
    }
    return view.priceOf(leader->getAutore());
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) return -1;
    std::vector<int> cost;
    for (std::list<Album>::iterator cur = content.begin(); cur != content.end(); ++cur)
        cost.push_back(cur->getPrezzo());
    int len = (int)cost.size();
    for (int step = len / 2; step > 0; step /= 2) {
        for (int a = step; a < len; ++a) {
            int keep = cost[a];
            int b = a;
            // Shifts dearer entries up by step until keep has its place; the final round with step
            // 1 completes the order.
            for (; b >= step && cost[b - step] > keep; b -= step) cost[b] = cost[b - step];
            cost[b] = keep;
        }
    }
    // For costs 4, 7, 9, 12 the index is 2 and the result 9.
    return cost[len / 2];
}

int ArchivioMusicale::metodo3() {
    AlbumView view(content);
    if (view.size() == 0) return -1;
    LinkWalker walker(view);
    int best = -1;
    for (int i = 0; i < view.size(); i++) {
        int n = walker.countFrom(view.get(i)->getTitolo());
        if (n > best) best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    AlbumView view(content);
    if (view.size() == 0) return -1;
    LinkWalker walker(view);
    return walker.countFrom(view.get(0)->getTitolo());
}
