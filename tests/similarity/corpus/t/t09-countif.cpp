/*
 * Answers the four album queries by turning the list into parallel vectors of authors, prices,
 * titles or links and running standard algorithms on them. An empty list gives -1 before anything
 * is built, so max_element and the middle index always have an element to work with. Both link
 * queries hand their title and link vectors to linkCount, which pairs them by index.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std;

static vector<string> authorsOf(const list<Album>& albums) {
    // Sized in advance, because transform overwrites existing elements and does not add any.
    vector<string> authors(albums.size());
    transform(albums.begin(), albums.end(), authors.begin(),
              [](const Album& a) { return a.getAutore(); });
    return authors;
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    vector<string> authors = authorsOf(content);
    // counts[i] is the number of albums by authors[i], so an author's count is repeated for each
    // album. B, A, A, B gives 2, 2, 2, 2.
    vector<int> counts(authors.size());
    transform(authors.begin(), authors.end(), counts.begin(),
              [&](const string& s) { return (int)count(authors.begin(), authors.end(), s); });
    // max_element gives the first maximum, i.e. the earliest album's author
    size_t where = max_element(counts.begin(), counts.end()) - counts.begin();
    string winner = authors[where];
    int total = 0;
    for (const Album& a : content)
        if (a.getAutore() == winner)
            total += a.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    vector<int> prices(content.size());
    transform(content.begin(), content.end(), prices.begin(),
              [](const Album& a) { return a.getPrezzo(); });
    sort(prices.begin(), prices.end());
    // Prices 1, 3, 5, 9 give index 2 and so 5, the upper middle.
    return prices[prices.size() / 2];
}

static int linkCount(const vector<string>& titles, const vector<string>& links,
                     const string& origin) {
    // Distinct titles reached so far; origin is absent until a link leads to it.
    vector<string> found;
    vector<string> open;
    open.push_back(origin);
    while (!open.empty()) {
        string cur = open.back();
        open.pop_back();
        // The search resumes from pos, so every album with this title is handled, not just the
        // first.
        auto pos = titles.begin();
        while ((pos = find_if(pos, titles.end(), [&](const string& t) { return t == cur; })) !=
               titles.end()) {
            // Both vectors must have the same length and order, as the position of a title is used
            // to find its link.
            const string& dest = links[pos - titles.begin()];
            // A linear search keeps found free of duplicates, so its size is the answer and
            // circular links end.
            if (count(found.begin(), found.end(), dest) == 0) {
                found.push_back(dest);
                open.push_back(dest);
            }
            // Steps past the match; otherwise find_if would return it again for ever.
            ++pos;
        }
    }
    return (int)found.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    vector<string> titles(content.size()), links(content.size());
    transform(content.begin(), content.end(), titles.begin(),
              [](const Album& a) { return a.getTitolo(); });
    transform(content.begin(), content.end(), links.begin(),
              [](const Album& a) { return a.getCollegamentoA(); });
    // One count per album, so repeated titles are walked again with the same result.
    vector<int> sizes(titles.size());
    transform(titles.begin(), titles.end(), sizes.begin(),
              [&](const string& t) { return linkCount(titles, links, t); });
    return *max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    vector<string> titles(content.size()), links(content.size());
    transform(content.begin(), content.end(), titles.begin(),
              [](const Album& a) { return a.getTitolo(); });
    transform(content.begin(), content.end(), links.begin(),
              [](const Album& a) { return a.getCollegamentoA(); });
    // The titles are in list order, so the front one belongs to the first album.
    return linkCount(titles, links, titles.front());
}
