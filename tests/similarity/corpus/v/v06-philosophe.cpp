#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

// The visitation of titles: starting from an origin, we follow each link and
// record every title that we come upon, counting each one only once.
static int countTheReachable(std::list<Album>& theAlbums, std::string theOrigin) {
    // The titles we have already met on our journey.
    std::list<std::string> met;
    // The titles still awaiting their turn, first come first served.
    std::list<std::string> waiting;
    // We begin with the origin alone.
    waiting.push_back(theOrigin);
    // As long as someone is waiting, we attend to them.
    while (!waiting.empty()) {
        // We take the one who has waited longest.
        std::string present = waiting.front();
        waiting.pop_front();
        // We look at every album in turn.
        std::list<Album>::iterator cursor = theAlbums.begin();
        while (cursor != theAlbums.end()) {
            // Only albums bearing the present title speak to us.
            if (cursor->getTitolo() == present) {
                // Where does this album point?
                std::string destination = cursor->getCollegamentoA();
                // Have we been there before?
                if (std::find(met.begin(), met.end(), destination) == met.end()) {
                    // No: we remember it and shall visit it later.
                    met.push_back(destination);
                    waiting.push_back(destination);
                }
            }
            // On to the next album.
            ++cursor;
        }
    }
    // The answer is the number of titles met.
    return (int)met.size();
}

int ArchivioMusicale::metodo1() {
    // Nothing can be said of an empty archive.
    if (content.empty())
        return -1;
    // The author who, so far, has the most albums, and how many.
    std::string champion = "";
    int championAlbums = 0;
    // We consider each album as a candidate.
    std::list<Album>::iterator candidate = content.begin();
    while (candidate != content.end()) {
        // We count how many albums share the candidate's author.
        int tally = 0;
        std::list<Album>::iterator other = content.begin();
        while (other != content.end()) {
            if (other->getAutore() == candidate->getAutore())
                tally = tally + 1;
            ++other;
        }
        // Only a strictly greater tally dethrones the champion.
        if (tally > championAlbums) {
            championAlbums = tally;
            champion = candidate->getAutore();
        }
        ++candidate;
    }
    // Now we add up the champion's prices.
    int total = 0;
    std::list<Album>::iterator each = content.begin();
    while (each != content.end()) {
        if (each->getAutore() == champion)
            total = total + each->getPrezzo();
        ++each;
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    // Nothing can be said of an empty archive.
    if (content.empty())
        return -1;
    // We gather the prices, so that the archive itself stays untouched.
    std::vector<int> thePrices;
    std::list<Album>::iterator each = content.begin();
    while (each != content.end()) {
        thePrices.push_back(each->getPrezzo());
        ++each;
    }
    // We put them in their natural order.
    std::sort(thePrices.begin(), thePrices.end());
    // The one standing in the middle is our answer.
    return thePrices[thePrices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    // Nothing can be said of an empty archive.
    if (content.empty())
        return -1;
    // The greatest number of reachable titles we have seen.
    int greatest = 0;
    std::list<Album>::iterator origin = content.begin();
    while (origin != content.end()) {
        int howFar = countTheReachable(content, origin->getTitolo());
        if (howFar > greatest)
            greatest = howFar;
        ++origin;
    }
    return greatest;
}

int ArchivioMusicale::metodo4() {
    // Nothing can be said of an empty archive.
    if (content.empty())
        return -1;
    // We depart from the very first album.
    return countTheReachable(content, content.front().getTitolo());
}
