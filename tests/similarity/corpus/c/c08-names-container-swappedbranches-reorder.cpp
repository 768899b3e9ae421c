/*
 * Computes four int results from the album list content, or -1 when it is empty. The price and
 * author results come from direct scans and a sorted copy. The link results go through netOf,
 * which turns the list into a LinkNet, and then through sizeFrom, which counts the set that spread
 * collects. The net is a local of each call, so it reflects content at that moment.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

struct ByCost {
    bool operator()(const Album& a, const Album& b) const {
        return a.getPrezzo() < b.getPrezzo();
    }
};

// titles as nodes, every album adds an arrow title -> link
class LinkNet {
  public:
    void connect(const std::string& src, const std::string& dst) {
        arrows_[src].push_back(dst);
    }

    int sizeFrom(const std::string& origin) const {
        return static_cast<int>(spread(origin).size());
    }

    // level by level from the origin; the origin itself only if an arrow comes back
    std::set<std::string> spread(const std::string& origin) const {
        std::list<std::string> queue{origin};
        std::set<std::string> got;
        while (!queue.empty()) {
            // Copied, not referenced, because pop_front destroys the element on the next line.
            const std::string cur = queue.front();
            queue.pop_front();
            const auto arrows = arrows_.find(cur);
            if (arrows != arrows_.end()) {
                for (const std::string& dst : arrows->second) {
                    // Skipping titles already in got bounds the walk: a title is queued at most
                    // once after the origin, even when arrows form a loop.
                    if (got.count(dst) != 0)
                        continue;
                    got.insert(dst);
                    queue.push_back(dst);
                }
            }
        }
        return got;
    }

  private:
    std::map<std::string, std::list<std::string>> arrows_;
};

LinkNet netOf(const std::list<Album>& list) {
    LinkNet net;
    for (const Album& alb : list)
        net.connect(alb.getTitolo(), alb.getCollegamentoA());
    return net;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    std::unordered_set<std::string> met;
    std::list<std::string> names;
    for (const Album& alb : content) {
        // The second member of insert's result is false for a repeat, so names keeps the order of
        // first appearance.
        if (!met.insert(alb.getAutore()).second)
            continue;
        names.push_back(alb.getAutore());
    }

    int highest = 0;
    std::string champion = names.front();
    for (const std::string& name : names) {
        int n = 0;
        for (const Album& alb : content)
            if (alb.getAutore() == name)
                ++n;
        // An equal count does not replace the champion, so a tie goes to the author listed first.
        if (n <= highest)
            continue;
        champion = name;
        highest = n;
    }

    int cost = 0;
    for (const Album& alb : content)
        if (alb.getAutore() == champion)
            cost += alb.getPrezzo();
    return cost;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<Album> ordered(content.begin(), content.end());
    // Only the copy is sorted; metodo4 relies on the first album of content.
    std::sort(ordered.begin(), ordered.end(), ByCost());
    return ordered[ordered.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return netOf(content).sizeFrom(content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int top = -1;
    // Built once and shared by all the walks below. An album's own link is always reached from its
    // title, so the result is at least 1.
    const LinkNet net = netOf(content);
    for (const Album& alb : content)
        top = std::max(top, net.sizeFrom(alb.getTitolo()));
    return top;
}
