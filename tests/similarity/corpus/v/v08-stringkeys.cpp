#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

// Each link is stored as "title\x1flink" in one sorted set, so the links of a
// title are the keys that begin with "title\x1f".
static const char SEP = '\x1f';

static std::set<std::string> linkKeys(const std::list<Album>& archive) {
    std::set<std::string> keys;
    for (const Album& rec : archive) keys.insert(rec.getTitolo() + SEP + rec.getCollegamentoA());
    return keys;
}

static int wordsReachable(const std::set<std::string>& keys, const std::string& word) {
    std::set<std::string> known;
    std::vector<std::string> agenda;
    agenda.push_back(word);
    while (agenda.size() > 0) {
        std::string head = agenda[agenda.size() - 1];
        agenda.pop_back();
        std::string prefix = head + SEP;
        for (std::set<std::string>::const_iterator k = keys.lower_bound(prefix); k != keys.end(); ++k) {
            if (k->find(prefix) != 0) break;
            std::string tail = k->substr(prefix.size());
            if (known.find(tail) == known.end()) {
                known.insert(tail);
                agenda.push_back(tail);
            }
        }
    }
    return (int)known.size();
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) return -1;
    // each author is counted once, at its first album, so ties keep the earliest
    std::set<std::string> seenAuthors;
    std::string lead;
    int leadCount = 0;
    for (const Album& rec : content) {
        std::string who = rec.getAutore();
        if (seenAuthors.find(who) != seenAuthors.end()) continue;
        seenAuthors.insert(who);
        int n = 0;
        for (const Album& other : content)
            if (other.getAutore().compare(who) == 0) n++;
        if (n > leadCount) {
            leadCount = n;
            lead = who;
        }
    }
    int priceSum = 0;
    for (const Album& rec : content)
        if (rec.getAutore().compare(lead) == 0) priceSum += rec.getPrezzo();
    return priceSum;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) return -1;
    // zero-padded price plus a serial number keeps duplicates apart and orders
    // the strings like the numbers; the offset makes negatives sort first
    std::set<std::string> ordered;
    int serial = 0;
    for (const Album& rec : content) {
        long long shifted = (long long)rec.getPrezzo() + 3000000000LL;
        std::string digits = std::to_string(shifted);
        while (digits.size() < 12) digits = "0" + digits;
        ordered.insert(digits + SEP + std::to_string(serial++));
    }
    std::set<std::string>::iterator pos = ordered.begin();
    for (size_t i = 0; i < ordered.size() / 2; i++) ++pos;
    std::string digits = pos->substr(0, pos->find(SEP));
    return (int)(std::stoll(digits) - 3000000000LL);
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) return -1;
    std::set<std::string> keys = linkKeys(content);
    int record = 0;
    for (const Album& rec : content) {
        int r = wordsReachable(keys, rec.getTitolo());
        if (r > record) record = r;
    }
    return record;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) return -1;
    return wordsReachable(linkKeys(content), content.front().getTitolo());
}
