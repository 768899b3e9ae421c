/*
 * Each of the four queries is an object built over the album list and run once through a base
 * class pointer. The base handles the empty list and hands over to the subclass for the real
 * computation. The two link queries build a graph from title to linked titles and search it with a
 * stack, while the other two work on prices and author counts. Queries keep a reference to the
 * list instead of a copy, so the list must outlive them.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <stack>
#include <string>

// Every query is an object: it receives the albums and computes its answer.
class Query {
  public:
    explicit Query(const std::list<Album>& albums) : albums(albums) {}
    // Must be virtual because the objects are destroyed through a unique_ptr to Query.
    virtual ~Query() = default;

    // The empty check comes first so that computeResult may rely on at least one album, as front()
    // and at() below do.
    int execute() const {
        if (albums.empty()) {
            return EMPTY_ARCHIVE_RESULT;
        }
        return computeResult();
    }

  protected:
    virtual int computeResult() const = 0;
    const std::list<Album>& getAlbums() const { return albums; }

  private:
    static const int EMPTY_ARCHIVE_RESULT = -1;
    const std::list<Album>& albums;
};

// The link graph, built once per query: each title knows the titles it links to.
class LinkGraph {
  public:
    explicit LinkGraph(const std::list<Album>& albums) {
        for (const Album& album : albums) {
            outgoingLinksByTitle[album.getTitolo()].push_back(album.getCollegamentoA());
        }
    }

    // Counts the distinct titles reached by one link or more. The start is expanded but not marked
    // as visited, so it counts only if a link returns to it: A->B and B->A give 2 from A.
    int countReachableTitles(const std::string& startTitle) const {
        std::set<std::string> visitedTitles;
        std::stack<std::string, std::deque<std::string>> titlesToExpand;
        titlesToExpand.push(startTitle);
        auto expand = [&](const std::list<std::string>& linkedTitles) {
            for (const std::string& linkedTitle : linkedTitles) {
                // insert reports whether the title is new; pushing only new ones makes the search
                // end on cycles.
                if (visitedTitles.insert(linkedTitle).second) {
                    titlesToExpand.push(linkedTitle);
                }
            }
        };
        while (!titlesToExpand.empty()) {
            // Copied before pop, which destroys the string that top() refers to.
            std::string currentTitle = titlesToExpand.top();
            titlesToExpand.pop();
            // A linked title may belong to no album. find leaves the map unchanged in that case,
            // and the title still counts as reached although it leads nowhere.
            auto entry = outgoingLinksByTitle.find(currentTitle);
            if (entry != outgoingLinksByTitle.end()) {
                expand(entry->second);
            }
        }
        return static_cast<int>(visitedTitles.size());
    }

  private:
    std::map<std::string, std::list<std::string>> outgoingLinksByTitle;
};

class ReachableFromFirstAlbumQuery : public Query {
  public:
    using Query::Query;

  protected:
    int computeResult() const override {
        LinkGraph linkGraph(getAlbums());
        return linkGraph.countReachableTitles(getAlbums().front().getTitolo());
    }
};

class LargestReachableSetQuery : public Query {
  public:
    using Query::Query;

  protected:
    // One graph serves all the starts, since a search keeps its state in local variables. Starting
    // at -1 lets any real count replace it.
    int computeResult() const override {
        LinkGraph linkGraph(getAlbums());
        int largestCount = -1;
        for (const Album& album : getAlbums()) {
            largestCount = std::max(largestCount, linkGraph.countReachableTitles(album.getTitolo()));
        }
        return largestCount;
    }
};

class MedianPriceQuery : public Query {
  public:
    using Query::Query;

  protected:
    int computeResult() const override {
        std::deque<int> sortedPrices;
        for (const Album& album : getAlbums()) {
            sortedPrices.push_back(album.getPrezzo());
        }
        std::sort(sortedPrices.begin(), sortedPrices.end());
        // Prices 3, 5, 7, 9 give index 2 and so 7, the upper of the two middle values.
        return sortedPrices.at(sortedPrices.size() / 2);
    }
};

class MostProlificAuthorTotalQuery : public Query {
  public:
    using Query::Query;

  protected:
    int computeResult() const override {
        struct AuthorTally {
            std::map<std::string, int> albumCountByAuthor;
            std::string mostProlificAuthor;
            int highestAlbumCount = 0;

            void countAll(const std::list<Album>& albums) {
                for (const Album& album : albums) {
                    albumCountByAuthor[album.getAutore()] += 1;
                }
            }
            // Needs countAll to have run first. It walks the albums rather than the map so that,
            // with the strict comparison, a tie goes to the author listed first and not to the
            // first in name order.
            void pickLeader(const std::list<Album>& albums) {
                for (const Album& album : albums) {
                    int albumCount = albumCountByAuthor[album.getAutore()];
                    if (albumCount > highestAlbumCount) {
                        highestAlbumCount = albumCount;
                        mostProlificAuthor = album.getAutore();
                    }
                }
            }
        } tally;
        tally.countAll(getAlbums());
        tally.pickLeader(getAlbums());
        int totalPrice = 0;
        for (const Album& album : getAlbums()) {
            if (album.getAutore() == tally.mostProlificAuthor) {
                totalPrice += album.getPrezzo();
            }
        }
        return totalPrice;
    }
};

int ArchivioMusicale::metodo1() {
    // The temporary query refers to content directly, which is valid as it is destroyed before the
    // method returns.
    std::unique_ptr<Query> query(new MostProlificAuthorTotalQuery(content));
    return query->execute();
}

int ArchivioMusicale::metodo2() {
    std::unique_ptr<Query> query(new MedianPriceQuery(content));
    return query->execute();
}

int ArchivioMusicale::metodo3() {
    std::unique_ptr<Query> query(new LargestReachableSetQuery(content));
    return query->execute();
}

int ArchivioMusicale::metodo4() {
    std::unique_ptr<Query> query(new ReachableFromFirstAlbumQuery(content));
    return query->execute();
}
