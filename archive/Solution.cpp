#include "Solution.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Orders albums by price, and albums of equal price by kind.
bool compare(const Album& first, const Album& second) {
    if (first.getPrezzo() != second.getPrezzo()) return first.getPrezzo() < second.getPrezzo();
    return first.getTipo() < second.getTipo();
}

struct AuthorTally {
    int albums = 0;
    // A total past the range of int wraps round modulo 2^32, the way a plain
    // int sum does on this platform, without being undefined: the sum is kept
    // unsigned and converted back.
    unsigned total = 0;
};

// One tally per distinct author, in the order of each author's first album.
std::vector<AuthorTally> tallyByAuthor(const std::list<Album>& albums) {
    std::unordered_map<std::string, std::size_t> positions;
    std::vector<AuthorTally> tallies;
    for (const auto& album : albums) {
        auto [entry, added] = positions.try_emplace(album.getAutore(), tallies.size());
        if (added) tallies.emplace_back();
        AuthorTally& tally = tallies[entry->second];
        ++tally.albums;
        tally.total += static_cast<unsigned>(album.getPrezzo());
    }
    return tallies;
}

// The links of an album list as a graph over titles numbered 0, 1, ...: every
// album adds a link from its title to the title in its link field.
class LinkGraph {
  public:
    explicit LinkGraph(const std::list<Album>& albums) {
        for (const auto& album : albums) {
            std::size_t from = intern(album.getTitolo());
            std::size_t to = intern(album.getCollegamentoA());
            links[from].push_back(to);
        }
    }

    // Every distinct title that an album bears or links to.
    std::size_t titleCount() const { return links.size(); }
    // The number of a title that an album of the list bears or links to.
    std::size_t numberOf(const std::string& title) const { return numbers.at(title); }
    // The links of the albums that bear `title`; none for a title that occurs
    // only as a link.
    const std::vector<std::size_t>& linksFrom(std::size_t title) const { return links[title]; }

  private:
    std::size_t intern(std::string title) {
        auto [entry, added] = numbers.try_emplace(std::move(title), links.size());
        if (added) links.emplace_back();
        return entry->second;
    }

    std::unordered_map<std::string, std::size_t> numbers;
    std::vector<std::vector<std::size_t>> links;
};

// The number of titles that end a chain of one or more links from `start`.
int reachableFrom(const LinkGraph& graph, std::size_t start) {
    // The start is not marked: it counts only once a link reaches it.
    std::vector<bool> visited(graph.titleCount(), false);
    std::vector<std::size_t> pending{start};
    int count = 0;
    while (!pending.empty()) {
        std::size_t title = pending.back();
        pending.pop_back();
        for (std::size_t link : graph.linksFrom(title)) {
            if (visited[link]) continue;
            visited[link] = true;
            ++count;
            pending.push_back(link);
        }
    }
    return count;
}

// The strongly connected components of a link graph: groups of titles in
// which every title reaches every other. A link between two components always
// leads to one of lower number.
struct Condensation {
    // The component of each title, and the titles of each component.
    std::vector<std::size_t> componentOf;
    std::vector<std::vector<std::size_t>> members;
    // The distinct other components that each component links to.
    std::vector<std::vector<std::size_t>> successors;
    // Whether a chain of links leads from each member back to itself: the
    // component has more than one title, or its one title links to itself.
    std::vector<bool> cyclic;
};

constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

// Tarjan's algorithm, with the depth-first path kept in a vector rather than
// on the call stack so that a long chain of links cannot overflow it. A
// component is closed only after every component it links to, which gives
// the numbering its order.
class ComponentSearch {
  public:
    explicit ComponentSearch(const LinkGraph& linkGraph)
        : graph(linkGraph),
          discoveryOf(linkGraph.titleCount(), none),
          lowestOf(linkGraph.titleCount(), none) {
        found.componentOf.assign(linkGraph.titleCount(), none);
    }

    Condensation run() {
        for (std::size_t root = 0; root < graph.titleCount(); ++root) {
            if (discoveryOf[root] == none) searchFrom(root);
        }
        linkComponents();
        return std::move(found);
    }

  private:
    struct Step {
        std::size_t title;
        std::size_t nextLink;
    };

    void searchFrom(std::size_t root) {
        discover(root);
        while (!path.empty()) {
            std::size_t title = path.back().title;
            const std::vector<std::size_t>& links = graph.linksFrom(title);
            if (path.back().nextLink < links.size()) {
                std::size_t next = links[path.back().nextLink++];
                if (discoveryOf[next] == none) {
                    discover(next);
                } else if (found.componentOf[next] == none) {
                    // Discovered but in no component yet: on the open stack.
                    lowestOf[title] = std::min(lowestOf[title], discoveryOf[next]);
                }
                continue;
            }
            path.pop_back();
            if (!path.empty()) {
                std::size_t parent = path.back().title;
                lowestOf[parent] = std::min(lowestOf[parent], lowestOf[title]);
            }
            if (lowestOf[title] == discoveryOf[title]) closeComponent(title);
        }
    }

    void discover(std::size_t title) {
        discoveryOf[title] = lowestOf[title] = discovered++;
        open.push_back(title);
        path.push_back({title, 0});
    }

    // Everything opened since `root` forms the component that `root` heads.
    void closeComponent(std::size_t root) {
        std::size_t component = found.members.size();
        std::vector<std::size_t>& members = found.members.emplace_back();
        std::size_t title = none;
        while (title != root) {
            title = open.back();
            open.pop_back();
            found.componentOf[title] = component;
            members.push_back(title);
        }
    }

    void linkComponents() {
        std::size_t components = found.members.size();
        found.successors.resize(components);
        found.cyclic.assign(components, false);
        // The last component that listed each component as a successor.
        std::vector<std::size_t> listedBy(components, none);
        for (std::size_t component = 0; component < components; ++component) {
            for (std::size_t title : found.members[component]) {
                for (std::size_t link : graph.linksFrom(title)) {
                    std::size_t target = found.componentOf[link];
                    if (target == component) {
                        found.cyclic[component] = true;
                    } else if (listedBy[target] != component) {
                        listedBy[target] = component;
                        found.successors[component].push_back(target);
                    }
                }
            }
        }
    }

    const LinkGraph& graph;
    std::vector<std::size_t> discoveryOf;
    std::vector<std::size_t> lowestOf;
    std::size_t discovered = 0;
    std::vector<Step> path;
    // Discovered titles not yet in a component, in discovery order.
    std::vector<std::size_t> open;
    Condensation found;
};

constexpr std::size_t wordBits = 64;
// The title sets of all components together take at most this many words; a
// larger graph is counted one slice of title numbers at a time.
constexpr std::size_t wordBudget = std::size_t{1} << 22;

// What reachableFrom gives for every title at once, indexed by title number,
// at a cost of about (titles + links) * titles / 64 word steps.
std::vector<int> reachableCounts(const LinkGraph& graph) {
    const Condensation parts = ComponentSearch(graph).run();
    const std::size_t titles = graph.titleCount();
    const std::size_t components = parts.members.size();
    const std::size_t allWords = (titles + wordBits - 1) / wordBits;
    const std::size_t sliceWords = std::max<std::size_t>(
        1, std::min(allWords, wordBudget / std::max<std::size_t>(1, components)));
    const std::size_t sliceTitles = sliceWords * wordBits;

    // Per component, the size of the set of its own titles and all that they
    // reach: the union of its members and of the sets of the components it
    // links to, which have lower numbers and so are complete when it comes.
    std::vector<std::size_t> closureSizes(components, 0);
    for (std::size_t sliceStart = 0; sliceStart < titles; sliceStart += sliceTitles) {
        std::vector<std::uint64_t> sets(components * sliceWords, 0);
        for (std::size_t component = 0; component < components; ++component) {
            std::uint64_t* own = &sets[component * sliceWords];
            for (std::size_t title : parts.members[component]) {
                if (title < sliceStart || title - sliceStart >= sliceTitles) continue;
                std::size_t bit = title - sliceStart;
                own[bit / wordBits] |= std::uint64_t{1} << (bit % wordBits);
            }
            for (std::size_t successor : parts.successors[component]) {
                const std::uint64_t* theirs = &sets[successor * sliceWords];
                for (std::size_t word = 0; word < sliceWords; ++word) own[word] |= theirs[word];
            }
            for (std::size_t word = 0; word < sliceWords; ++word) {
                closureSizes[component] += std::bitset<wordBits>(own[word]).count();
            }
        }
    }

    // A title reaches all of its component's set, but itself only when the
    // component is cyclic.
    std::vector<int> counts(titles);
    for (std::size_t title = 0; title < titles; ++title) {
        std::size_t component = parts.componentOf[title];
        std::size_t size = closureSizes[component] - (parts.cyclic[component] ? 0 : 1);
        counts[title] = static_cast<int>(size);
    }
    return counts;
}

}  // namespace

bool Solution::aggiungi(Album album) {
    content.push_back(std::move(album));
    return true;
}

int Solution::metodo1() {
    if (content.empty()) return -1;
    std::vector<AuthorTally> tallies = tallyByAuthor(content);
    const AuthorTally* leader = &tallies.front();
    for (const auto& tally : tallies) {
        // Strictly greater: on a tie the author whose first album comes
        // earliest keeps the lead.
        if (leader->albums < tally.albums) leader = &tally;
    }
    return static_cast<int>(leader->total);
}

int Solution::metodo2() {
    if (content.empty()) return -1;
    // Only the album at the middle position matters, so a partial ordering of
    // references to the albums is enough; the list itself is not touched.
    std::vector<std::reference_wrapper<const Album>> ordered(content.begin(), content.end());
    auto middle = ordered.begin() + static_cast<std::ptrdiff_t>(ordered.size() >> 1);
    std::nth_element(ordered.begin(), middle, ordered.end(), compare);
    return middle->get().getPrezzo();
}

int Solution::metodo3() {
    if (content.empty()) return -1;
    LinkGraph graph(content);
    std::vector<int> counts = reachableCounts(graph);
    // A title that no album bears reaches nothing, so the largest count is
    // always that of a start title.
    return *std::max_element(counts.begin(), counts.end());
}

int Solution::metodo4() {
    if (content.empty()) return -1;
    LinkGraph graph(content);
    return reachableFrom(graph, graph.numberOf(content.front().getTitolo()));
}
