/*
 * Runs four queries on the album list, each metodo checking for an empty list before it hands over
 * to a helper. That check matters because the price helpers read an element without testing that
 * there is one. The link queries use no matrix: they walk from a title through the album list, and
 * metodo3 repeats the walk for each album while metodo4 does it once.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using std::list;
using std::string;
using std::vector;

/* ---------------- general helpers ---------------- */

static const int NO_ALBUMS = -1;

static bool isInside(const vector<string>& items, const string& item) {
    for (const string& each : items) {
        if (each == item) {
            return true;
        }
    }
    return false;
}

/* ---------------- helpers for metodo1 ---------------- */

static int albumsAndPriceOfArtist(const list<Album>& records, const string& artist, int& priceSum) {
    int howMany = 0;
    // The caller's sum is reset here, so whatever it held before is not added in.
    priceSum = 0;
    for (const Album& record : records) {
        if (record.getAutore() == artist) {
            howMany++;
            priceSum += record.getPrezzo();
        }
    }
    return howMany;
}

static int priceOfTopArtist(const list<Album>& records) {
    vector<string> artists;
    for (const Album& record : records) {
        if (!isInside(artists, record.getAutore())) {
            artists.push_back(record.getAutore());
        }
    }
    int topSum = 0;
    // Starts from the first artist, so the list must not be empty. The loop meets that artist
    // again, but an equal count changes nothing, and on a tie the earlier artist stays.
    int topCount = albumsAndPriceOfArtist(records, artists[0], topSum);
    for (const string& artist : artists) {
        int sum = 0;
        int count = albumsAndPriceOfArtist(records, artist, sum);
        if (count > topCount) {
            topCount = count;
            topSum = sum;
        }
    }
    return topSum;
}

/* ---------------- helpers for metodo2 ---------------- */

static int middleOfSortedPrices(const list<Album>& records) {
    vector<int> values;
    for (const Album& record : records) {
        values.push_back(record.getPrezzo());
    }
    // Insertion sort: everything before i is already in order. For 30, 10, 20 the first pass gives
    // 10, 30, 20 and the second 10, 20, 30, so the middle is 20.
    for (size_t i = 1; i < values.size(); i++) {
        int current = values[i];
        size_t j = i;
        while (j > 0 && values[j - 1] > current) {
            values[j] = values[j - 1];
            j--;
        }
        values[j] = current;
    }
    return values[values.size() / 2];
}

/* ---------------- helpers for metodo3 and metodo4 ---------------- */

static int howManyTitlesFrom(const list<Album>& records, const string& origin) {
    vector<string> got;
    vector<string> open;
    open.push_back(origin);
    while (!open.empty()) {
        // Copied because pop_back destroys the element, and name is still compared in the loop
        // below.
        string name = open.back();
        open.pop_back();
        for (const Album& record : records) {
            if (record.getTitolo() != name) {
                continue;
            }
            string candidate = record.getCollegamentoA();
            // Each title enters got once, which ends the walk even when links form a circle. The
            // origin is not put in at the start, so it counts only if some link leads back to it.
            if (!isInside(got, candidate)) {
                got.push_back(candidate);
                open.push_back(candidate);
            }
        }
    }
    return static_cast<int>(got.size());
}

/* ---------------- the queries ---------------- */

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        return priceOfTopArtist(content);
    }
    return NO_ALBUMS;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        return middleOfSortedPrices(content);
    }
    return NO_ALBUMS;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int biggest = 0;
        for (const Album& record : content) {
            int n = howManyTitlesFrom(content, record.getTitolo());
            if (n > biggest) {
                biggest = n;
            }
        }
        return biggest;
    }
    return NO_ALBUMS;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        const Album& opening = content.front();
        return howManyTitlesFrom(content, opening.getTitolo());
    }
    return NO_ALBUMS;
}
