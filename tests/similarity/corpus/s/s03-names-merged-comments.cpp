/*
 * Copies the list into fixed arrays, one row per album, and answers the queries by index loops
 * over those rows. Each method checks for an empty list, calls loadRecords, then hands the
 * snapshot to a helper. Row order is list order, which is what makes row 0 the first album and
 * lets ties go to the earliest one.
 */
#include "ArchivioMusicale.h"

#include <string>

const int MAX_ROWS = 1000;

// Snapshot of the archive, one row per album.
struct Records {
    // Number of filled rows; entries from this index on are stale or unset and must not be read.
    int rows;
    std::string author[MAX_ROWS];
    int price[MAX_ROWS];
    std::string title[MAX_ROWS];
    std::string link[MAX_ROWS];
};

static void loadRecords(std::list<Album>& archive, Records& rec) {
    // The caller's snapshot is static and still holds the previous call's rows, so filling
    // restarts from 0.
    rec.rows = 0;
    for (std::list<Album>::iterator it = archive.begin(); it != archive.end(); ++it) {
        rec.author[rec.rows] = it->getAutore();
        rec.price[rec.rows] = it->getPrezzo();
        rec.title[rec.rows] = it->getTitolo();
        rec.link[rec.rows] = it->getCollegamentoA();
        rec.rows = rec.rows + 1;
    }
}

// Row of the first album whose author is the most frequent; counts are done inline.
static int bestAuthorRow(const Records& rec) {
    int bestRow = 0;
    int bestCount = 0;
    for (int r = 0; r < rec.rows; r = r + 1) {
        int count = 0;
        for (int other = 0; other < rec.rows; other = other + 1) {
            // Row r also matches itself, so count is at least 1 and the first row replaces the
            // initial bestCount.
            if (rec.author[other] == rec.author[r]) count = count + 1;
        }
        if (count > bestCount) {
            bestCount = count;
            bestRow = r;
        }
    }
    return bestRow;
}

static int authorTotal(const Records& rec, const std::string& who) {
    int sum = 0;
    for (int r = 0; r < rec.rows; r = r + 1) {
        if (rec.author[r] == who) sum = sum + rec.price[r];
    }
    return sum;
}

int ArchivioMusicale::metodo1() {
    // Static storage keeps these large arrays off the stack. The contents are reloaded on each
    // call, so changes to the list are seen.
    static Records rec;
    if (content.empty()) return -1;
    loadRecords(content, rec);
    int row = bestAuthorRow(rec);
    return authorTotal(rec, rec.author[row]);
}

// Prices are 0..99: tally them and walk the tallies up to the middle.
static int middlePrice(const Records& rec) {
    const int SLOTS = 100;
    int tally[SLOTS] = {0};
    for (int r = 0; r < rec.rows; r = r + 1) {
        tally[rec.price[r]] = tally[rec.price[r]] + 1;
    }
    int middle = rec.rows / 2;
    int passed = 0;
    for (int p = 0; p < SLOTS; p = p + 1) {
        passed = passed + tally[p];
        // Stops at the first price whose running count covers index middle. Prices 10, 20, 30, 40
        // give middle = 2; passed reaches 3 at 30, which is returned.
        if (passed > middle) return p;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    static Records rec;
    if (content.empty()) return -1;
    loadRecords(content, rec);
    return middlePrice(rec);
}

// Repeat full passes over the rows, adding links of reached titles, until nothing is added.
static int reachedFrom(const Records& rec, const std::string& start) {
    // Old strings remain here between calls, but only the first count entries are read, and count
    // restarts at 0.
    static std::string reached[MAX_ROWS];
    int count = 0;
    bool changed = true;
    while (changed) {
        changed = false;
        for (int r = 0; r < rec.rows; r = r + 1) {
            bool fromReached = (rec.title[r] == start);
            bool toMarked = false;
            for (int m = 0; m < count; m = m + 1) {
                if (reached[m] == rec.title[r]) fromReached = true;
                if (reached[m] == rec.link[r]) toMarked = true;
            }
            // Links already marked are not added again, so the count cannot exceed the number of
            // rows and the passes come to an end.
            if (fromReached && !toMarked) {
                reached[count] = rec.link[r];
                count = count + 1;
                changed = true;
            }
        }
    }
    return count;
}

int ArchivioMusicale::metodo3() {
    static Records rec;
    int largest = -1;
    if (content.empty()) return largest;
    loadRecords(content, rec);
    for (int r = 0; r < rec.rows; r = r + 1) {
        int here = reachedFrom(rec, rec.title[r]);
        if (here > largest) largest = here;
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    static Records rec;
    if (content.empty()) return -1;
    loadRecords(content, rec);
    return reachedFrom(rec, rec.title[0]);
}
