/*
 * Loads the albums into a table of parallel arrays and answers each query by scanning its rows. A
 * method first rejects an empty archive, then runs LOAD_TABLE_FROM_ARCHIVE, and only then calls
 * the paragraph that computes the result. Rows follow list order, on which both the tie rule for
 * authors and the start title of metodo4 depend. Each method owns a separate static table, so no
 * loaded data passes from one query to another.
 */
#include "ArchivioMusicale.h"

#include <string>

// WORKING-STORAGE: one table row per album, filled once per query.
const int MAXIMUM_NUMBER_OF_RECORDS = 1000;

// The four arrays are parallel: one index describes one album across all of them. Only indexes
// below NUMBER_OF_RECORDS hold data of the current query.
struct WORKING_STORAGE_TABLE {
    int NUMBER_OF_RECORDS;
    std::string AUTHOR_FIELD[MAXIMUM_NUMBER_OF_RECORDS];
    int PRICE_FIELD[MAXIMUM_NUMBER_OF_RECORDS];
    std::string TITLE_FIELD[MAXIMUM_NUMBER_OF_RECORDS];
    std::string LINK_FIELD[MAXIMUM_NUMBER_OF_RECORDS];
};

static void LOAD_TABLE_FROM_ARCHIVE(std::list<Album>& ARCHIVE, WORKING_STORAGE_TABLE& TABLE) {
    // Must come first, since the static table keeps its row count from the last call and new rows
    // would otherwise be appended to old ones.
    TABLE.NUMBER_OF_RECORDS = 0;
    for (std::list<Album>::iterator RECORD = ARCHIVE.begin(); RECORD != ARCHIVE.end(); ++RECORD) {
        TABLE.AUTHOR_FIELD[TABLE.NUMBER_OF_RECORDS] = RECORD->getAutore();
        TABLE.PRICE_FIELD[TABLE.NUMBER_OF_RECORDS] = RECORD->getPrezzo();
        TABLE.TITLE_FIELD[TABLE.NUMBER_OF_RECORDS] = RECORD->getTitolo();
        TABLE.LINK_FIELD[TABLE.NUMBER_OF_RECORDS] = RECORD->getCollegamentoA();
        // Raised only after all four fields are stored, because until then it is the index of the
        // row being filled.
        TABLE.NUMBER_OF_RECORDS = TABLE.NUMBER_OF_RECORDS + 1;
    }
}

static int COUNT_RECORDS_OF_AUTHOR(const WORKING_STORAGE_TABLE& TABLE,
                                   const std::string& WANTED_AUTHOR) {
    int RECORD_COUNTER = 0;
    for (int ROW = 0; ROW < TABLE.NUMBER_OF_RECORDS; ROW = ROW + 1) {
        if (TABLE.AUTHOR_FIELD[ROW] == WANTED_AUTHOR) RECORD_COUNTER = RECORD_COUNTER + 1;
    }
    return RECORD_COUNTER;
}

static int FIND_ROW_OF_LEADING_AUTHOR(const WORKING_STORAGE_TABLE& TABLE) {
    int LEADING_ROW = 0;
    int LEADING_COUNT = 0;
    for (int ROW = 0; ROW < TABLE.NUMBER_OF_RECORDS; ROW = ROW + 1) {
        // Repeated for each row, even when the author has been counted already; a repeat yields
        // the same number and so cannot change the leader.
        int CURRENT_COUNT = COUNT_RECORDS_OF_AUTHOR(TABLE, TABLE.AUTHOR_FIELD[ROW]);
        // With authors X, Y, Y, X both counts are 2. Row 0 sets the leader and the strict > leaves
        // it there, so X wins.
        if (CURRENT_COUNT > LEADING_COUNT) {
            LEADING_COUNT = CURRENT_COUNT;
            LEADING_ROW = ROW;
        }
    }
    return LEADING_ROW;
}

static int TOTAL_PRICE_OF_AUTHOR(const WORKING_STORAGE_TABLE& TABLE, const std::string& AUTHOR) {
    int PRICE_ACCUMULATOR = 0;
    for (int ROW = 0; ROW < TABLE.NUMBER_OF_RECORDS; ROW = ROW + 1) {
        if (TABLE.AUTHOR_FIELD[ROW] == AUTHOR)
            PRICE_ACCUMULATOR = PRICE_ACCUMULATOR + TABLE.PRICE_FIELD[ROW];
    }
    return PRICE_ACCUMULATOR;
}

int ArchivioMusicale::metodo1() {
    // Being static, the table takes no stack space and its strings are constructed once, on the
    // first call.
    static WORKING_STORAGE_TABLE TABLE;
    if (content.empty()) return -1;
    LOAD_TABLE_FROM_ARCHIVE(content, TABLE);
    int LEADING_ROW = FIND_ROW_OF_LEADING_AUTHOR(TABLE);
    return TOTAL_PRICE_OF_AUTHOR(TABLE, TABLE.AUTHOR_FIELD[LEADING_ROW]);
}

// Counting sort: the prices of the archive lie between 0 and 99.
static int PRICE_AT_MIDDLE_POSITION_BY_TALLY(const WORKING_STORAGE_TABLE& TABLE) {
    const int NUMBER_OF_PRICE_SLOTS = 100;
    int TALLY_OF_PRICE[NUMBER_OF_PRICE_SLOTS] = {0};
    for (int ROW = 0; ROW < TABLE.NUMBER_OF_RECORDS; ROW = ROW + 1) {
        TALLY_OF_PRICE[TABLE.PRICE_FIELD[ROW]] = TALLY_OF_PRICE[TABLE.PRICE_FIELD[ROW]] + 1;
    }
    // Zero-based position in sorted order. For an even number of records it is the upper middle
    // one.
    int MIDDLE_POSITION = TABLE.NUMBER_OF_RECORDS / 2;
    int RECORDS_PASSED = 0;
    for (int PRICE = 0; PRICE < NUMBER_OF_PRICE_SLOTS; PRICE = PRICE + 1) {
        RECORDS_PASSED = RECORDS_PASSED + TALLY_OF_PRICE[PRICE];
        // Strictly greater, because position 2 is covered only once three records have passed. For
        // prices 10, 20, 20, 50 the sum is 1 at 10 and 3 at 20, so 20 is returned.
        if (RECORDS_PASSED > MIDDLE_POSITION) return PRICE;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    static WORKING_STORAGE_TABLE TABLE;
    if (content.empty()) return -1;
    LOAD_TABLE_FROM_ARCHIVE(content, TABLE);
    return PRICE_AT_MIDDLE_POSITION_BY_TALLY(TABLE);
}

// Marks every title reached from START_TITLE, pass after pass, until a pass marks nothing new.
static int COUNT_TITLES_REACHED_FROM(const WORKING_STORAGE_TABLE& TABLE,
                                     const std::string& START_TITLE) {
    // Not cleared between calls: NUMBER_REACHED starts at 0, and entries at or beyond it are never
    // compared.
    static std::string REACHED_TITLE[MAXIMUM_NUMBER_OF_RECORDS];
    int NUMBER_REACHED = 0;
    bool SOMETHING_CHANGED_FLAG = true;
    // A row may come before the row that makes its title reachable, so one pass is not enough.
    // With rows B->C, A->B and start A, pass one marks B, pass two marks C, and pass three marks
    // nothing; the result is 2.
    while (SOMETHING_CHANGED_FLAG) {
        SOMETHING_CHANGED_FLAG = false;
        for (int ROW = 0; ROW < TABLE.NUMBER_OF_RECORDS; ROW = ROW + 1) {
            // The start title acts as a source without being marked, so it adds to the count only
            // when some link points back to it.
            bool SOURCE_IS_REACHED_FLAG = (TABLE.TITLE_FIELD[ROW] == START_TITLE);
            bool TARGET_ALREADY_MARKED_FLAG = false;
            for (int MARK = 0; MARK < NUMBER_REACHED; MARK = MARK + 1) {
                if (REACHED_TITLE[MARK] == TABLE.TITLE_FIELD[ROW]) SOURCE_IS_REACHED_FLAG = true;
                if (REACHED_TITLE[MARK] == TABLE.LINK_FIELD[ROW]) TARGET_ALREADY_MARKED_FLAG = true;
            }
            if (SOURCE_IS_REACHED_FLAG && !TARGET_ALREADY_MARKED_FLAG) {
                // Each distinct link is stored once and comes from some row, so the marks never
                // outnumber the records.
                REACHED_TITLE[NUMBER_REACHED] = TABLE.LINK_FIELD[ROW];
                NUMBER_REACHED = NUMBER_REACHED + 1;
                SOMETHING_CHANGED_FLAG = true;
            }
        }
    }
    return NUMBER_REACHED;
}

int ArchivioMusicale::metodo3() {
    static WORKING_STORAGE_TABLE TABLE;
    // Doubles as the result for an empty archive. Otherwise the first row replaces it, since a
    // title always reaches at least its own link.
    int LARGEST_COUNT_SO_FAR = -1;
    if (content.empty()) return LARGEST_COUNT_SO_FAR;
    LOAD_TABLE_FROM_ARCHIVE(content, TABLE);
    for (int ROW = 0; ROW < TABLE.NUMBER_OF_RECORDS; ROW = ROW + 1) {
        int COUNT_FOR_THIS_ROW = COUNT_TITLES_REACHED_FROM(TABLE, TABLE.TITLE_FIELD[ROW]);
        if (COUNT_FOR_THIS_ROW > LARGEST_COUNT_SO_FAR) LARGEST_COUNT_SO_FAR = COUNT_FOR_THIS_ROW;
    }
    return LARGEST_COUNT_SO_FAR;
}

int ArchivioMusicale::metodo4() {
    static WORKING_STORAGE_TABLE TABLE;
    if (content.empty()) return -1;
    LOAD_TABLE_FROM_ARCHIVE(content, TABLE);
    return COUNT_TITLES_REACHED_FROM(TABLE, TABLE.TITLE_FIELD[0]);
}
