/*
 * Works out four figures from `content`, returning -1 when it is empty. The author and price
 * queries scan the list, while the two link queries number the titles, build a reachability matrix
 * and count the true cells in a row. Closing the matrix costs n cubed for n distinct strings, but
 * after that any start title is answered from one row.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1()
{
    auto countFor = [&](const std::string& name) {
        int c = 0;
        for (const auto& disc : content)
            if (disc.getAutore() == name) ++c;
        return c;
    };
    std::optional<std::string> winner;
    int winnerAlbums = 0;
    for (const auto& disc : content)
    {
        const int c = countFor(disc.getAutore());
        if (c > winnerAlbums)
        {
            winnerAlbums = c;
            winner = disc.getAutore();
        }
    }
    // Empty only when there were no albums, because the first album already beats a count of 0.
    if (!winner) return -1;
    int money = 0;
    for (const auto& disc : content)
        if (disc.getAutore() == *winner) money += disc.getPrezzo();
    return money;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> amounts;
    for (const auto& disc : content) amounts.push_back(disc.getPrezzo());
    std::sort(amounts.begin(), amounts.end());
    return amounts.at(amounts.size() / 2);
}

// Titles get numbers; conn[i][j] says j can be reached from i. Warshall's
// algorithm closes the matrix, then a row's count is the answer.
static std::vector<std::vector<bool>> closedMatrix(std::list<Album>& albums,
                                                   std::map<std::string, int>& number)
{
    for (auto& a : albums)
    {
        // emplace leaves a known title's number alone and the size unchanged, so numbers run
        // 0..n-1 without gaps. Links X->Y, Y->Z give X=0, Y=1, Z=2.
        number.emplace(a.getTitolo(), (int)number.size());
        number.emplace(a.getCollegamentoA(), (int)number.size());
    }
    int n = (int)number.size();
    std::vector<std::vector<bool>> conn(n, std::vector<bool>(n, false));
    for (auto& a : albums) conn[number[a.getTitolo()]][number[a.getCollegamentoA()]] = true;
    // k must be the outer loop: once step k is done, conn holds the paths whose inner stops are
    // numbered k or lower. The diagonal stays false unless a cycle returns to the title.
    for (int k = 0; k < n; k++)
        for (int i = 0; i < n; i++)
            if (conn[i][k])
                for (int j = 0; j < n; j++)
                    if (conn[k][j]) conn[i][j] = true;
    return conn;
}

static int rowCount(const std::vector<bool>& row)
{
    int c = 0;
    for (bool b : row)
        if (b) c++;
    return c;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::map<std::string, int> number;
    std::vector<std::vector<bool>> conn = closedMatrix(content, number);
    int best = -1;
    // Titles were all numbered by closedMatrix, so this lookup finds an entry and does not add
    // one.
    for (auto& a : content) best = std::max(best, rowCount(conn[number[a.getTitolo()]]));
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    std::map<std::string, int> number;
    std::vector<std::vector<bool>> conn = closedMatrix(content, number);
    return rowCount(conn[number[content.front().getTitolo()]]);
}
