/*
 * Answers the four queries on content, with -1 for an empty list. Both link queries go through
 * fixedPointQuery, whose flag chooses between the first title and the maximum over all distinct
 * titles; each count comes from repeated passes over the list until the reached set stops growing.
 * The price query orders only the lower part of the prices, and the author query counts with a
 * hash map and then returns to list order to settle ties.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Both link queries: wholeArchive asks for the widest origin, otherwise only
// the first album's title is used.
static int fixedPointQuery(const std::list<Album>& stock, bool wholeArchive) {
    struct FixedPoint {
        // Held by reference, so the list must outlive the FixedPoint; here it is the caller's
        // argument.
        const std::list<Album>& stock;

        // The number of passes depends on list order. With C->D, B->C, A->B and origin A, the
        // passes add B, then C, then D, and a fourth adds nothing, giving 3. In the reverse order
        // one pass would find all three.
        int sizeStartingAt(const std::string& origin) const {
            std::unordered_set<std::string> reached;
            // Starts at 1 only to enter the loop the first time.
            int addedThisPass = 1;
            while (addedThisPass > 0) {
                addedThisPass = 0;
                for (const Album& item : stock) {
                    const std::string title = item.getTitolo();
                    if (title == origin || reached.count(title) != 0) {
                        if (reached.insert(item.getCollegamentoA()).second)
                            addedThisPass++;
                    }
                }
            }
            return static_cast<int>(reached.size());
        }
    };

    if (!stock.empty()) {
        FixedPoint fp{stock};
        if (!wholeArchive)
            return fp.sizeStartingAt(stock.front().getTitolo());
        std::unordered_set<std::string> origins;
        int most = -1;
        for (const Album& item : stock) {
            // A title shared by several albums is evaluated once, since the count depends only on
            // the title.
            if (origins.insert(item.getTitolo()).second)
                most = std::max(most, fp.sizeStartingAt(item.getTitolo()));
        }
        return most;
    }
    return -1;
}

int ArchivioMusicale::metodo4() { return fixedPointQuery(content, false); }

int ArchivioMusicale::metodo3() { return fixedPointQuery(content, true); }

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> prijzen;
        for (const Album& item : content)
            prijzen.push_back(item.getPrezzo());
        const std::size_t half = prijzen.size() / 2;
        // half + 1 never exceeds the size of a non-empty vector, and the range must include
        // position half for the next read to be in order.
        std::partial_sort(prijzen.begin(), prijzen.begin() + half + 1, prijzen.end());
        return prijzen[half];
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::unordered_map<std::string, int> perAuthor;
        for (const Album& item : content)
            perAuthor[item.getAutore()]++;
        const int highest =
            std::max_element(perAuthor.begin(), perAuthor.end(), [](const auto& x, const auto& y) {
                return x.second < y.second;
            })->second;
        // Each author is already a key, so the lookup inserts nothing. highest comes from these
        // same counts, so find_if always has a match to dereference.
        const auto leads = [&](const Album& item) { return perAuthor[item.getAutore()] == highest; };
        // walking the list in order finds the author with the earliest album first
        const std::string chosen = std::find_if(content.begin(), content.end(), leads)->getAutore();
        int amount = 0;
        for (const Album& item : content)
            if (item.getAutore() == chosen)
                amount += item.getPrezzo();
        return amount;
    }
    return -1;
}
