/*
 * Answers the four queries by passing over the albums repeatedly instead of sorting or building a
 * graph. metodo1 and metodo2 go through forEachAlbum, which hands each album and its position to a
 * callback. metodo3 and metodo4 copy titles and links into two parallel vectors and let
 * reachedTitleCount sweep them. An empty list gives -1 everywhere, and that check also protects
 * from.front().
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Every query visits the albums through one callback-driven loop.
using Visitor = std::function<void(const Album&, std::size_t)>;

static void forEachAlbum(const std::list<Album>& albums, const Visitor& onAlbum) {
    std::size_t position = 0;
    for (const Album& album : albums) onAlbum(album, position++);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, std::pair<int, std::size_t>> perAuthor;  // albums, first position
    forEachAlbum(content, [&perAuthor](const Album& album, std::size_t position) {
        // insert leaves an existing entry alone, so the position stays that of the author's first
        // album; the returned iterator points to the entry in either case and the count is raised
        // there.
        auto inserted = perAuthor.insert({album.getAutore(), {0, position}});
        inserted.first->second.first += 1;
    });
    std::string chosen;
    int chosenCount = 0;
    std::size_t chosenFirst = 0;
    for (const auto& entry : perAuthor) {
        const bool more = entry.second.first > chosenCount;
        // The map is walked in name order, not list order, so ties need the stored position. If Z
        // has 2 albums from position 0 and A has 2 from position 1, A is seen first but Z replaces
        // it.
        const bool tieEarlier = entry.second.first == chosenCount && entry.second.second < chosenFirst;
        if (more || tieEarlier) {
            chosen = entry.first;
            chosenCount = entry.second.first;
            chosenFirst = entry.second.second;
        }
    }
    int total = 0;
    forEachAlbum(content, [&](const Album& album, std::size_t) {
        if (album.getAutore() == chosen) total += album.getPrezzo();
    });
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // a binary search over the price range for the smallest p with more than n/2 prices <= p
    int low = 0;
    int high = 0;
    bool first = true;
    forEachAlbum(content, [&](const Album& album, std::size_t) {
        // The first flag makes the opening album set both bounds, so no starting value can distort
        // the range.
        if (first || album.getPrezzo() < low) low = album.getPrezzo();
        if (first || album.getPrezzo() > high) high = album.getPrezzo();
        first = false;
    });
    const std::size_t half = content.size() / 2;
    while (low < high) {
        // Rounds down, so probe stays below high and both branches shrink the range.
        const int probe = low + (high - low) / 2;
        std::size_t atMost = 0;
        forEachAlbum(content, [&](const Album& album, std::size_t) {
            if (album.getPrezzo() <= probe) ++atMost;
        });
        // The answer stays within low..high. Prices 10, 20, 30, 40 have half = 2: probe 25 finds
        // 2, so low becomes 26; probe 33 finds 3, so high becomes 33. The range closes on 30.
        if (atMost > half)
            high = probe;
        else
            low = probe + 1;
    }
    return low;
}

// Sweep the albums again and again, marking the link of every reached title, until a sweep adds nothing.
static int reachedTitleCount(const std::vector<std::string>& from, const std::vector<std::string>& to,
                             const std::string& origin) {
    std::vector<std::string> marked;
    bool grew;
    do {
        grew = false;
        for (std::size_t k = 0; k < from.size(); ++k) {
            bool sourceMarked = from[k] == origin;
            bool targetMarked = false;
            for (const std::string& m : marked) {
                sourceMarked = sourceMarked || m == from[k];
                targetMarked = targetMarked || m == to[k];
            }
            // marked gets a link only once, so each sweep but the last adds a title and the loop
            // ends after a finite number of sweeps.
            if (!sourceMarked || targetMarked) continue;
            marked.push_back(to[k]);
            grew = true;
        }
    } while (grew);
    return static_cast<int>(marked.size());
}

int ArchivioMusicale::metodo3() {
    int largest = -1;
    if (content.empty()) return largest;
    std::vector<std::string> from, to;
    for (const Album& album : content) {
        from.push_back(album.getTitolo());
        to.push_back(album.getCollegamentoA());
    }
    // Duplicate titles are swept again, which costs time but cannot alter the maximum.
    for (const std::string& start : from) {
        const int here = reachedTitleCount(from, to, start);
        if (here > largest) largest = here;
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<std::string> from, to;
    for (const Album& album : content) {
        from.push_back(album.getTitolo());
        to.push_back(album.getCollegamentoA());
    }
    return reachedTitleCount(from, to, from.front());
}
