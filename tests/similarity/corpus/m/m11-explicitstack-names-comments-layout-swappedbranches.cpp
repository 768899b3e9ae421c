#include "ArchivioMusicale.h"
#include <cassert>
#include <set>
#include <string>
#include <vector>

namespace
{

// Returned by every query on an archive without albums.
const int kNothingToAnswer = -1;

// Number of albums whose artist is `artist`.
int albumsByArtist(const std::list<Album>& collection, const std::string& artist)
{
    int albums = 0;
    for (const Album& item : collection)
        if (item.getAutore() == artist)
            ++albums;
    return albums;
}

// Sum of the prices of the albums whose artist is `artist`.
int spendingOnArtist(const std::list<Album>& collection, const std::string& artist)
{
    int spending = 0;
    for (const Album& item : collection)
        if (item.getAutore() == artist)
            spending += item.getPrezzo();
    return spending;
}

// The artist with the most albums; only a strictly larger count takes over,
// so the artist met first keeps a tie.
std::string topArtist(const std::list<Album>& collection)
{
    assert(!collection.empty());
    std::string top = collection.front().getAutore();
    int topAlbums = albumsByArtist(collection, top);
    for (const Album& item : collection)
    {
        const int albums = albumsByArtist(collection, item.getAutore());
        if (albums <= topAlbums)
            continue;
        top = item.getAutore();
        topAlbums = albums;
    }
    return top;
}

// Price first, kind second.
bool comesBefore(const Album& a, const Album& b)
{
    if (a.getPrezzo() == b.getPrezzo())
        return a.getTipo() < b.getTipo();
    return a.getPrezzo() < b.getPrezzo();
}

// The element at 0-based index `index` of the list.
const Album& elementAt(const std::list<Album>& collection, std::size_t index)
{
    assert(index < collection.size());
    std::list<Album>::const_iterator it = collection.begin();
    for (std::size_t k = 0; k < index; ++k)
        ++it;
    return *it;
}

// Links of all the albums called `title`.
std::vector<std::string> outgoingLinks(const std::list<Album>& collection, const std::string& title)
{
    std::vector<std::string> targets;
    for (const Album& item : collection)
        if (item.getTitolo() == title)
            targets.push_back(item.getCollegamentoA());
    return targets;
}

// Titles reachable from `origin`, with the titles still to open kept on a stack.
int reachableTitles(const std::list<Album>& collection, const std::string& origin)
{
    std::set<std::string> marked;
    std::vector<std::string> toOpen(1, origin);
    while (!toOpen.empty())
    {
        const std::string title = toOpen.back();
        toOpen.pop_back();
        const std::vector<std::string> targets = outgoingLinks(collection, title);
        for (const std::string& target : targets)
        {
            // Already marked: already on the stack or opened.
            if (marked.count(target) == 0)
            {
                marked.insert(target);
                toOpen.push_back(target);
            }
        }
    }
    assert(!marked.empty() || outgoingLinks(collection, origin).empty());
    return static_cast<int>(marked.size());
}

} // namespace

int ArchivioMusicale::metodo1()
{
    // No albums, no artist.
    if (content.empty())
        return kNothingToAnswer;
    // The leading artist, then what their albums cost.
    const std::string top = topArtist(content);
    return spendingOnArtist(content, top);
}

int ArchivioMusicale::metodo2()
{
    // No albums, no middle.
    if (content.empty())
        return kNothingToAnswer;
    // Sort a copy: the archive keeps its order.
    std::list<Album> ordered = content;
    ordered.sort(comesBefore);
    // Middle at n/2 from 0.
    const std::size_t middle = ordered.size() / 2;
    return elementAt(ordered, middle).getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    // No albums, no start title.
    if (content.empty())
        return kNothingToAnswer;
    // Every title as a start; keep the largest.
    int widest = kNothingToAnswer;
    for (const Album& item : content)
    {
        const int reached = reachableTitles(content, item.getTitolo());
        if (reached <= widest)
            continue;
        widest = reached;
    }
    assert(widest >= 1);
    return widest;
}

int ArchivioMusicale::metodo4()
{
    // No albums, no first album.
    if (content.empty())
        return kNothingToAnswer;
    // Start from the title of the first album.
    const std::string origin = content.front().getTitolo();
    return reachableTitles(content, origin);
}
