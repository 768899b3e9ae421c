/*
 * Answers the four archive queries with plain index loops over a vector copied from `content`;
 * only the price median reads the list directly. The author query finds the most frequent author
 * and then adds up that author's prices. The link queries share one breadth-first walk that
 * searches the album vector again for each title it expands, so no index has to be built or kept
 * in step. An empty archive yields -1 before any helper that needs a first album runs.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <functional>
#include <queue>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

static bool archiveIsEmpty(const std::list<Album>& albums) {
    return albums.empty();
}

static std::vector<Album> albumsAsVector(const std::list<Album>& albums) {
    return std::vector<Album>(albums.begin(), albums.end());
}

static bool sameText(const std::string& first, const std::string& second) {
    return first == second;
}

static int countAlbumsOfAuthor(const std::vector<Album>& albums, const std::string& author) {
    int count = 0;
    for (std::size_t index = 0; index < albums.size(); ++index)
        if (sameText(albums[index].getAutore(), author))
            ++count;
    return count;
}

static int totalPriceOfAuthor(const std::vector<Album>& albums, const std::string& author) {
    int total = 0;
    for (std::size_t index = 0; index < albums.size(); ++index)
        if (sameText(albums[index].getAutore(), author))
            total += albums[index].getPrezzo();
    return total;
}

// Needs a non-empty vector, because the first album's author is the initial best. The albums are
// counted again for each candidate, so the cost grows with the square of the archive size.
static std::string authorWithMostAlbums(const std::vector<Album>& albums) {
    std::string bestAuthor = albums[0].getAutore();
    int bestCount = countAlbumsOfAuthor(albums, bestAuthor);
    for (std::size_t index = 1; index < albums.size(); ++index) {
        const std::string candidate = albums[index].getAutore();
        const int candidateCount = countAlbumsOfAuthor(albums, candidate);
        // A later author must have strictly more albums to take over, so a tie stays with the one
        // that appears first.
        if (candidateCount > bestCount) {
            bestAuthor = candidate;
            bestCount = candidateCount;
        }
    }
    return bestAuthor;
}

static bool listContains(const std::vector<std::string>& titles, const std::string& title) {
    for (std::size_t index = 0; index < titles.size(); ++index)
        if (sameText(titles[index], title))
            return true;
    return false;
}

// Several albums may share a title, so the result can hold several links and even repeats; callers
// remove the duplicates.
static std::vector<std::string> directLinksOf(const std::vector<Album>& albums,
                                              const std::string& title) {
    std::vector<std::string> links;
    for (std::size_t index = 0; index < albums.size(); ++index)
        if (sameText(albums[index].getTitolo(), title))
            links.push_back(albums[index].getCollegamentoA());
    return links;
}

// The reached titles are also the work list: everything before `next` has
// been expanded already.
static int numberOfReachableTitles(const std::vector<Album>& albums, const std::string& start) {
    // The start title itself is not put in the list. It is counted only when some link leads back
    // to it, as with links A to B and B to A, where the walk from A returns 2.
    std::vector<std::string> reached;
    std::vector<std::string> firstStep = directLinksOf(albums, start);
    for (std::size_t index = 0; index < firstStep.size(); ++index)
        if (!listContains(reached, firstStep[index]))
            reached.push_back(firstStep[index]);

    // The size is read again on each pass because the body appends to `reached`. Titles are added
    // only when absent, so a cycle stops producing work and the loop ends.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        // The links come back as a separate vector, so appending to `reached` below cannot disturb
        // the loop over `step`.
        const std::vector<std::string> step = directLinksOf(albums, reached[next]);
        for (std::size_t index = 0; index < step.size(); ++index)
            if (!listContains(reached, step[index]))
                reached.push_back(step[index]);
    }
    return static_cast<int>(reached.size());
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

int ArchivioMusicale::metodo1() {
    if (archiveIsEmpty(content))
        return -1;
    const std::vector<Album> albums = albumsAsVector(content);
    return totalPriceOfAuthor(albums, authorWithMostAlbums(albums));
}

namespace {
typedef std::priority_queue<int, std::deque<int>, std::less<int>> Bottom;
typedef std::priority_queue<int, std::deque<int>, std::greater<int>> Top;
}  // namespace

// Top's least is at position n/2 once Top holds the larger half (one extra when odd).
static void balancedPush(Bottom& bottom, Top& top, int value) {
    // The value passes through `bottom` so that the largest of the lower half moves up. Pushing
    // straight into `top` could leave a small value above a larger one in `bottom`.
    bottom.push(value);
    top.push(bottom.top());
    bottom.pop();
    // `top` may hold at most one more element than `bottom`; beyond that its smallest goes back.
    // With prices 8 and 2, `top` briefly holds both, then 2 returns to `bottom` and 8 is the
    // answer.
    if (top.size() <= bottom.size() + 1)
        return;
    bottom.push(top.top());
    top.pop();
}

int ArchivioMusicale::metodo2() {
    Bottom bottom;
    Top top;
    for (std::list<Album>::const_iterator it = content.cbegin(); it != content.cend(); ++it)
        balancedPush(bottom, top, it->getPrezzo());
    if (top.empty())
        return -1;
    return top.top();
}

int ArchivioMusicale::metodo3() {
    if (archiveIsEmpty(content))
        return -1;
    const std::vector<Album> albums = albumsAsVector(content);
    int largest = -1;
    for (std::size_t index = 0; index < albums.size(); ++index) {
        // Albums with the same title repeat the same walk, which costs time but cannot change the
        // maximum.
        const int count = numberOfReachableTitles(albums, albums[index].getTitolo());
        if (count > largest)
            largest = count;
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (archiveIsEmpty(content))
        return -1;
    const std::vector<Album> albums = albumsAsVector(content);
    return numberOfReachableTitles(albums, albums.front().getTitolo());
}
