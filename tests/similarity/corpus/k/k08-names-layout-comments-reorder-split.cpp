/*
 * Answers four questions about the album list: the price total of the author with the most albums,
 * the upper median price, and how many titles links can reach from the first title or, at best,
 * from some title. The two reachability methods build a temporary Graph from content and walk it;
 * the other two work on the list directly. An empty archive gives -1 in all four.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>
using namespace std;

// Titles as node objects linked by pointers; the graph deletes what it made.
class Node
{
public:
    string title;
    vector<Node *> out;
    bool seen;
    Node(const string &t) : title(t), seen(false) {}
};

class Graph
{
public:
    // Adds one link per album, from its title to the title it points to. A target that no album
    // bears still becomes a node without outgoing links, so it counts when reached.
    Graph(list<Album> &albums)
    {
        for (list<Album>::iterator it = albums.begin(); it != albums.end(); ++it)
        {
            Node *to = node(it->getCollegamentoA());
            Node *from = node(it->getTitolo());
            from->out.push_back(to);
        }
    }
    ~Graph()
    {
        for (size_t i = 0; i < nodes.size(); i++) delete nodes[i];
    }

    // Finds or creates, so albums sharing a title share one node that gathers their links. The
    // linear search keeps titles unique in nodes.
    Node *node(const string &t)
    {
        for (size_t i = 0; i < nodes.size(); i++)
            if (nodes[i]->title == t) return nodes[i];
        Node *created = new Node(t);
        nodes.push_back(created);
        return created;
    }

    void clearMarks()
    {
        for (size_t i = 0; i < nodes.size(); i++) nodes[i]->seen = false;
    }

    // Counts the nodes entered through a link. The start is not marked beforehand, so it counts
    // only when a cycle leads back to it: A->B gives 1, A->B->A gives 2. Marks must be clear on
    // entry.
    int walk(Node *start)
    {
        vector<Node *> stack;
        int count = 0;
        stack.push_back(start);
        while (!stack.empty())
        {
            Node *cur = stack.back();
            stack.pop_back();
            for (size_t i = 0; i < cur->out.size(); i++)
            {
                Node *next = cur->out[i];
                if (next->seen) continue;
                next->seen = true;
                count++;
                stack.push_back(next);
            }
        }
        return count;
    }

    int reachableFrom(Node *start)
    {
        clearMarks();
        return walk(start);
    }

private:
    vector<Node *> nodes;
    // Private so that outside code cannot copy a Graph: a copy would hold the same pointers and
    // delete the nodes a second time.
    Graph(const Graph &);
    Graph &operator=(const Graph &);
};

class Tally
{
public:
    string author;
    int albums;
    int spent;
    Tally(const string &a) : author(a), albums(0), spent(0) {}
};

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    vector<Tally *> tallies;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        Tally *t = NULL;
        for (size_t i = 0; i < tallies.size(); i++)
            if (tallies[i]->author == it->getAutore()) t = tallies[i];
        if (t == NULL)
        {
            t = new Tally(it->getAutore());
            tallies.push_back(t);
        }
        t->spent += it->getPrezzo();
        t->albums++;
    }
    Tally *top = tallies[0];
    // The strict comparison keeps the earlier tally on a tie, and tallies stand in order of first
    // appearance.
    for (size_t i = 1; i < tallies.size(); i++)
        if (tallies[i]->albums > top->albums) top = tallies[i];
    // Must be read before the loop below deletes the tally that top points to.
    int answer = top->spent;
    for (size_t i = 0; i < tallies.size(); i++) delete tallies[i];
    return answer;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    list<int> prices;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        // ordered insertion
        list<int>::iterator where = prices.begin();
        while (where != prices.end() && *where < it->getPrezzo()) ++where;
        prices.insert(where, it->getPrezzo());
    }
    list<int>::iterator mid = prices.begin();
    // Stops at ascending index n/2: for 2 5 7 9 that is index 2, price 7.
    for (size_t i = 0; i < prices.size() / 2; i++) ++mid;
    return *mid;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    Graph g(content);
    return g.reachableFrom(g.node(content.front().getTitolo()));
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Graph g(content);
    int most = -1;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
    {
        int r = g.reachableFrom(g.node(it->getTitolo()));
        if (r > most) most = r;
    }
    return most;
}
