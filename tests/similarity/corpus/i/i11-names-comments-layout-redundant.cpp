/*
 * Calculates the total price of the most frequent artist, the upper median price and the reach of
 * the album links, using index loops, iterators and vectors. The reach comes from a walk that
 * expands one name at a time and adds the names it points to, with a linear search to keep out
 * duplicates. The methods handle the empty list first and return -1, which the do-while loops need
 * because their bodies run once before any test. Only local copies of the prices are sorted, so
 * `content` keeps its order.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

/* returns true if the name is somewhere in the vector */
bool isNameAlreadyPresent(const std::vector<std::string>& namesSeenUpToNow, const std::string& nameWeAreLookingFor)
{
    bool nameHasBeenFound = false;
    unsigned int indexInVector = 0;
    while (indexInVector < namesSeenUpToNow.size() && !nameHasBeenFound)
    {
        if (namesSeenUpToNow[indexInVector] == nameWeAreLookingFor)
            nameHasBeenFound = true;
        indexInVector++;
    }
    return nameHasBeenFound;
}

/* how many names we can get to from the first name, following the links */
int numberOfNamesWeCanGetTo(std::list<Album>& everyAlbum, const std::string& firstName)
{
    std::vector<std::string> namesToExpandLater;
    std::vector<std::string> namesWeGotTo;
    namesToExpandLater.push_back(firstName);
    int numberOfExpansions = 0;
    do
    {
        // The last name added is expanded first. The order does not affect the result, because
        // only the number of different names is returned.
        std::string nameNowExpanded = namesToExpandLater.back();
        namesToExpandLater.pop_back();
        numberOfExpansions = numberOfExpansions + 1;
        std::list<Album>::iterator albumNowChecked = everyAlbum.begin();
        do
        {
            if (albumNowChecked->getTitolo() == nameNowExpanded)
            {
                std::string nameItPointsTo = albumNowChecked->getCollegamentoA();
                // A name enters both vectors only the first time it is reached. With A->B, B->C
                // and C->B, starting from A, the result is 2: B and C.
                if (!isNameAlreadyPresent(namesWeGotTo, nameItPointsTo))
                {
                    namesWeGotTo.push_back(nameItPointsTo);
                    namesToExpandLater.push_back(nameItPointsTo);
                }
            }
            albumNowChecked++;
        } while (albumNowChecked != everyAlbum.end());
    } while (!namesToExpandLater.empty());
    // There is one expansion for the first name and one for each name reached, and each album can
    // add at most one name. The count therefore stays within the number of albums plus one.
    if (numberOfExpansions > (int)everyAlbum.size() + 1)
    {
        std::string warningMessage = "more expansions than expected: " + std::to_string(numberOfExpansions);
    }
    return (int)namesWeGotTo.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::string bestArtistFoundSoFar = "";
    int albumsOfTheBestArtist = -1;
    std::list<Album>::iterator albumInTheOuterLoop = content.begin();
    do
    {
        int albumsOfTheCurrentArtist = 0;
        std::list<Album>::iterator albumInTheInnerLoop = content.begin();
        do
        {
            if (albumInTheInnerLoop->getAutore() == albumInTheOuterLoop->getAutore())
                albumsOfTheCurrentArtist = albumsOfTheCurrentArtist + 1;
            albumInTheInnerLoop++;
        } while (albumInTheInnerLoop != content.end());
        // Only a strictly larger count replaces the best, so the artist whose first album comes
        // earliest keeps a tie. Counts 2, 3, 3 select the second artist.
        if (albumsOfTheCurrentArtist > albumsOfTheBestArtist)
        {
            albumsOfTheBestArtist = albumsOfTheCurrentArtist;
            bestArtistFoundSoFar = albumInTheOuterLoop->getAutore();
        }
        albumInTheOuterLoop++;
    } while (albumInTheOuterLoop != content.end());

    int sumOfThePrices = 0;
    int albumsAdded = 0;
    std::list<Album>::iterator albumInTheSum = content.begin();
    do
    {
        if (albumInTheSum->getAutore() == bestArtistFoundSoFar)
        {
            sumOfThePrices = sumOfThePrices + albumInTheSum->getPrezzo();
            albumsAdded = albumsAdded + 1;
        }
        albumInTheSum++;
    } while (albumInTheSum != content.end());
    // Both counters count the albums by the same artist in an unchanged list, so they agree. The
    // sum is returned either way.
    if (albumsAdded != albumsOfTheBestArtist)
        return sumOfThePrices; /* should never happen, the numbers must match */
    return sumOfThePrices;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> everyPrice;
    std::list<Album>::iterator albumBeingCopied = content.begin();
    do
    {
        everyPrice.push_back(albumBeingCopied->getPrezzo());
        albumBeingCopied++;
    } while (albumBeingCopied != content.end());

    /* bubble sort, it ends early when a whole pass did nothing */
    bool aSwapHappened = true;
    // Last index still to be compared with its left neighbour. The loop reads `i + 1`, which never
    // goes past this index.
    unsigned int endOfTheUnsortedPart = everyPrice.size() - 1;
    while (aSwapHappened && endOfTheUnsortedPart > 0)
    {
        aSwapHappened = false;
        for (unsigned int i = 0; i < endOfTheUnsortedPart; i++)
            if (everyPrice[i] > everyPrice[i + 1])
            {
                int keepThisPrice = everyPrice[i];
                everyPrice[i] = everyPrice[i + 1];
                everyPrice[i + 1] = keepThisPrice;
                aSwapHappened = true;
            }
        // The largest price of the pass now sits at the end and needs no more comparing.
        endOfTheUnsortedPart = endOfTheUnsortedPart - 1;
    }
    // One price was copied per album, so the sizes match.
    if (everyPrice.size() != content.size())
        return -1;
    // Integer division picks index 2 for both 4 and 5 prices.
    return everyPrice[everyPrice.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    int biggestNumberSoFar = -1;
    std::list<Album>::iterator albumWeStartFrom = content.begin();
    do
    {
        int numberFromThisStart = numberOfNamesWeCanGetTo(content, albumWeStartFrom->getTitolo());
        // Each start reaches at least its own link, so the first album already replaces the -1.
        if (numberFromThisStart > biggestNumberSoFar)
            biggestNumberSoFar = numberFromThisStart;
        albumWeStartFrom++;
    } while (albumWeStartFrom != content.end());
    return biggestNumberSoFar;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    std::string nameOfTheFirstAlbum = content.front().getTitolo();
    return numberOfNamesWeCanGetTo(content, nameOfTheFirstAlbum);
}
