/*
 * Answers the four archive queries, with -1 for an empty list. Heaps pick the leading author and
 * the middle price. The link queries turn the albums into a TitleWeb of linked Title nodes and
 * count with fanOut what can be reached from a title: metodo3 takes the maximum over the albums,
 * metodo4 the first album's count.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, int> albums;
    std::unordered_map<std::string, int> earliest;
    std::unordered_map<std::string, int> spent;
    int idx = 0;
    for (const Album& al : content) {
        albums[al.getAutore()]++;
        spent[al.getAutore()] += al.getPrezzo();
        if (earliest.find(al.getAutore()) == earliest.end()) earliest[al.getAutore()] = idx;
        idx++;
    }
    // heap of (albums, -first position): the top is the winner
    std::priority_queue<std::pair<int, int>> heap;
    std::vector<std::string> byPos(content.size());
    for (const auto& e : albums) {
        // Negating the position makes the earlier author larger on equal counts: with 2 albums
        // each, first at 0 and 1, the pairs are (2, 0) and (2, -1), and (2, 0) comes out on top.
        heap.push(std::make_pair(e.second, -earliest[e.first]));
        byPos[earliest[e.first]] = e.first;
    }
    return spent[byPos[-heap.top().second]];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> low;
    for (const Album& al : content) low.push(al.getPrezzo());
    // Removes the smaller half from a min-heap: of 40, 10, 30, 20 it drops 10 and 20, leaving 30
    // on top. It removes fewer than all, so top has an element.
    for (std::size_t drop = content.size() / 2; drop > 0; --drop) low.pop();
    return low.top();
}

struct Title {
    std::string text;
    std::vector<Title*> next;
};

namespace {
class TitleWeb {
  public:
    explicit TitleWeb(const std::list<Album>& all) {
        for (const Album& al : all) {
            Title* to = get(al.getCollegamentoA());
            get(al.getTitolo())->next.push_back(to);
        }
    }
    Title* at(const std::string& text) const {
        auto f = titles.find(text);
        return f == titles.end() ? nullptr : f->second.get();
    }
    // Needs a non-null start, so the callers look up titles taken from the list that built the
    // web.
    int fanOut(Title* from) const {
        std::set<Title*> reached;
        std::vector<Title*> pending{from};
        while (!pending.empty()) {
            Title* t = pending.back();
            pending.pop_back();
            for (Title* u : t->next)
                if (reached.insert(u).second) pending.push_back(u);
        }
        return static_cast<int>(reached.size());
    }

  private:
    Title* get(const std::string& text) {
        auto& owner = titles[text];
        // Each Title is allocated on its own and owned by the map, so the raw pointers in next
        // hold while the web lives.
        if (!owner) owner = std::make_unique<Title>(Title{text, {}});
        return owner.get();
    }
    std::map<std::string, std::unique_ptr<Title>> titles;
};
} // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    TitleWeb web(content);
    int widest = 0;
    for (const Album& al : content) {
        int s = web.fanOut(web.at(al.getTitolo()));
        if (s > widest) widest = s;
    }
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    TitleWeb web(content);
    return web.fanOut(web.at(content.front().getTitolo()));
}
