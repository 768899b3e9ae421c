/*
 * Answers the four queries with small helper classes where they help: AuthorRecord accumulates an
 * author's albums and prices, and PriceBag collects prices and sorts them when one is asked for.
 * The link queries use two approaches, rescanning the album list for every start in one and
 * walking a prepared link table in the other. An empty archive gives -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Java-like: small classes with getters, built from the archive.
class AuthorRecord {
  public:
    AuthorRecord(const std::string& name, int firstPosition)
        : name(name), firstPosition(firstPosition), albums(0), total(0) {}
    void add(int price) {
        albums++;
        total += price;
    }
    const std::string& getName() const { return name; }
    int getFirstPosition() const { return firstPosition; }
    int getAlbums() const { return albums; }
    int getTotal() const { return total; }
    // Ranks by album count, then by earlier first position. Accepting a null rival lets a search
    // start with no winner, so the first record is always taken.
    bool beats(const AuthorRecord* other) const {
        if (other == nullptr) return true;
        if (albums != other->albums) return albums > other->albums;
        return firstPosition < other->firstPosition;
    }

  private:
    std::string name;
    int firstPosition;
    int albums;
    int total;
};

class PriceBag {
  public:
    void add(int p) { prices.push_back(p); }
    // Sorts in place before reading, so k is a rank in ascending order and not an insertion
    // position. k must be below size().
    int elementAt(std::size_t k) {
        selectionSort();
        return prices[k];
    }
    std::size_t size() const { return prices.size(); }

  private:
    void selectionSort() {
        // After step i the first i + 1 prices are the smallest ones in order.
        for (std::size_t i = 0; i < prices.size(); i++) {
            std::size_t min = i;
            for (std::size_t j = i + 1; j < prices.size(); j++)
                if (prices[j] < prices[min]) min = j;
            std::swap(prices[i], prices[min]);
        }
    }
    std::vector<int> prices;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // The records are owned here through raw pointers and freed at the end, after the winner's
    // total has been copied into answer.
    std::vector<AuthorRecord*> records;
    // Counts albums, not authors, so firstPosition is the list index of an author's first album.
    int position = 0;
    for (const Album& a : content) {
        AuthorRecord* rec = nullptr;
        for (AuthorRecord* r : records)
            if (r->getName() == a.getAutore()) rec = r;
        if (rec == nullptr) {
            rec = new AuthorRecord(a.getAutore(), position);
            records.push_back(rec);
        }
        rec->add(a.getPrezzo());
        position++;
    }
    const AuthorRecord* winner = nullptr;
    for (AuthorRecord* r : records)
        if (r->beats(winner)) winner = r;
    int answer = winner->getTotal();
    for (AuthorRecord* r : records) delete r;
    return answer;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    PriceBag bag;
    for (const Album& a : content) bag.add(a.getPrezzo());
    return bag.elementAt(bag.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int best = 0;
    for (const Album& start : content) {
        std::set<std::string> reached;
        std::vector<std::string> agenda;
        agenda.push_back(start.getTitolo());
        // The agenda grows while it is read, so it is walked by index; iterators could be
        // invalidated by push_back. Entries are never removed, and reached keeps a target from
        // being added twice.
        for (std::size_t i = 0; i < agenda.size(); i++) {
            for (const Album& a : content) {
                if (a.getTitolo() == agenda[i] && reached.count(a.getCollegamentoA()) == 0) {
                    reached.insert(a.getCollegamentoA());
                    agenda.push_back(a.getCollegamentoA());
                }
            }
        }
        if ((int)reached.size() > best) best = (int)reached.size();
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    std::map<std::string, std::set<std::string>> linkTable;
    std::string opening;
    bool nothing = true;
    for (auto it = content.begin(); it != content.end(); ++it) {
        // The flag marks the first album, whose title starts the walk, and doubles as the empty
        // test after the loop.
        if (nothing) opening = it->getTitolo();
        nothing = false;
        linkTable[it->getTitolo()].insert(it->getCollegamentoA());
    }
    if (nothing) return -1;
    std::set<std::string> inside;
    std::vector<std::string> jobs(1, opening);
    while (!jobs.empty()) {
        // The title is copied because pop_back destroys the element it came from.
        const auto title = jobs.back();
        jobs.pop_back();
        auto entry = linkTable.find(title);
        if (entry == linkTable.end()) continue;
        for (auto t = entry->second.begin(); t != entry->second.end(); ++t)
            if (inside.insert(*t).second) jobs.push_back(*t);
    }
    return static_cast<int>(inside.size());
}
