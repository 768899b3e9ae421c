/*
 * Splits the author query into two steps and answers the link queries from a title index. collect
 * fills an AuthorData in one pass, and pickWinner then chooses from it, so metodo1 must call them
 * in that order. metodo3 and metodo4 both build the index with buildLinks and count reachable
 * titles with bfs, from each title or from the first album's. Empty content takes the else branch
 * and gives -1.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The three maps share the same keys, because collect writes to all of them for each album;
// pickWinner relies on this when it reads firstSeen by an albumsPerAuthor key.
struct AuthorData {
    std::map<std::string, int> albumsPerAuthor;
    std::map<std::string, int> pricePerAuthor;
    std::map<std::string, int> firstSeen;
};

// one pass fills the counts, and the position where each author first appears
static AuthorData collect(std::list<Album>& albums) {
    AuthorData d;
    int position = 0;
    for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
        std::string who = it->getAutore();
        // Tests for the key and not the value, as the first author is stored with position 0.
        if (d.firstSeen.count(who) != 0) {
            // already seen
        } else {
            d.firstSeen[who] = position;
        }
        d.albumsPerAuthor[who]++;
        d.pricePerAuthor[who] += it->getPrezzo();
        // Advances for each album, not each author, so firstSeen holds list positions: authors X,
        // X, Y give X 0 and Y 2.
        position++;
    }
    return d;
}

// Expects at least one author; with empty maps the loop does not run and the result is an empty
// name.
static std::string pickWinner(AuthorData& d) {
    std::string winner;
    int winnerCount = 0, winnerFirst = 0;
    for (std::map<std::string, int>::iterator it = d.albumsPerAuthor.begin(); it != d.albumsPerAuthor.end(); ++it) {
        int first = d.firstSeen[it->first];
        // A higher count wins outright, and an equal one wins only with an earlier first album, so
        // the result does not depend on the map's alphabetical order.
        bool better = it->second > winnerCount || (it->second == winnerCount && first < winnerFirst);
        if (!better) continue;
        winner = it->first;
        winnerCount = it->second;
        winnerFirst = first;
    }
    return winner;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        AuthorData d = collect(content);
        std::string winner = pickWinner(d);
        std::ostringstream log;
        log << "winner " << winner << " with " << d.albumsPerAuthor[winner] << " albums";
        if (d.pricePerAuthor.count(winner) == 0) return 0;
        return d.pricePerAuthor[winner];
    } else {
        return -1;
    }
}

// a min-heap, popped n/2 times
int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
        for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) heap.push(it->getPrezzo());
        // Half the size, rounded down, is the index of the wanted price in ascending order: 5
        // prices skip 2 and return the third.
        int skip = heap.size() / 2;
        for (int i = 0; i < skip; i++) {
            if (heap.empty()) break;
            heap.pop();
        }
        return heap.top();
    } else {
        return -1;
    }
}

// Maps a title to the links of the albums that bear it, in list order.
typedef std::map<std::string, std::vector<std::string>> LinkMap;

static LinkMap buildLinks(std::list<Album>& albums) {
    LinkMap out;
    for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it)
        out[it->getTitolo()].push_back(it->getCollegamentoA());
    return out;
}

// breadth first from start; start only counts when a link leads back to it
static int bfs(LinkMap& links, const std::string& start) {
    std::set<std::string> reached;
    std::queue<std::string> q;
    q.push(start);
    while (!q.empty()) {
        std::string cur = q.front();
        q.pop();
        LinkMap::iterator found = links.find(cur);
        if (found != links.end()) {
            for (size_t i = 0; i < found->second.size(); i++) {
                const std::string& nxt = found->second[i];
                // Targets already reached are not queued again, so the queue empties even when
                // links form a loop.
                if (reached.find(nxt) != reached.end()) continue;
                reached.insert(nxt);
                q.push(nxt);
            }
        }
    }
    return reached.size();
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        LinkMap links = buildLinks(content);
        int best = 0;
        for (LinkMap::iterator it = links.begin(); it != links.end(); ++it) {
            // Starts from distinct titles, so shared titles are searched once.
            int n = bfs(links, it->first);
            if (n > best) best = n;
        }
        if (best < 1) best = 1;
        return best;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        LinkMap links = buildLinks(content);
        // The first album's title is always a key here, because buildLinks has just read the same
        // list.
        return bfs(links, content.begin()->getTitolo());
    } else {
        return -1;
    }
}
