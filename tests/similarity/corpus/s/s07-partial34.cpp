/*
 * Computes the same kind of figures by sorting and by pointer graph: the spending on the most
 * frequent author, the middle price, and link reach from the best title and from the first one.
 * The author question sorts (author, position) pairs and scans the runs, while the price question
 * sorts a copy so that the archive keeps its order. Both reach questions build a temporary graph
 * and count newly marked places, with a tour number that tells one walk's marks from another's. An
 * empty archive yields -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Sorting the authors groups each author's albums into one run.
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::pair<std::string, int>> byAuthor;  // (author, list position)
    int position = 0;
    for (const Album& album : content) byAuthor.emplace_back(album.getAutore(), position++);
    std::sort(byAuthor.begin(), byAuthor.end());
    std::string bestAuthor;
    std::size_t bestRun = 0;
    int bestFirst = 0;
    std::size_t runStart = 0;
    while (runStart < byAuthor.size()) {
        std::size_t runEnd = runStart;
        while (runEnd < byAuthor.size() && byAuthor[runEnd].first == byAuthor[runStart].first) ++runEnd;
        const std::size_t run = runEnd - runStart;
        const int first = byAuthor[runStart].second;  // sorted pairs: the smallest position comes first
        // Runs come in alphabetical order, so a tie has to be settled by list position: the author
        // whose first album stands earlier wins. The first run always enters, since its length is
        // at least 1.
        if (run > bestRun || (run == bestRun && first < bestFirst)) {
            bestRun = run;
            bestFirst = first;
            bestAuthor = byAuthor[runStart].first;
        }
        runStart = runEnd;
    }
    int total = 0;
    for (const Album& album : content)
        if (album.getAutore() == bestAuthor) total += album.getPrezzo();
    return total;
}

// The second key only orders albums of equal price, so it cannot change the price found at the
// middle.
static bool cheaperFirst(const Album& left, const Album& right) {
    if (left.getPrezzo() != right.getPrezzo()) return left.getPrezzo() < right.getPrezzo();
    return left.getTipo() < right.getTipo();
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<Album> ordered = content;
    ordered.sort(cheaperFirst);
    std::list<Album>::const_iterator at = ordered.begin();
    // Half the size, rounded down, is below the size for a non-empty list, so the iterator stays
    // dereferenceable. Five albums give index 2, four also give 2.
    std::advance(at, static_cast<long>(ordered.size() >> 1));
    return at->getPrezzo();
}

struct Place {
    std::string label;
    std::vector<Place*> exits;
    int lastTour = 0;
};

// Owns one Place per title met, targets included.
struct Map {
    std::vector<Place*> places;
    int tour = 0;

    Place* place(const std::string& label) {
        for (Place* p : places)
            if (p->label == label) return p;
        places.push_back(new Place{label, {}, 0});
        return places.back();
    }
    explicit Map(std::list<Album>& albums) {
        for (const Album& a : albums) {
            // src survives the second place() call even if places reallocates, because each Place
            // is a separate heap object.
            Place* src = place(a.getTitolo());
            src->exits.push_back(place(a.getCollegamentoA()));
        }
    }
    ~Map() {
        for (Place* p : places) delete p;
    }
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Raising tour makes all earlier marks stale at once. The entrance is counted only when some
    // link returns to it.
    int tourFrom(Place* entrance) {
        tour = tour + 1;
        std::vector<Place*> agenda{entrance};
        int count = 0;
        while (agenda.size() > 0) {
            Place* here = agenda.back();
            agenda.pop_back();
            for (Place* next : here->exits) {
                if (next->lastTour == tour) continue;
                next->lastTour = tour;
                count = count + 1;
                agenda.push_back(next);
            }
        }
        return count;
    }
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Map m(content);
    int widest = 0;
    // Places that are only link targets have no exits and score 0, so including them cannot change
    // the maximum.
    for (std::size_t i = 0; i < m.places.size(); i++) widest = std::max(widest, m.tourFrom(m.places[i]));
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Map m(content);
    return m.tourFrom(m.place(content.front().getTitolo()));
}
