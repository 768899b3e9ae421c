/*
 * Works out the upper median price, spending on the most frequent author, and link reach. The
 * reach methods share reachableCount, which calls nextLevel until a level adds no new title;
 * nextLevel asks linksOf for the targets of each title and records new ones in known, the one list
 * carried from level to level. An empty list gives -1 before any helper runs.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        typedef std::vector<int> Prices;
        Prices all;
        for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p)
            all.push_back(p->getPrezzo());
        std::sort(all.begin(), all.end());
        // Integer division picks the upper middle: 4, 6, 7 gives index 1, so 6, and 4, 6 also
        // gives index 1, so 6.
        return all[all.size() / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        typedef std::list<Album>::const_iterator Cursor;
        int top = -1;
        std::string topName;
        for (Cursor p = content.begin(); p != content.end(); ++p) {
            int same = 0;
            for (Cursor q = content.begin(); q != content.end(); ++q)
                if (q->getAutore() == p->getAutore())
                    ++same;
            // Skipping equal counts keeps the earlier author on a tie.
            if (same <= top)
                continue;
            topName = p->getAutore();
            top = same;
        }
        int cash = 0;
        for (Cursor p = content.begin(); p != content.end(); ++p)
            if (p->getAutore() == topName)
                cash += p->getPrezzo();
        return cash;
    }
    return -1;
}

// ---- links: small helpers, level by level ----

static bool hasTitle(const Album& album, const std::string& title) { return album.getTitolo() == title; }

static bool isKnown(const std::vector<std::string>& known, const std::string& title) {
    return std::find(known.begin(), known.end(), title) != known.end();
}

// Several albums may share a title; the links of each one are gathered, in list order.
static std::vector<std::string> linksOf(const std::list<Album>& albums, const std::string& title) {
    std::vector<std::string> out;
    for (const Album& album : albums)
        if (hasTitle(album, title))
            out.push_back(album.getCollegamentoA());
    return out;
}

static std::vector<std::string> nextLevel(const std::list<Album>& albums, const std::vector<std::string>& level,
                                          std::vector<std::string>& known) {
    std::vector<std::string> next;
    for (const std::string& title : level) {
        for (const std::string& link : linksOf(albums, title)) {
            // Testing and recording at once, not after the level is done, keeps a link shared by
            // two titles of the same level from being added twice.
            if (!isKnown(known, link)) {
                known.push_back(link);
                next.push_back(link);
            }
        }
    }
    return next;
}

static int reachableCount(const std::list<Album>& albums, const std::string& start) {
    std::vector<std::string> known;
    std::vector<std::string> level(1, start);
    // With A to B, B to C and C to A, starting at A, the levels are A, B, C, A, then empty, and
    // known ends as B, C, A, so the count is 3. The start is not put in known beforehand. The new
    // level is fully built before it replaces the one being read.
    while (!level.empty())
        level = nextLevel(albums, level, known);
    return static_cast<int>(known.size());
}

// Needs a non-empty list, which metodo4 checks before calling.
static std::string firstTitle(const std::list<Album>& albums) { return albums.front().getTitolo(); }

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int largest = -1;
    for (const Album& album : content) {
        int count = reachableCount(content, album.getTitolo());
        if (count > largest)
            largest = count;
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachableCount(content, firstTitle(content));
}
