/*
 * Answers each query through a temporary index built from the whole album list. The constructor
 * fills the per-author and per-title maps in one pass, and the const methods then read from them
 * or from the list itself. Each public entry point checks isEmpty first and returns -1, because
 * the author, price and first-title methods assume at least one album.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Reads the archive once and answers the four questions from its own index.
class Catalogue {
  public:
    explicit Catalogue(const std::list<Album>& albums) : albums_(albums) {
        for (const Album& album : albums_) {
            const std::string author = album.getAutore();
            // This lookup must come before the increment below, which creates the entry.
            // Afterwards no author would look new and the order list would stay empty.
            if (albumsOfAuthor_.find(author) == albumsOfAuthor_.end()) authorsInOrder_.push_back(author);
            ++albumsOfAuthor_[author];
            priceOfAuthor_[author] += album.getPrezzo();
            targetsOfTitle_[album.getTitolo()].push_back(album.getCollegamentoA());
        }
    }

    bool isEmpty() const { return albums_.empty(); }

    // Needs at least one author. Going through the authors in order of first appearance with a
    // strict comparison leaves a tie with the earliest one.
    int leadingAuthorTotal() const {
        std::string frontAuthor = authorsInOrder_.front();
        for (const std::string& author : authorsInOrder_) {
            if (albumsOfAuthor_.at(author) > albumsOfAuthor_.at(frontAuthor)) frontAuthor = author;
        }
        return priceOfAuthor_.at(frontAuthor);
    }

    // Sorts a copy, so the archive keeps its order. With 5 albums the iterator moves 2 steps to
    // the third cheapest, and with 4 it also moves 2 steps, to the dearer of the middle pair.
    int middlePrice() const {
        std::list<Album> ordered(albums_);
        ordered.sort(&Catalogue::cheaperFirst);
        std::list<Album>::const_iterator position = ordered.begin();
        for (std::size_t step = 0; step < ordered.size() / 2; ++step) ++position;
        return position->getPrezzo();
    }

    int titlesReachedFrom(const std::string& title) const {
        std::set<std::string> reached;
        std::deque<std::string> toExpand;
        toExpand.push_back(title);
        while (!toExpand.empty()) {
            // Copied because pop_front destroys the element.
            const std::string current = toExpand.front();
            toExpand.pop_front();
            for (const std::string& target : targetsOf(current)) {
                // The start title is not marked in advance, so it counts only when a link leads
                // back to it.
                if (reached.count(target) == 0) {
                    reached.insert(target);
                    toExpand.push_back(target);
                }
            }
        }
        return static_cast<int>(reached.size());
    }

    int widestReach() const {
        int broadest = -1;
        for (const auto& slot : targetsOfTitle_) {
            const int size = titlesReachedFrom(slot.first);
            if (size > broadest) broadest = size;
        }
        return broadest;
    }

    std::string firstTitle() const { return albums_.front().getTitolo(); }

  private:
    static bool cheaperFirst(const Album& left, const Album& right) {
        // Equal prices are ordered by type, which does not change the price found at the middle.
        if (left.getPrezzo() != right.getPrezzo()) return left.getPrezzo() < right.getPrezzo();
        return left.getTipo() < right.getTipo();
    }

    const std::vector<std::string>& targetsOf(const std::string& title) const {
        // The static empty vector gives a title without albums something valid to refer to after
        // the call returns.
        static const std::vector<std::string> none;
        auto found = targetsOfTitle_.find(title);
        return found == targetsOfTitle_.end() ? none : found->second;
    }

    // A reference, not a copy: the list must outlive the index and stay unchanged while the index
    // is in use.
    const std::list<Album>& albums_;
    std::vector<std::string> authorsInOrder_;
    std::map<std::string, int> albumsOfAuthor_;
    std::map<std::string, int> priceOfAuthor_;
    std::map<std::string, std::vector<std::string>> targetsOfTitle_;
};

}  // namespace

int ArchivioMusicale::metodo1() {
    Catalogue catalogue(content);
    return catalogue.isEmpty() ? -1 : catalogue.leadingAuthorTotal();
}

int ArchivioMusicale::metodo2() {
    Catalogue catalogue(content);
    return catalogue.isEmpty() ? -1 : catalogue.middlePrice();
}

int ArchivioMusicale::metodo3() {
    Catalogue catalogue(content);
    return catalogue.isEmpty() ? -1 : catalogue.widestReach();
}

int ArchivioMusicale::metodo4() {
    Catalogue catalogue(content);
    // firstTitle runs only on the non-empty branch, since front on an empty list is undefined.
    return catalogue.isEmpty() ? -1 : catalogue.titlesReachedFrom(catalogue.firstTitle());
}
