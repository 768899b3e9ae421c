/*
 * Computes four integer answers from the album list `content`, each method giving -1 when the list
 * is empty. Except for the middle price, which works on a plain array of costs, the queries first
 * copy the list into fixed columns through fill, where strings become small numbers and later
 * comparisons are between integers. metodo1 groups rows by author, while metodo3 and metodo4 walk
 * from title to link and count what is reached. The columns are rebuilt on each call, so no state
 * is shared between queries.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <string>

namespace
{

constexpr int MAX_ENTRIES = 4096;
constexpr int MAX_SYMBOLS = 2 * MAX_ENTRIES;
constexpr int BITS = 64;

// columns of the archive, strings turned into symbol numbers
struct Columns
{
    int rows = 0;
    std::array<uint16_t, MAX_ENTRIES> name{};
    std::array<uint16_t, MAX_ENTRIES> target{};
    std::array<uint16_t, MAX_ENTRIES> artist{};
    std::array<int, MAX_ENTRIES> cost{};
    std::deque<std::string> symbols;

    // Titles, links and authors share one numbering, so a link and a title with equal text get the
    // same number. That is what lets expand match a target against the name column.
    uint16_t symbol(const std::string& text)
    {
        for (size_t s = 0; s < symbols.size(); ++s)
            if (symbols[s] == text)
                return static_cast<uint16_t>(s);
        symbols.push_back(text);
        return static_cast<uint16_t>(symbols.size() - 1);
    }
};

void addRow(Columns& c, const Album& album)
{
    c.name[c.rows] = c.symbol(album.getTitolo());
    c.target[c.rows] = c.symbol(album.getCollegamentoA());
    c.artist[c.rows] = c.symbol(album.getAutore());
    c.cost[c.rows] = album.getPrezzo();
    ++c.rows;
}

void fill(const std::list<Album>& src, Columns& c)
{
    for (const Album& album : src)
    {
        // Checked before the row is written, which keeps the index inside the arrays; albums after
        // the first 4096 are left out of the answer.
        if (c.rows == MAX_ENTRIES)
            break;
        addRow(c, album);
    }
}

struct Marks
{
    std::array<uint64_t, MAX_SYMBOLS / BITS> word{};
    bool has(int s) const { return (word[s / BITS] >> (s % BITS)) & 1u; }
    // Symbol 70 lands in word 1, bit 6. The one must be 64 bits wide, or shifts past bit 31 would
    // fail.
    void mark(int s) { word[s / BITS] |= uint64_t{1} << (s % BITS); }
};

// pushes every unmarked target of `node`, returns how many were new
int expand(const Columns& c, uint16_t node, Marks& marks, std::deque<uint16_t>& pending)
{
    int fresh = 0;
    for (int r = 0; r < c.rows; ++r)
    {
        if (c.name[r] != node)
            continue;
        uint16_t t = c.target[r];
        if (marks.has(t))
            continue;
        // Marking before pushing means a symbol is queued at most once this way, so cycles end.
        marks.mark(t);
        ++fresh;
        pending.push_back(t);
    }
    return fresh;
}

int walk(const Columns& c, uint16_t from)
{
    // The start is not marked, so it counts only when a link leads back to it. With A->B and B->A,
    // the walk from A marks B, then A, and returns 2.
    Marks marks;
    std::deque<uint16_t> pending;
    pending.push_back(from);
    int total = 0;
    while (!pending.empty())
    {
        uint16_t node = pending.back();
        pending.pop_back();
        total += expand(c, node, marks, pending);
    }
    return total;
}

} // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    Columns c;
    fill(content, c);
    // Sized by all symbols, since author numbers are mixed with those of titles and links.
    std::deque<int> tally(c.symbols.size(), 0);
    for (int r = 0; r < c.rows; ++r)
        tally[c.artist[r]]++;
    // Only a strictly larger tally moves the lead, so a tie stays with the author met first.
    int lead = 0;
    for (int r = 1; r < c.rows; ++r)
        if (tally[c.artist[r]] > tally[c.artist[lead]])
            lead = r;
    int sum = 0;
    for (int r = 0; r < c.rows; ++r)
        if (c.artist[r] == c.artist[lead])
            sum += c.cost[r];
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::array<int, MAX_ENTRIES> costs{};
    int used = 0;
    for (const Album& album : content)
    {
        if (used == MAX_ENTRIES)
            break;
        costs[used++] = album.getPrezzo();
    }
    // Sorts the filled part only, as the unused zeros would shift the middle. Four prices give
    // index 2, the higher of the two middle ones.
    std::sort(costs.begin(), costs.begin() + used);
    return costs[used / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Columns c;
    fill(content, c);
    int top = -1;
    for (int r = 0; r < c.rows; ++r)
        top = std::max(top, walk(c, c.name[r]));
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Columns c;
    fill(content, c);
    return walk(c, c.name[0]);
}
