#include "ArchivioMusicale.h"

#include <deque>
#include <string>
#include <vector>

// The titles we can arrive at from the origin, each counted once.
static int arrivals(std::vector<Album>& shelf, std::string origin) {
    // The titles met so far.
    std::deque<std::string> met;
    // The titles still waiting, oldest first.
    std::deque<std::string> line;
    line.push_back(origin);
    while (!line.empty()) {
        std::string here = line.front();
        line.pop_front();
        for (size_t i = 0; i < shelf.size(); i++) {
            if (shelf[i].getTitolo() == here) {
                std::string there = shelf[i].getCollegamentoA();
                // Have we met it already?
                bool already = false;
                for (size_t k = 0; k < met.size(); k++)
                    if (met[k] == there)
                        already = true;
                if (!already) {
                    met.push_back(there);
                    line.push_back(there);
                }
            }
        }
    }
    return (int)met.size();
}

// A copy of the archive, to be read by position.
static std::vector<Album> shelfOf(std::list<Album>& archive) {
    return std::vector<Album>(archive.begin(), archive.end());
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::vector<Album> shelf = shelfOf(content);
    // The author with most albums so far.
    std::string leader = "";
    int leaderAlbums = 0;
    for (size_t i = 0; i < shelf.size(); i++) {
        int tally = 0;
        for (size_t j = 0; j < shelf.size(); j++)
            if (shelf[j].getAutore() == shelf[i].getAutore())
                tally = tally + 1;
        // Only a strictly greater tally replaces the leader.
        if (tally > leaderAlbums) {
            leaderAlbums = tally;
            leader = shelf[i].getAutore();
        }
    }
    int total = 0;
    for (size_t i = 0; i < shelf.size(); i++)
        if (shelf[i].getAutore() == leader)
            total = total + shelf[i].getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<Album> shelf = shelfOf(content);
    std::vector<int> prices;
    for (size_t i = 0; i < shelf.size(); i++)
        prices.push_back(shelf[i].getPrezzo());
    // Put them in order, smallest first (exchange sort).
    for (size_t i = 0; i < prices.size(); i++)
        for (size_t j = i + 1; j < prices.size(); j++)
            if (prices[j] < prices[i]) {
                int t = prices[i];
                prices[i] = prices[j];
                prices[j] = t;
            }
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    std::vector<Album> shelf = shelfOf(content);
    int greatest = 0;
    for (size_t i = 0; i < shelf.size(); i++) {
        int far = arrivals(shelf, shelf[i].getTitolo());
        if (far > greatest)
            greatest = far;
    }
    return greatest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    std::vector<Album> shelf = shelfOf(content);
    return arrivals(shelf, shelf[0].getTitolo());
}
