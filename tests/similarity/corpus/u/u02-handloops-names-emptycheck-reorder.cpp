/*
 * Prepares maps from content with buildLinkMap and authorBuckets, then lets the queries read them.
 * The author query picks the largest bucket and totals its prices in a further pass; the price
 * query counts through buckets in ascending order. For links, howManyReached spreads out from one
 * title in waves, and metodo3 takes the maximum over all titles while metodo4 uses the first
 * album's. All state is local to a call. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <vector>

static std::map<std::string, std::vector<std::string>> buildLinkMap(const std::list<Album>& items) {
    std::map<std::string, std::vector<std::string>> out;
    for (const Album& item : items) {
        out[item.getTitolo()].push_back(item.getCollegamentoA());
    }
    return out;
}

static std::map<std::string, std::vector<int>> authorBuckets(const std::list<Album>& items) {
    std::map<std::string, std::vector<int>> buckets;
    int idx = 0;
    for (const Album& item : items) {
        // operator[] creates an empty bucket on first sight of an author. Since idx only grows,
        // the first entry of a bucket is the author's earliest position.
        buckets[item.getAutore()].push_back(idx);
        ++idx;
    }
    return buckets;
}

static int howManyReached(const std::map<std::string, std::vector<std::string>>& linkMap,
                          const std::string& origin) {
    std::vector<std::string> wave{origin};
    std::set<std::string> done;
    while (!wave.empty()) {
        std::vector<std::string> upcoming;
        // wave is not changed while it is being read; new titles collect in upcoming and replace
        // it afterwards.
        for (const std::string& name : wave) {
            auto bucket = linkMap.find(name);
            if (bucket == linkMap.end()) {
                continue;
            }
            for (const std::string& dest : bucket->second) {
                // done filters repeats across all waves, so circular links cannot keep the loop
                // going. With A linking to B and B to A, starting at A gives B, then A, and a
                // count of 2.
                if (done.insert(dest).second) {
                    upcoming.push_back(dest);
                }
            }
        }
        wave = upcoming;
    }
    return static_cast<int>(done.size());
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::map<std::string, std::vector<int>> buckets = authorBuckets(content);
        int earliest = 0;
        std::size_t most = 0;
        std::string top;
        for (const auto& kv : buckets) {
            int head = kv.second.front();
            std::size_t many = kv.second.size();
            // most starts at 0 and buckets are never empty, so the first bucket wins on size.
            // After that an equal size needs an earlier position, because the map's name order
            // says nothing about list order.
            if (many > most || (many == most && head < earliest)) {
                top = kv.first;
                earliest = head;
                most = many;
            }
        }
        int money = 0;
        for (const Album& item : content) {
            if (item.getAutore() == top) {
                money += item.getPrezzo();
            }
        }
        return money;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        int goal = static_cast<int>(content.size()) / 2;
        std::map<int, std::vector<int>> priceBuckets;
        int idx = 0;
        for (const Album& item : content) {
            priceBuckets[item.getPrezzo()].push_back(idx++);
        }
        int passed = 0;
        for (const auto& kv : priceBuckets) {
            passed += static_cast<int>(kv.second.size());
            // The sorted position goal falls in the first bucket that pushes the running count
            // past it. For 10, 20, 20 goal is 1: the count goes 1, then 3, so 20 is returned.
            if (passed > goal) {
                return kv.first;
            }
        }
        return -1;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        return howManyReached(buildLinkMap(content), content.front().getTitolo());
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        std::map<std::string, std::vector<std::string>> linkMap = buildLinkMap(content);
        int record = -1;
        // Keys are distinct, so albums sharing a title cause a single walk that follows all their
        // links.
        for (const auto& kv : linkMap) {
            int here = howManyReached(linkMap, kv.first);
            if (here > record) {
                record = here;
            }
        }
        return record;
    }
    return -1;
}
