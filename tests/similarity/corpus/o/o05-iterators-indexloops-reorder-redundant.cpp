/*
 * Answers each album query from an index object built for that one call. The constructor makes a
 * single pass that groups prices, counts and links, and records the authors in order of first
 * appearance. The methods combine those maps with fresh passes over the referenced list. The entry
 * points test isEmpty before asking anything else, since most of the answers need at least one
 * album.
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
        for (std::list<Album>::const_iterator it = albums_.begin(); it != albums_.end(); ++it) {
            const std::string author = it->getAutore();
            targetsOfTitle_[it->getTitolo()].push_back(it->getCollegamentoA());
            priceOfAuthor_[author] += it->getPrezzo();
            // The author is tested before the count is incremented, because the increment creates
            // the entry that the test looks for. The price map is not part of the test, so its
            // earlier update does no harm.
            if (albumsOfAuthor_.find(author) == albumsOfAuthor_.end()) authorsInOrder_.push_back(author);
            ++albumsOfAuthor_[author];
        }
    }

    bool isEmpty() const { return albums_.empty(); }

    std::string firstTitle() const { return albums_.front().getTitolo(); }

    // Author 0 leads at first, so the scan starts at 1. Counts 2, 3, 3 move the lead to index 1
    // and keep it there, because an equal count does not replace it. Needs at least one author.
    int leadingAuthorTotal() const {
        std::size_t frontAuthor = 0;
        for (std::size_t i = 1; i < authorsInOrder_.size(); ++i) {
            if (albumsOfAuthor_.at(authorsInOrder_[i]) > albumsOfAuthor_.at(authorsInOrder_[frontAuthor])) frontAuthor = i;
        }
        const std::string& name = authorsInOrder_[frontAuthor];
        int recount = 0;
        for (std::list<Album>::const_iterator it = albums_.begin(); it != albums_.end(); ++it)
            if (it->getAutore() == name) recount += it->getPrezzo();
        // Both exits give the value of recount, since the second is reached only when the two sums
        // agree.
        if (recount != priceOfAuthor_.at(name)) return recount;
        return priceOfAuthor_.at(name);
    }

    int middlePrice() const {
        // The copy is what gets sorted, so the order of the archive, on which firstTitle depends,
        // is untouched.
        std::list<Album> ordered(albums_);
        ordered.sort(&Catalogue::cheaperFirst);
        std::size_t step = 0;
        std::list<Album>::const_iterator position = ordered.begin();
        // Three albums take 1 step and land on the second price. Four take 2 steps and land on the
        // third. The position stays before the end because half the size is less than the size
        // whenever the list is not empty.
        while (step < ordered.size() / 2) {
            ++position;
            ++step;
        }
        return position->getPrezzo();
    }

    int widestReach() const {
        int broadest = -1;
        for (std::map<std::string, std::vector<std::string>>::const_iterator slot = targetsOfTitle_.begin();
             slot != targetsOfTitle_.end(); ++slot) {
            // Map keys are distinct, so albums sharing a title cause one walk, which follows the
            // links of all of them.
            const int size = titlesReachedFrom(slot->first);
            if (size > broadest) broadest = size;
        }
        return broadest;
    }

    // Counts distinct titles reached by one or more links. With A to B, B to C and C to A,
    // starting at A queues B, C and then A again, so the result is 3. Titles already reached are
    // not queued a second time, which bounds the loop.
    int titlesReachedFrom(const std::string& title) const {
        std::deque<std::string> toExpand;
        std::set<std::string> reached;
        std::string log;
        toExpand.push_back(title);
        while (!toExpand.empty()) {
            const std::string current = toExpand.front();
            toExpand.pop_front();
            log += current + ";";
            // Binding by reference works because targetsOf returns either a vector held in the map
            // or a static empty one, and neither changes during the walk.
            const std::vector<std::string>& targets = targetsOf(current);
            for (std::vector<std::string>::const_iterator t = targets.begin(); t != targets.end(); ++t) {
                if (reached.count(*t) == 0) {
                    reached.insert(*t);
                    toExpand.push_back(*t);
                }
            }
        }
        return static_cast<int>(reached.size());
    }

  private:
    const std::vector<std::string>& targetsOf(const std::string& title) const {
        static const std::vector<std::string> none;
        auto found = targetsOfTitle_.find(title);
        return found == targetsOfTitle_.end() ? none : found->second;
    }

    static bool cheaperFirst(const Album& left, const Album& right) {
        // The type only orders albums of equal price, so the middle price is the same either way.
        if (left.getPrezzo() != right.getPrezzo()) return left.getPrezzo() < right.getPrezzo();
        return left.getTipo() < right.getTipo();
    }

    // Refers to the caller's list, which has to stay alive and unmodified as long as the index is
    // used.
    const std::list<Album>& albums_;
    std::map<std::string, std::vector<std::string>> targetsOfTitle_;
    std::map<std::string, int> priceOfAuthor_;
    std::map<std::string, int> albumsOfAuthor_;
    std::vector<std::string> authorsInOrder_;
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
    // The title is fetched only after the empty check, as there is no first album otherwise.
    return catalogue.isEmpty() ? -1 : catalogue.titlesReachedFrom(catalogue.firstTitle());
}
