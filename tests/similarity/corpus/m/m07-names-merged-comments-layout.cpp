/*
 * Runs four operations on the album list through a common base class whose run() returns -1 for an
 * empty list and otherwise calls the subclass. Author total and middle price are computed from the
 * list on each call. The link operation builds its title graph in the constructor and then
 * searches it from one start or from all of them. The base keeps only a reference to the list, so
 * the list must outlive the operation.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stack>
#include <string>
#include <vector>

/**
 * Base class of the four archive operations. Subclasses implement evaluate();
 * run() takes care of the empty archive.
 */
class ArchiveOperation
{
public:
    explicit ArchiveOperation(const std::list<Album>& source) : source(source) {}
    // Virtual because the operations are deleted through a pointer to the base class.
    virtual ~ArchiveOperation() = default;

    int run() const
    {
        if (source.empty())
            return NO_ALBUMS;
        return evaluate();
    }

protected:
    // Called from run() only after the empty check, so implementations may use front() and index
    // into the prices.
    virtual int evaluate() const = 0;
    const std::list<Album>& getSource() const { return source; }

private:
    static const int NO_ALBUMS = -1;
    const std::list<Album>& source;
};

/** Total price of the albums of the author with the most albums. */
class TopAuthorSpending : public ArchiveOperation
{
public:
    using ArchiveOperation::ArchiveOperation;

protected:
    int evaluate() const override
    {
        std::map<std::string, int> recordsPerArtist;
        for (const Album& record : getSource())
            recordsPerArtist[record.getAutore()] += 1;

        std::string topArtist;
        int topRecords = 0;
        for (const Album& record : getSource())
        {
            int records = recordsPerArtist[record.getAutore()];
            // A strict comparison in list order: if two authors have 3 albums each, the one whose
            // album comes first stays on top.
            if (records > topRecords)
            {
                topRecords = records;
                topArtist = record.getAutore();
            }
        }
        int spending = 0;
        for (const Album& record : getSource())
            if (record.getAutore() == topArtist)
                spending += record.getPrezzo();
        return spending;
    }
};

/** Price in the middle of the sorted prices. */
class MiddlePrice : public ArchiveOperation
{
public:
    using ArchiveOperation::ArchiveOperation;

protected:
    int evaluate() const override
    {
        std::vector<int> prices;
        for (const Album& record : getSource())
            prices.push_back(record.getPrezzo());
        std::sort(prices.begin(), prices.end());
        // The index rounds down, so 5 prices give index 2 and 4 prices also give index 2, the
        // upper middle one.
        return prices.at(prices.size() / 2);
    }
};

/**
 * Reachability along the links. One class answers both link queries: it holds
 * the graph itself, and onlyFirstAlbum says which start titles to try.
 */
class LinkReachability : public ArchiveOperation
{
public:
    LinkReachability(const std::list<Album>& source, bool onlyFirstAlbum)
        : ArchiveOperation(source), onlyFirstAlbum(onlyFirstAlbum)
    {
        // Appending keeps all the links when several albums share a title. For an empty list the
        // graph just stays empty.
        for (const Album& record : source)
            linksByTitle[record.getTitolo()].push_back(record.getCollegamentoA());
    }

protected:
    int evaluate() const override
    {
        if (onlyFirstAlbum)
            return reachableFrom(getSource().front().getTitolo());
        // Every album title is tried as start; a repeated title gives the same count again.
        int widest = -1;
        for (const Album& record : getSource())
            widest = std::max(widest, reachableFrom(record.getTitolo()));
        return widest;
    }

private:
    // Depth-first search over the links, with its state in local variables so that it can be
    // repeated on the same graph. The origin is not put in reached, so it counts only if a link
    // leads back: A->B gives 1, A->A also gives 1.
    int reachableFrom(const std::string& origin) const
    {
        std::set<std::string> reached;
        std::stack<std::string> pending;
        pending.push(origin);
        while (!pending.empty())
        {
            // A copy is needed, since pop() destroys the element that top() refers to.
            std::string title = pending.top();
            pending.pop();
            auto links = linksByTitle.find(title);
            // A link target without an album of its own has been counted already but has nothing
            // to follow.
            if (links == linksByTitle.end())
                continue;
            for (const std::string& target : links->second)
                if (reached.insert(target).second)
                    pending.push(target);
        }
        return static_cast<int>(reached.size());
    }

    bool onlyFirstAlbum;
    std::map<std::string, std::vector<std::string>> linksByTitle;
};

int ArchivioMusicale::metodo1()
{
    std::unique_ptr<ArchiveOperation> operation(new TopAuthorSpending(content));
    return operation->run();
}

int ArchivioMusicale::metodo2()
{
    std::unique_ptr<ArchiveOperation> operation(new MiddlePrice(content));
    return operation->run();
}

int ArchivioMusicale::metodo3()
{
    std::unique_ptr<ArchiveOperation> operation(new LinkReachability(content, false));
    return operation->run();
}

int ArchivioMusicale::metodo4()
{
    std::unique_ptr<ArchiveOperation> operation(new LinkReachability(content, true));
    return operation->run();
}
