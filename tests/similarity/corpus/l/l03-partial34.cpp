/*
 * Answers the four queries with small helper classes and a multimap of links. AuthorRegistry finds
 * or creates one record per author during a single pass, while PriceBox keeps prices sorted as
 * they arrive. spread walks the links recursively from a title; metodo3 takes the largest result
 * over all albums and metodo4 starts at the first one. Each query returns -1 on an empty list
 * before touching a helper.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// ---- queries 1 and 2: small classes, one object per author ----

class AuthorRecord {
  public:
    explicit AuthorRecord(const std::string& name) : name_(name), albums_(0), money_(0) {}
    void add(const Album* album) {
        albums_++;
        money_ += album->getPrezzo();
    }
    const std::string& name() const { return name_; }
    int albums() const { return albums_; }
    int money() const { return money_; }

  private:
    std::string name_;
    int albums_;
    int money_;
};

class AuthorRegistry {
  public:
    ~AuthorRegistry() {
        for (AuthorRecord* r : records_)
            delete r;
    }
    AuthorRecord* recordFor(const std::string& name) {
        for (AuthorRecord* r : records_)
            if (r->name() == name)
                return r;
        records_.push_back(new AuthorRecord(name));
        return records_.back();
    }
    // Returns null with no records, which metodo1 rules out by checking for an empty list first.
    // Records stand in first-seen order and the comparison is strict, so ties go to the earliest
    // author.
    const AuthorRecord* leader() const {
        const AuthorRecord* best = nullptr;
        for (const AuthorRecord* r : records_)
            if (best == nullptr || r->albums() > best->albums())
                best = r;
        return best;
    }

  private:
    // Holds owning pointers, so records keep their address while the vector grows, and pointers
    // handed out end with the registry.
    std::vector<AuthorRecord*> records_;
};

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    AuthorRegistry registry;
    for (const Album& album : content)
        registry.recordFor(album.getAutore())->add(&album);
    return registry.leader()->money();
}

class PriceBox {
  public:
    void put(int price) {
        // Stops at the first larger price or the end, which keeps the vector sorted: 20 put into
        // 10, 20, 30 lands at index 2.
        std::vector<int>::iterator where = prices_.begin();
        while (where != prices_.end() && *where <= price)
            ++where;
        prices_.insert(where, price);
    }
    int at(std::size_t k) const { return prices_[k]; }
    std::size_t size() const { return prices_.size(); }

  private:
    std::vector<int> prices_;
};

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    PriceBox box;
    for (const Album& album : content)
        box.put(album.getPrezzo());
    return box.at(box.size() / 2);
}

// ---- queries 3 and 4 ----

using Edges = std::multimap<std::string, std::string>;

static Edges edgesOf(const std::list<Album>& all) {
    Edges e;
    for (auto a = all.cbegin(); a != all.cend(); ++a)
        e.emplace(a->getTitolo(), a->getCollegamentoA());
    return e;
}

static int spread(const Edges& e, const std::string& root) {
    std::set<std::string> hit;
    // A std::function lets the lambda call itself by name; go and hit are captured by reference
    // and both outlive the call.
    std::function<void(const std::string&)> go = [&](const std::string& at) {
        auto span = e.equal_range(at);
        for (auto x = span.first; x != span.second; ++x)
            if (!hit.count(x->second)) {
                hit.insert(x->second);
                go(x->second);
            }
    };
    go(root);
    return static_cast<int>(hit.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const Edges e = edgesOf(content);
    int widest = -1;
    for (auto a = content.cbegin(); a != content.cend(); ++a)
        if (spread(e, a->getTitolo()) > widest)
            widest = spread(e, a->getTitolo());
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return spread(edgesOf(content), content.front().getTitolo());
}
