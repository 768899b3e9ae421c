// The forms that erase disguises: pairs of queries that do the same thing
// written apart, each pair of which must come out as the same dependence
// graph, and pairs that differ in what they do, which must not.
#include "ClangSyntax.h"
#include "GraphFeatures.h"
#include "QueryGraph.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One pair of programs that must give the same features. The cases fill the five strings by
// position, so a side without helpers still needs its empty string: leaving it out would compile
// and silently shift the later strings into the wrong fields. The description also becomes the
// test's name through caseName, which drops punctuation, so two descriptions must differ in more
// than that.
struct Case {
    std::string description;
    // Code before the query (helpers, aliases), then the two bodies of metodo1.
    std::string helpersA;
    // Holds statements only, since source() adds the signature and the closing brace. It must
    // return an int, as metodo1 does, and may read content, the archive's list of albums.
    std::string bodyA;
    std::string helpersB;
    // Neither side is the model for the other: the comparison is symmetric, so the disguised form
    // may stand first or second. Names need not agree with those of bodyA, as the two are parsed
    // as separate programs.
    std::string bodyB;
};

// Builds a whole source file around one query. The helpers stand at file scope after the includes
// and before the method, so they can name Album and the standard types, and the body can call
// them. Both sides of a pair get the same includes, which leaves the helpers and the body as the
// only difference. A case that needs a further standard header must have it added here or bring it
// at the head of its helpers.
std::string source(const std::string& helpers, const std::string& body) {
    // The literals join without any separator, so each include ends with its own newline; a
    // directive that lost it would run into the next. Empty helpers only leave a blank line before
    // the method, which changes nothing in the parse.
    return "#include \"ArchivioMusicale.h\"\n#include <algorithm>\n#include <cassert>\n"
           "#include <deque>\n#include <functional>\n#include <iterator>\n#include <map>\n"
           "#include <numeric>\n#include <set>\n#include <stack>\n#include <string>\n"
           "#include <vector>\n" +
           helpers + "\nint ArchivioMusicale::metodo1() {\n" + body + "\n}\n";
}

// The path each test takes: the pieces become a source text, the text is parsed, and the graph of
// its first query is drawn from the result. Every call parses anew with a setup of its own, so
// nothing declared by one side of a pair, such as a helper of the same name, can meet the other
// side. The program is handed to the parser and not run, so a case is judged by its form and needs
// no archive with albums in it.
QueryGraph graphOf(const std::string& helpers, const std::string& body) {
    ClangSetup setup;
    // ArchivioMusicale.h is looked up through these two folders of the kit. Without it Album, its
    // getters and content would be undeclared, and the bodies could not be resolved to typed
    // operations.
    setup.includeFolders = {KIT_SOURCE "/build", KIT_SOURCE "/archive"};
    // The 1 asks for the query numbered one and has to agree with the metodo1 that source()
    // writes; changing either alone would ask for a query the source does not define.
    return queryGraph(parseWithClang(source(helpers, body), setup), 1);
}

// Writes a graph as text for failure messages, one line a node: its index, its label and the nodes
// it depends on. A node 2 labelled upd:int:+(v:int) with a data edge from node 0 and an edge of
// another kind from node 1 reads "2 upd:int:+(v:int) <- d0 c1". No test compares this text, so its
// layout may change freely.
std::string described(const QueryGraph& graph) {
    std::string text;
    for (std::size_t i = 0; i < graph.labels.size(); ++i) {
        text += std::to_string(i) + " " + graph.labels[i] + " <-";
        // The edges are searched in full for every node, so they need no particular order. This
        // costs nodes times edges, which is small for the short queries written here.
        for (const auto& edge : graph.edges) {
            // An edge is printed at the node it points to, so that a line shows what its node
            // depends on rather than what depends on it.
            if (edge.to != i) continue;
            // The letter tells the kinds apart, d for data and c for any other, and the number is
            // the index printed at the head of the line the edge comes from, so a reader can
            // follow a chain upwards by hand.
            text += (edge.kind == Dependence::Data ? " d" : " c") + std::to_string(edge.from);
        }
        // A node on which no edge ends still gets its line, finishing right after the arrow, so
        // the indices of the dump run without gaps.
        text += "\n";
    }
    return text;
}

// Compares two feature lists place by place, so both must come in an order that depends on the
// features alone and not on how the nodes were numbered; otherwise two equal sets in different
// order would count as different. The counts matter as well as the hashes: a feature that occurs
// twice in one graph and once in the other makes them differ. Two empty lists are equal, which
// callers expecting equality have to guard against.
bool sameFeatures(const Features& a, const Features& b) {
    // Besides settling the plain case early, this keeps b[i] within range in the loop below, which
    // counts by the size of a alone.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // One differing hash or count is enough. There is no tolerance here: the tests ask for
        // identical forms, unlike the similarity figures, which are percentages.
        if (a[i].hash != b[i].hash || a[i].count != b[i].count) return false;
    }
    return true;
}

// The pairs that must come out alike. The list is a local static, built on the first call and kept
// until the program ends, so the reference stays valid and the instantiation below can use it
// whatever the order in which globals are set up.
const std::vector<Case>& sameCases() {
    // Each entry gives the description, then helpers and body of one side, then helpers and body
    // of the other. Long programs are split over several literals, which join with nothing between
    // them, so a line break of the query must be written as \n and a space between two tokens must
    // stand inside one of the literals. Each entry should vary one thing, such as the loop, the
    // container or the helper, so that a failure names the form that no longer comes out the same.
    static const std::vector<Case> cases = {
        {"a range-for and an iterator loop", "",
         "int s = 0;\nfor (const auto& a : content) s += a.getPrezzo();\nreturn s;", "",
         "int s = 0;\nfor (std::list<Album>::iterator it = content.begin(); it != content.end(); "
         "++it)\n    s += it->getPrezzo();\nreturn s;"},
        {"an index loop and a range-for over a vector", "",
         "std::vector<Album> v(content.begin(), content.end());\nint s = 0;\n"
         "for (std::size_t i = 0; i < v.size(); i++) s = s + v[i].getPrezzo();\nreturn s;",
         "",
         "std::vector<Album> v(content.begin(), content.end());\nint s = 0;\n"
         "for (const Album& a : v) s += a.getPrezzo();\nreturn s;"},
        {"a while loop over an iterator and a range-for", "",
         "int s = 0;\nauto it = content.begin();\nwhile (it != content.end()) {\n"
         "    s += (*it).getPrezzo();\n    it++;\n}\nreturn s;",
         "", "int s = 0;\nfor (auto& a : content) s += a.getPrezzo();\nreturn s;"},
        {"aliases and auto against spelled-out types", "using Prices = std::vector<int>;\n",
         "Prices p;\nfor (auto& a : content) { auto x = a.getPrezzo(); p.push_back(x); }\n"
         "return (int)p.size();",
         "typedef int Price;\n",
         "std::vector<Price> p;\nfor (const Album& a : content) { int x = a.getPrezzo(); "
         "p.push_back(x); }\nreturn static_cast<int>(p.size());"},
        {"count_if and the loop it stands for", "",
         "return (int)std::count_if(content.begin(), content.end(),\n"
         "    [](const Album& a) { return a.getPrezzo() > 10; });",
         "",
         "int n = 0;\nfor (const auto& a : content)\n    if (a.getPrezzo() > 10) n++;\nreturn n;"},
        {"accumulate and the loop it stands for", "",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "return std::accumulate(p.begin(), p.end(), 0);",
         "",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "int s = 0;\nfor (int x : p) s += x;\nreturn s;"},
        {"branches swapped under a negated condition", "",
         "int s = 0;\nfor (const auto& a : content) {\n"
         "    if (a.getPrezzo() > 10) s += a.getPrezzo(); else s -= 1;\n}\nreturn s;",
         "",
         "int s = 0;\nfor (const auto& a : content) {\n"
         "    if (!(a.getPrezzo() > 10)) s -= 1; else s += a.getPrezzo();\n}\nreturn s;"},
        {"the empty check at the top or in an else at the end", "",
         "if (content.empty()) return -1;\nint s = 0;\n"
         "for (const auto& a : content) s += a.getPrezzo();\nreturn s;",
         "",
         "if (!content.empty()) {\n    int s = 0;\n"
         "    for (const auto& a : content) s += a.getPrezzo();\n    return s;\n} else {\n"
         "    return -1;\n}"},
        {"independent statements reordered", "",
         "int s = 0;\nint m = 0;\nfor (const auto& a : content) { s += a.getPrezzo(); "
         "if (a.getPrezzo() > m) m = a.getPrezzo(); }\nreturn s + m;",
         "",
         "int m = 0;\nint s = 0;\nfor (const auto& a : content) { if (a.getPrezzo() > m) m = "
         "a.getPrezzo(); s += a.getPrezzo(); }\nreturn m + s;"},
        {"redundant code: a log never printed, an assertion, an unused count", "",
         "int s = 0;\nfor (const auto& a : content) s += a.getPrezzo();\nreturn s;", "",
         "std::string log;\nint s = 0;\nint seen = 0;\nassert(content.size() >= 0);\n"
         "for (const auto& a : content) {\n    log += a.getTitolo();\n    seen++;\n"
         "    s += a.getPrezzo();\n}\nlog += \"done\";\nreturn s;"},
        {"a helper extracted or inlined",
         "static int total(const std::list<Album>& list) {\n    int s = 0;\n"
         "    for (const auto& a : list) s += a.getPrezzo();\n    return s;\n}\n",
         "return total(content);", "",
         "int s = 0;\nfor (const auto& a : content) s += a.getPrezzo();\nreturn s;"},
        {"a lambda in place of a helper function",
         "static bool dear(const Album& a) { return a.getPrezzo() > 10; }\n",
         "int n = 0;\nfor (const auto& a : content) if (dear(a)) ++n;\nreturn n;", "",
         "auto dear = [](const Album& a) { return a.getPrezzo() > 10; };\nint n = 0;\n"
         "for (const auto& a : content) if (dear(a)) ++n;\nreturn n;"},
        {"a local functor in place of a lambda", "",
         "struct Dear { bool operator()(const Album& a) const { return a.getPrezzo() > 10; } };\n"
         "Dear dear;\nint n = 0;\nfor (const auto& a : content) if (dear(a)) n += 1;\nreturn n;",
         "",
         "std::function<bool(const Album&)> dear = [](const Album& a) { return a.getPrezzo() > "
         "10; };\nint n = 0;\nfor (const auto& a : content) if (dear(a)) n = n + 1;\nreturn n;"},
        {"a deque in place of a vector", "",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "std::sort(p.begin(), p.end());\nreturn p[p.size() / 2];",
         "",
         "std::deque<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "std::sort(p.begin(), p.end());\nreturn p[p.size() / 2];"},
        {"a value named or used where it is made", "",
         "int s = 0;\nfor (const auto& a : content) { int p = a.getPrezzo(); s += p; }\nreturn s;",
         "", "int s = 0;\nfor (const auto& a : content) s += a.getPrezzo();\nreturn s;"},
        {"a helper's argument computed in the call or before it",
         "static int twice(const std::string& t) { return (int)t.size() * 2; }\n",
         "return twice(content.front().getTitolo());", "",
         "std::string t = content.front().getTitolo();\nreturn (int)t.size() * 2;"},
        {"std::max and the branch it stands for", "",
         "int best = 0;\nfor (const auto& a : content) best = std::max(best, a.getPrezzo());\n"
         "return best;",
         "",
         "int best = 0;\nfor (const auto& a : content) {\n    int p = a.getPrezzo();\n"
         "    if (p > best) best = p;\n}\nreturn best;"},
        {"a list sorted by its own sort and a vector by std::sort", "",
         "std::list<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "p.sort([](int x, int y) { return x > y; });\nreturn p.front();",
         "",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "std::sort(p.begin(), p.end(), [](int x, int y) { return x > y; });\nreturn p.front();"},
        {"for_each with a lambda and the loop it stands for", "",
         "int s = 0;\nstd::for_each(content.begin(), content.end(), [&](const Album& a) { s += "
         "a.getPrezzo(); });\nreturn s;",
         "", "int s = 0;\nfor (const auto& a : content) s += a.getPrezzo();\nreturn s;"},
        {"a structured binding and the pair's parts by name", "",
         "std::map<int, int> m;\nfor (const auto& a : content) ++m[a.getPrezzo()];\n"
         "int half = (int)content.size() / 2;\nfor (const auto& [price, count] : m) {\n"
         "    if (half < count) return price;\n    half -= count;\n}\nreturn -1;",
         "",
         "std::map<int, int> m;\nfor (auto i = content.begin(); i != content.end(); ++i) "
         "++m[i->getPrezzo()];\nint half = (int)content.size() / 2;\n"
         "for (std::map<int, int>::iterator q = m.begin(); q != m.end(); ++q) {\n"
         "    if (half < q->second) return q->first;\n    half -= q->second;\n}\nreturn -1;"},
        {"a pair made in the call or named before it", "",
         "std::vector<std::pair<std::string, int>> v;\nfor (const auto& a : content) "
         "v.push_back(std::pair<std::string, int>(a.getAutore(), a.getPrezzo()));\n"
         "int s = 0;\nfor (const auto& p : v) s += p.second;\nreturn s;",
         "",
         "std::vector<std::pair<std::string, int>> v;\nfor (const auto& a : content) {\n"
         "    std::pair<std::string, int> p(a.getAutore(), a.getPrezzo());\n"
         "    v.push_back(p);\n}\nint s = 0;\nfor (const auto& p : v) s += p.second;\n"
         "return s;"},
        {"transform into a vector's begin and into a back_inserter", "",
         "std::vector<int> p;\nstd::transform(content.begin(), content.end(), "
         "std::back_inserter(p), [](const Album& a) { return a.getPrezzo(); });\n"
         "std::sort(p.begin(), p.end());\nreturn p.front();",
         "",
         "std::vector<int> p;\nstd::transform(content.begin(), content.end(), p.begin(), "
         "[](const Album& a) { return a.getPrezzo(); });\nstd::sort(p.begin(), p.end());\n"
         "return p.front();"},
        {"a walking template called again from its own lambda and the loops it stands for",
         "template <typename F>\nvoid each(const std::list<Album>& l, F f) {\n"
         "    for (auto it = l.begin(); it != l.end(); ++it) f(*it);\n}\n",
         "int best = 0;\neach(content, [&](const Album& a) {\n    int n = 0;\n"
         "    each(content, [&](const Album& b) { if (b.getAutore() == a.getAutore()) n++; });\n"
         "    if (n > best) best = n;\n});\nreturn best;",
         "",
         "int best = 0;\nfor (const auto& a : content) {\n    int n = 0;\n"
         "    for (const auto& b : content) if (b.getAutore() == a.getAutore()) n++;\n"
         "    if (n > best) best = n;\n}\nreturn best;"},
        {"the best position kept as an index and as an iterator", "",
         "std::vector<Album> v(content.begin(), content.end());\nstd::size_t best = 0;\n"
         "for (std::size_t i = 0; i < v.size(); i++)\n"
         "    if (v[i].getPrezzo() > v[best].getPrezzo()) best = i;\n"
         "return v[best].getPrezzo();",
         "",
         "std::vector<Album> v(content.begin(), content.end());\n"
         "std::vector<Album>::iterator best = v.begin();\n"
         "for (std::vector<Album>::iterator i = v.begin(); i != v.end(); ++i)\n"
         "    if (i->getPrezzo() > best->getPrezzo()) best = i;\nreturn best->getPrezzo();"},
        {"a declaration in the if and before it", "",
         "int most = 0;\nfor (const auto& a : content)\n"
         "    if (int p = a.getPrezzo(); p > most) most = p;\nreturn most;",
         "",
         "int most = 0;\nfor (const auto& a : content) {\n    int p = a.getPrezzo();\n"
         "    if (p > most) most = p;\n}\nreturn most;"},
        {"two assignments joined by a comma and written apart", "",
         "int n = 0, s = 0;\nfor (const auto& a : content) n += 1, s += a.getPrezzo();\n"
         "return s / n;",
         "",
         "int n = 0, s = 0;\nfor (const auto& a : content) {\n    s += a.getPrezzo();\n"
         "    n += 1;\n}\nreturn s / n;"},
        {"a range's iterators counted by distance and by a loop",
         "using Byauthor = std::multimap<std::string, int>;\n",
         "Byauthor m;\nfor (const auto& a : content) m.emplace(a.getAutore(), a.getPrezzo());\n"
         "auto r = m.equal_range(content.front().getAutore());\n"
         "return (int)std::distance(r.first, r.second);",
         "using Byauthor = std::multimap<std::string, int>;\n",
         "Byauthor m;\nfor (const auto& a : content) m.emplace(a.getAutore(), a.getPrezzo());\n"
         "std::pair<Byauthor::iterator, Byauthor::iterator> r =\n"
         "    m.equal_range(content.front().getAutore());\nint n = 0;\n"
         "for (Byauthor::iterator it = r.first; it != r.second; ++it) n++;\nreturn n;"},
        {"a range summed by accumulate, by a loop and by a loop over its bound ends",
         "using Byauthor = std::multimap<std::string, int>;\n",
         "Byauthor m;\nfor (const auto& a : content) m.emplace(a.getAutore(), a.getPrezzo());\n"
         "auto r = m.equal_range(content.front().getAutore());\n"
         "return std::accumulate(r.first, r.second, 0,\n"
         "    [](int s, const std::pair<const std::string, int>& kv) { return s + kv.second; });",
         "using Byauthor = std::multimap<std::string, int>;\n",
         "Byauthor m;\nfor (const auto& a : content) m.emplace(a.getAutore(), a.getPrezzo());\n"
         "int s = 0;\nfor (auto [b, e] = m.equal_range(content.front().getAutore()); b != e; ++b)\n"
         "    s += b->second;\nreturn s;"},
        {"a work list made with its start and taken by std::move, or filled and copied",
         "using Links = std::multimap<std::string, std::string>;\n",
         "Links g;\nfor (const auto& a : content) g.emplace(a.getTitolo(), a.getCollegamentoA());\n"
         "std::set<std::string> seen;\nstd::vector<std::string> "
         "todo{content.front().getTitolo()};\n"
         "while (!todo.empty()) {\n    std::string n = std::move(todo.back());\n"
         "    todo.pop_back();\n    auto r = g.equal_range(n);\n"
         "    for (auto it = r.first; it != r.second; ++it)\n"
         "        if (seen.insert(it->second).second) todo.push_back(it->second);\n}\n"
         "return (int)seen.size();",
         "using Links = std::multimap<std::string, std::string>;\n",
         "Links g;\nfor (const auto& a : content) g.emplace(a.getTitolo(), a.getCollegamentoA());\n"
         "std::set<std::string> seen;\nstd::vector<std::string> todo;\n"
         "todo.push_back(content.front().getTitolo());\nwhile (!todo.empty()) {\n"
         "    std::string n = todo.back();\n    todo.pop_back();\n    auto r = g.equal_range(n);\n"
         "    for (auto it = r.first; it != r.second; ++it)\n"
         "        if (seen.insert(it->second).second) todo.push_back(it->second);\n}\n"
         "return (int)seen.size();"},
        {"a count declared in the loop and one declared before it and reset in it", "",
         "int best = 0;\nfor (const auto& a : content) {\n    int n = 0;\n"
         "    for (const auto& b : content)\n        if (b.getAutore() == a.getAutore()) n++;\n"
         "    if (n > best) best = n;\n}\nreturn best;",
         "",
         "int best = 0, n;\nfor (const auto& a : content) {\n    n = 0;\n"
         "    for (const auto& b : content)\n        if (b.getAutore() == a.getAutore()) n++;\n"
         "    if (n > best) best = n;\n}\nreturn best;"},
        {"a recursive search and the same search over an explicit stack",
         "using Links = std::map<std::string, std::vector<std::string>>;\n"
         "static void visit(const Links& g, const std::string& n, std::set<std::string>& seen) "
         "{\n    auto found = g.find(n);\n    if (found == g.end()) return;\n"
         "    for (const auto& next : found->second) {\n        if (seen.count(next)) continue;\n"
         "        seen.insert(next);\n        visit(g, next, seen);\n    }\n}\n",
         "Links g;\nfor (const auto& a : content) g[a.getTitolo()].push_back(a.getCollegamentoA());"
         "\nstd::set<std::string> seen;\nvisit(g, content.front().getTitolo(), seen);\n"
         "return (int)seen.size();",
         "using Links = std::map<std::string, std::vector<std::string>>;\n",
         "Links g;\nfor (const auto& a : content) g[a.getTitolo()].push_back(a.getCollegamentoA());"
         "\nstd::set<std::string> seen;\nstd::stack<std::string> work;\n"
         "work.push(content.front().getTitolo());\nwhile (!work.empty()) {\n"
         "    std::string n = work.top();\n    work.pop();\n    auto found = g.find(n);\n"
         "    if (found == g.end()) continue;\n    for (const auto& next : found->second) {\n"
         "        if (seen.count(next)) continue;\n        seen.insert(next);\n"
         "        work.push(next);\n    }\n}\nreturn (int)seen.size();"},
        {"a swap and the three assignments it stands for", "",
         "std::vector<int> v;\nfor (const auto& a : content) v.push_back(a.getPrezzo());\n"
         "for (std::size_t i = 0; i + 1 < v.size(); ++i)\n"
         "    for (std::size_t j = 0; j + 1 < v.size() - i; ++j)\n"
         "        if (v[j] > v[j + 1]) std::swap(v[j], v[j + 1]);\nreturn v[v.size() / 2];",
         "",
         "std::vector<int> v;\nfor (const auto& a : content) v.push_back(a.getPrezzo());\n"
         "for (std::size_t i = 0; i + 1 < v.size(); ++i)\n"
         "    for (std::size_t j = 0; j + 1 < v.size() - i; ++j)\n"
         "        if (v[j] > v[j + 1]) {\n            int t = v[j];\n            v[j] = v[j + 1];\n"
         "            v[j + 1] = t;\n        }\nreturn v[v.size() / 2];"},
        {"a helper's result kept in a variable and the result returned",
         "struct Prices {\n    std::vector<int> all;\n"
         "    int above(int k) const { int n = 0; for (int p : all) if (p > k) ++n; return n; "
         "}\n};\n",
         "Prices p;\nfor (const auto& a : content) p.all.push_back(a.getPrezzo());\n"
         "int n = p.above(10);\nreturn n;",
         "struct Prices {\n    std::vector<int> all;\n"
         "    int above(int k) const { int n = 0; for (int p : all) if (p > k) ++n; return n; "
         "}\n};\n",
         "Prices p;\nfor (const auto& a : content) p.all.push_back(a.getPrezzo());\n"
         "return p.above(10);"},
        {"the best kept by its position and by an iterator", "",
         "std::vector<Album> v(content.begin(), content.end());\nstd::size_t best = 0;\n"
         "for (std::size_t i = 0; i < v.size(); ++i)\n"
         "    if (v[i].getPrezzo() > v[best].getPrezzo()) best = i;\nreturn v[best].getTipo();",
         "",
         "std::vector<Album> v(content.begin(), content.end());\nauto best = v.begin();\n"
         "for (auto it = v.begin(); it != v.end(); ++it)\n"
         "    if (it->getPrezzo() > best->getPrezzo()) best = it;\nreturn best->getTipo();"},
        {"marks kept in a vector<bool> and in a deque<bool>", "",
         "std::vector<std::string> t;\nfor (const auto& a : content) t.push_back(a.getAutore());\n"
         "std::vector<bool> seen(t.size(), false);\nint n = 0;\nfor (std::size_t i = 0; i < "
         "t.size(); ++i) {\n"
         "    if (seen[i]) continue;\n    ++n;\n    for (std::size_t j = i; j < t.size(); ++j)\n"
         "        if (t[j] == t[i]) seen[j] = true;\n}\nreturn n;",
         "",
         "std::vector<std::string> t;\nfor (const auto& a : content) t.push_back(a.getAutore());\n"
         "std::deque<bool> seen(t.size(), false);\nint n = 0;\nfor (std::size_t i = 0; i < "
         "t.size(); ++i) {\n"
         "    if (seen[i]) continue;\n    ++n;\n    for (std::size_t j = i; j < t.size(); ++j)\n"
         "        if (t[j] == t[i]) seen[j] = true;\n}\nreturn n;"},
        {"a bubble sort by hand and std::sort", "",
         "std::vector<int> v;\nfor (const auto& a : content) v.push_back(a.getPrezzo());\n"
         "int n = v.size();\nbool swapped = true;\nwhile (swapped) {\n    swapped = false;\n"
         "    for (int i = 0; i + 1 < n; i++)\n        if (v[i] > v[i + 1]) {\n"
         "            int t = v[i];\n            v[i] = v[i + 1];\n            v[i + 1] = t;\n"
         "            swapped = true;\n        }\n}\nreturn v[v.size() / 2];",
         "",
         "std::vector<int> v;\nfor (const auto& a : content) v.push_back(a.getPrezzo());\n"
         "std::sort(v.begin(), v.end());\nreturn v[v.size() / 2];"},
        {"a position kept by its index and as an iterator's distance from the start", "",
         "std::vector<Album> v(content.begin(), content.end());\nstd::vector<int> at;\n"
         "for (std::size_t i = 0; i < v.size(); ++i)\n"
         "    if (v[i].getPrezzo() > 10) at.push_back(i);\nreturn at.empty() ? -1 : at.back();",
         "",
         "std::vector<Album> v(content.begin(), content.end());\nstd::vector<int> at;\n"
         "for (auto it = v.begin(); it != v.end(); ++it)\n"
         "    if (it->getPrezzo() > 10) at.push_back(it - v.begin());\n"
         "return at.empty() ? -1 : at.back();"},
        {"an iterator's distance from the start by subtraction and by std::distance", "",
         "std::vector<Album> v(content.begin(), content.end());\nstd::vector<int> at;\n"
         "for (auto it = v.begin(); it != v.end(); ++it)\n"
         "    if (it->getPrezzo() > 10) at.push_back(std::distance(v.begin(), it));\n"
         "return at.empty() ? -1 : at.back();",
         "",
         "std::vector<Album> v(content.begin(), content.end());\nstd::vector<int> at;\n"
         "for (auto it = v.begin(); it != v.end(); ++it)\n"
         "    if (it->getPrezzo() > 10) at.push_back(it - v.begin());\n"
         "return at.empty() ? -1 : at.back();"},
        {"a table filled by a helper and by its own constructor",
         "struct Prices {\n    std::vector<int> all;\n};\n"
         "static Prices load(const std::list<Album>& c) {\n    Prices p;\n"
         "    for (const auto& a : c) p.all.push_back(a.getPrezzo());\n    return p;\n}\n",
         "Prices p = load(content);\nint s = 0;\nfor (int x : p.all) s += x;\nreturn s;",
         "struct Prices {\n    std::vector<int> all;\n"
         "    explicit Prices(const std::list<Album>& c) {\n"
         "        for (const auto& a : c) all.push_back(a.getPrezzo());\n    }\n};\n",
         "Prices p(content);\nint s = 0;\nfor (int x : p.all) s += x;\nreturn s;"},
        {"a comparator's parameters spelled out and left to auto", "",
         "auto best = std::max_element(content.begin(), content.end(),\n"
         "    [](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });\n"
         "return best->getPrezzo();",
         "",
         "auto best = std::max_element(content.begin(), content.end(),\n"
         "    [](const auto& x, const auto& y) { return x.getPrezzo() < y.getPrezzo(); });\n"
         "return best->getPrezzo();"},
        {"an operator between two parameters spelled out and left to auto", "",
         "std::vector<std::string> v;\nfor (const auto& a : content) v.push_back(a.getAutore());\n"
         "auto it = std::max_element(v.begin(), v.end(),\n"
         "    [](const std::string& x, const std::string& y) { return x < y; });\n"
         "return (int)it->size();",
         "",
         "std::vector<std::string> v;\nfor (const auto& a : content) v.push_back(a.getAutore());\n"
         "auto it = std::max_element(v.begin(), v.end(),\n"
         "    [](const auto& x, const auto& y) { return x < y; });\n"
         "return (int)it->size();"},
        {"a sort by hand in a plain function and in a function template",
         "static void order(std::vector<int>& v) {\n"
         "    for (std::size_t i = 1; i < v.size(); ++i)\n"
         "        for (std::size_t j = i; j > 0 && v[j] < v[j - 1]; --j) std::swap(v[j], v[j - "
         "1]);\n}\n",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "order(p);\nreturn p[p.size() / 2];",
         "template <class T>\nvoid order(std::vector<T>& v) {\n"
         "    for (std::size_t i = 1; i < v.size(); ++i)\n"
         "        for (std::size_t j = i; j > 0 && v[j] < v[j - 1]; --j) std::swap(v[j], v[j - "
         "1]);\n}\n",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "order(p);\nreturn p[p.size() / 2];"},
        {"a selection sort by hand and std::sort", "",
         "std::vector<int> v;\nfor (const auto& a : content) v.push_back(a.getPrezzo());\n"
         "for (std::size_t i = 0; i < v.size(); ++i) {\n    std::size_t m = i;\n"
         "    for (std::size_t j = i + 1; j < v.size(); ++j)\n        if (v[j] < v[m]) m = j;\n"
         "    std::swap(v[i], v[m]);\n}\nreturn v[v.size() / 2];",
         "",
         "std::vector<int> v;\nfor (const auto& a : content) v.push_back(a.getPrezzo());\n"
         "std::sort(v.begin(), v.end());\nreturn v[v.size() / 2];"},
        {"an index loop bounded by the size kept in a variable and by size()", "",
         "std::vector<Album> v(content.begin(), content.end());\nint n = v.size();\nint s = 0, i;\n"
         "for (i = 0; i < n; i++) s += v[i].getPrezzo();\nreturn s;",
         "",
         "std::vector<Album> v(content.begin(), content.end());\nint s = 0;\n"
         "for (std::size_t i = 0; i < v.size(); ++i) s += v[i].getPrezzo();\nreturn s;"},
        {"a helper's loop bounded by a size handed to it and by the size itself",
         "static int total(const std::vector<int>& p, int n) {\n    int s = 0;\n"
         "    for (int i = 0; i < n; i++) s += p[i];\n    return s;\n}\n",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "int n = p.size();\nreturn total(p, n);",
         "static int total(const std::vector<int>& p) {\n    int s = 0;\n"
         "    for (std::size_t i = 0; i < p.size(); ++i) s += p[i];\n    return s;\n}\n",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "return total(p);"},
        {"the albums before one walked by index and by iterator", "",
         "std::vector<Album> v(content.begin(), content.end());\nint s = 0;\n"
         "for (std::size_t i = 0; i < v.size(); ++i)\n"
         "    for (std::size_t j = 0; j < i; ++j)\n"
         "        if (v[j].getAutore() == v[i].getAutore()) ++s;\nreturn s;",
         "",
         "std::vector<Album> v(content.begin(), content.end());\nint s = 0;\n"
         "for (auto i = v.begin(); i != v.end(); ++i)\n"
         "    for (auto j = v.begin(); j != i; ++j)\n"
         "        if (j->getAutore() == i->getAutore()) ++s;\nreturn s;"},
        {"the middle put in place by nth_element and by std::sort", "",
         "std::vector<int> v;\nfor (const auto& a : content) v.push_back(a.getPrezzo());\n"
         "std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());\n"
         "return v[v.size() / 2];",
         "",
         "std::vector<int> v;\nfor (const auto& a : content) v.push_back(a.getPrezzo());\n"
         "std::sort(v.begin(), v.end());\nreturn v[v.size() / 2];"},
        {"a set tested by count before the insertion and by what insert returns", "",
         "std::set<std::string> seen;\nint n = 0;\nfor (const auto& a : content) {\n"
         "    std::string who = a.getAutore();\n"
         "    if (!seen.count(who)) {\n        seen.insert(who);\n"
         "        n += a.getPrezzo();\n    }\n}\nreturn n;",
         "",
         "std::set<std::string> seen;\nint n = 0;\nfor (const auto& a : content) {\n"
         "    std::string who = a.getAutore();\n"
         "    if (seen.insert(who).second) n += a.getPrezzo();\n}\nreturn n;"},
        {"a recursive search by a function and by a lambda held in a std::function",
         "static void visit(const std::list<Album>& all, const std::string& t,\n"
         "                  std::set<std::string>& done) {\n"
         "    for (const auto& a : all)\n"
         "        if (a.getTitolo() == t && !done.count(a.getCollegamentoA())) {\n"
         "            done.insert(a.getCollegamentoA());\n"
         "            visit(all, a.getCollegamentoA(), done);\n        }\n}\n",
         "std::set<std::string> done;\nvisit(content, content.front().getTitolo(), done);\n"
         "return (int)done.size();",
         "",
         "std::set<std::string> done;\nstd::function<void(const std::string&)> visit =\n"
         "    [&](const std::string& t) {\n        for (const auto& a : content)\n"
         "            if (a.getTitolo() == t && !done.count(a.getCollegamentoA())) {\n"
         "                done.insert(a.getCollegamentoA());\n"
         "                visit(a.getCollegamentoA());\n            }\n    };\n"
         "visit(content.front().getTitolo());\nreturn (int)done.size();"},
        {"the best position found by hand and by max_element and its distance from the start", "",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "std::size_t best = 0;\nfor (std::size_t i = 0; i < p.size(); ++i)\n"
         "    if (p[i] > p[best]) best = i;\nreturn (int)best;",
         "",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "return (int)std::distance(p.begin(), std::max_element(p.begin(), p.end()));"},
        {"a search along a sequence that is never used and none at all", "",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "auto second = std::next(p.begin());\nauto low = std::lower_bound(p.begin(), p.end(), "
         "3);\n"
         "(void)second;\n(void)low;\nint s = 0;\nfor (int x : p) s += x;\nreturn s;",
         "",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "int s = 0;\nfor (int x : p) s += x;\nreturn s;"},
        {"a sum guarded by a conditional expression and by an if", "",
         "int s = 0;\nfor (const auto& a : content) s += a.getPrezzo() > 10 ? a.getPrezzo() : 0;\n"
         "return s;",
         "",
         "int s = 0;\nfor (const auto& a : content)\n    if (a.getPrezzo() > 10) s += "
         "a.getPrezzo();\n"
         "return s;"},
        {"a guarded sum by a tail-recursive helper with an accumulator and by a loop",
         "using It = std::list<Album>::const_iterator;\n"
         "static int sum(It it, It end, const std::string& who, int acc) {\n"
         "    if (it == end) return acc;\n"
         "    return sum(std::next(it), end, who,\n"
         "               it->getAutore() == who ? acc + it->getPrezzo() : acc);\n}\n",
         "if (content.empty()) return -1;\n"
         "return sum(content.begin(), content.end(), content.front().getAutore(), 0);",
         "using It = std::list<Album>::const_iterator;\n"
         "static int sum(It it, It end, const std::string& who) {\n    int acc = 0;\n"
         "    while (it != end) {\n        if (it->getAutore() == who) acc += it->getPrezzo();\n"
         "        it = std::next(it);\n    }\n    return acc;\n}\n",
         "if (content.empty()) return -1;\n"
         "return sum(content.begin(), content.end(), content.front().getAutore());"},
        {"the best kept by a tail call through std::max and by a loop",
         "using It = std::list<Album>::const_iterator;\n"
         "static int best(It it, It end, int acc) {\n    if (it == end) return acc;\n"
         "    return best(std::next(it), end, std::max(acc, it->getPrezzo()));\n}\n",
         "return best(content.begin(), content.end(), -1);",
         "using It = std::list<Album>::const_iterator;\n"
         "static int best(It it, It end) {\n    int acc = -1;\n    while (it != end) {\n"
         "        acc = std::max(acc, it->getPrezzo());\n        it = std::next(it);\n    }\n"
         "    return acc;\n}\n",
         "return best(content.begin(), content.end());"},
        {"a walk of the links by a tail-recursive function over its work list and by a loop",
         "static int walk(const std::list<Album>& all, std::vector<std::string> pending,\n"
         "                std::set<std::string> seen) {\n"
         "    if (pending.empty()) return (int)seen.size();\n"
         "    std::string t = pending.back();\n    pending.pop_back();\n"
         "    for (const auto& a : all)\n"
         "        if (a.getTitolo() == t && seen.insert(a.getCollegamentoA()).second)\n"
         "            pending.push_back(a.getCollegamentoA());\n"
         "    return walk(all, std::move(pending), std::move(seen));\n}\n",
         "return walk(content, {content.front().getTitolo()}, {});",
         "static int walk(const std::list<Album>& all, const std::string& from) {\n"
         "    std::vector<std::string> pending{from};\n    std::set<std::string> seen;\n"
         "    while (!pending.empty()) {\n        std::string t = pending.back();\n"
         "        pending.pop_back();\n        for (const auto& a : all)\n"
         "            if (a.getTitolo() == t && seen.insert(a.getCollegamentoA()).second)\n"
         "                pending.push_back(a.getCollegamentoA());\n    }\n"
         "    return (int)seen.size();\n}\n",
         "return walk(content, content.front().getTitolo());"},
        {"a sum by a lambda that calls itself while in range and by a loop", "",
         "std::vector<Album> v(content.begin(), content.end());\n"
         "std::function<int(std::size_t, int)> sum = [&](std::size_t i, int acc) -> int {\n"
         "    if (i != v.size()) return sum(i + 1, acc + v[i].getPrezzo());\n    return acc;\n};\n"
         "return sum(0, 0);",
         "",
         "std::vector<Album> v(content.begin(), content.end());\nint acc = 0;\n"
         "std::size_t i = 0;\nwhile (i != v.size()) {\n    acc += v[i].getPrezzo();\n    i = i + "
         "1;\n}\n"
         "return acc;"},
        {"a guarded sum by std::accumulate with a conditional step and by a loop", "",
         "return std::accumulate(content.begin(), content.end(), 0,\n"
         "    [](int s, const Album& a) { return a.getPrezzo() > 10 ? s + a.getPrezzo() : s; });",
         "",
         "int s = 0;\nfor (const auto& a : content)\n    if (a.getPrezzo() > 10) s += "
         "a.getPrezzo();\n"
         "return s;"},
        {"a guarded sum by an assignment of a conditional and by an if", "",
         "int s = 0;\nfor (const auto& a : content) s = a.getPrezzo() > 10 ? s + a.getPrezzo() : "
         "s;\n"
         "return s;",
         "",
         "int s = 0;\nfor (const auto& a : content)\n    if (a.getPrezzo() > 10) s += "
         "a.getPrezzo();\n"
         "return s;"},
        {"the best by std::accumulate through std::max and by hand", "",
         "return std::accumulate(content.begin(), content.end(), -1,\n"
         "    [](int b, const Album& a) { return std::max(b, a.getPrezzo()); });",
         "",
         "int b = -1;\nfor (const auto& a : content) {\n    int p = a.getPrezzo();\n"
         "    if (p > b) b = p;\n}\n"
         "return b;"},
        {"the best position by index and by an iterator less the start", "",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "std::size_t best = 0;\nfor (std::size_t i = 0; i < p.size(); ++i)\n"
         "    if (p[i] > p[best]) best = i;\nreturn (int)best;",
         "",
         "std::vector<int> p;\nfor (const auto& a : content) p.push_back(a.getPrezzo());\n"
         "auto best = p.begin();\nfor (auto it = p.begin(); it != p.end(); ++it)\n"
         "    if (*it > *best) best = it;\nreturn (int)(best - p.begin());"},
        {"a walk of a vector filled from the archive by hand and of the archive itself", "",
         "std::vector<Album> v;\nfor (auto it = content.begin(); it != content.end(); ++it)\n"
         "    v.push_back(*it);\nint s = 0;\nfor (const auto& a : v) s += a.getPrezzo();\nreturn "
         "s;",
         "", "int s = 0;\nfor (const auto& a : content) s += a.getPrezzo();\nreturn s;"},
        {"a walk of a vector copied from the archive and of the archive itself", "",
         "std::vector<Album> v(content.begin(), content.end());\nint s = 0;\n"
         "for (const auto& a : v) s += a.getPrezzo();\nreturn s;",
         "", "int s = 0;\nfor (const auto& a : content) s += a.getPrezzo();\nreturn s;"},
        {"a position started past the last by size() and an iterator by end()", "",
         "if (content.empty()) return -1;\n"
         "std::vector<Album> v(content.begin(), content.end());\nstd::size_t last = v.size();\n"
         "for (std::size_t i = 0; i < v.size(); ++i)\n    if (v[i].getPrezzo() >= 0) last = i;\n"
         "return v[last].getPrezzo();",
         "",
         "if (content.empty()) return -1;\n"
         "std::vector<Album> v(content.begin(), content.end());\nauto last = v.end();\n"
         "for (auto it = v.begin(); it != v.end(); ++it)\n    if (it->getPrezzo() >= 0) last = "
         "it;\n"
         "return last->getPrezzo();"},
    };
    // Every entry becomes a test of its own, so the order of the list carries no meaning and a new
    // pair may go anywhere in it. Where a form should be recognised only under a condition, its
    // counterpart belongs in one of the tests further down, which expect a difference.
    return cases;
}

// Needs no state of its own: the Case arrives as the parameter, and each test builds its two
// graphs from it, so the tests can run in any order or alone.
class SameGraphTest : public testing::TestWithParam<Case> {};

// Draws the graph of both sides and compares their features rather than their node lists. Node
// numbers may follow the order of the statements, and pairs such as the one with independent
// statements reordered are meant to be equal in spite of that.
TEST_P(SameGraphTest, BothComeOutAsOneGraph) {
    const Case& c = GetParam();
    // Each body goes with the helpers of its own side. Many pairs define helpers of the same name
    // on both sides, such as total or walk, with different parameters, so crossing them would give
    // calls that do not fit.
    QueryGraph first = graphOf(c.helpersA, c.bodyA);
    QueryGraph second = graphOf(c.helpersB, c.bodyB);
    // Two graphs without nodes would have nothing to tell them apart and would pass as equal, for
    // instance if neither query were found. Checking one side is enough to rule out that both are
    // empty, and the assertion stops the test before the comparison.
    ASSERT_FALSE(first.labels.empty());
    // The features are hashes and say nothing to a reader, so a failure prints both graphs in
    // full. The first line at which the two dumps part usually points to the statement that was
    // not brought to the common form. The text is built only on failure.
    EXPECT_TRUE(sameFeatures(graphFeatures(first), graphFeatures(second)))
        << "first:\n"
        << described(first) << "second:\n"
        << described(second);
}

// Turns a description into the name GoogleTest shows for the case. Such a name may hold only
// letters, digits and underscores, must not be empty and must be unique in its suite. Words are
// joined with a capital at the start of each: "a range-for and an iterator loop" becomes
// ARangeForAndAnIteratorLoop. Descriptions that differ only in punctuation, as "index-loop" and
// "index loop" do, would give one name twice.
std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    // Set from the start, so that the very first letter is raised too, as if a separator stood
    // before it.
    bool upper = true;
    for (char c : info.param.description) {
        // The cast comes first because isalnum takes a value in the range of unsigned char, or
        // EOF; a plain char may be negative for a character outside ASCII, for which the call is
        // undefined.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            // Separators leave no trace but this mark, and a run of them counts as one: in
            // "std::max" the two colons set it twice, and the name goes on as StdMax. An
            // apostrophe is a separator as well, so "a helper's loop" gives AHelperSLoop.
            upper = true;
            continue;
        }
        // Only the first character of a word is changed. The others keep the case they have in the
        // description, and a digit passes through toupper unchanged.
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        // Cleared after any character that was kept, so the rest of the word follows as written
        // until the next separator.
        upper = false;
    }
    return name;
}

// Makes one test a case, listed as Disguises/SameGraphTest.BothComeOutAsOneGraph/ followed by the
// name from caseName, so a single pair can be picked out with a test filter. Without the naming
// function the cases would carry only their index, which shifts when an entry is inserted.
INSTANTIATE_TEST_SUITE_P(Disguises, SameGraphTest, testing::ValuesIn(sameCases()), caseName);

// What a query computes shows: another getter, another operation, another
// container filled.
TEST(QueryGraphTest, DifferentWorkMakesDifferentGraphs) {
    // The query the others are held against. They keep its walk, its variable and its return, so
    // that whatever sets a graph apart must come from the one step that was changed.
    const std::string sum =
        "int s = 0;\nfor (const auto& a : content) s += a.getPrezzo();\nreturn s;";
    // The first reads another getter, the second multiplies instead of adding, and the third keeps
    // a maximum under a condition. The second would return 0 for any archive, since s starts at 0,
    // and still has to differ: a graph records the operations of a query, not the value they come
    // to.
    const std::vector<std::string> others = {
        "int s = 0;\nfor (const auto& a : content) s += a.getTipo();\nreturn s;",
        "int s = 0;\nfor (const auto& a : content) s *= a.getPrezzo();\nreturn s;",
        "int s = 0;\nfor (const auto& a : content) if (a.getPrezzo() > s) s = a.getPrezzo();\n"
        "return s;",
    };
    // Computed once before the loop, as it is the same for all the others and each graph costs a
    // full parse.
    Features reference = graphFeatures(graphOf("", sum));
    for (const auto& other : others) {
        // The three bodies share one test, so a failure has to say which of them came out like the
        // reference.
        SCOPED_TRACE(other);
        // The counterpart of SameGraphTest: forms that erase disguises could go too far and give
        // every query one graph, which the equal pairs alone would never show.
        EXPECT_FALSE(sameFeatures(reference, graphFeatures(graphOf("", other))));
    }
}

// A vector that held an album before the loop that fills it is no copy of
// the archive: its walk reads one album more.
TEST(QueryGraphTest, AVectorFilledAfterAnotherItemIsNoCopy) {
    // The plain walk over the archive. In the cases above, a walk over a vector copied from the
    // archive, or filled from it by hand, must come out as exactly this one.
    const std::string walked =
        "int s = 0;\nfor (const auto& a : content) s += a.getPrezzo();\nreturn s;";
    // Differs from those copies only by the push_back before the loop. With albums priced 5 and 7
    // the vector holds 5, 5, 7 and the query returns 17, where the walk of the archive returns 12.
    // The filling loop itself is that of a plain copy, so what the vector held before it has to be
    // taken into account.
    const std::string extended =
        "std::vector<Album> v;\nv.push_back(content.front());\n"
        "for (const auto& a : content) v.push_back(a);\nint s = 0;\n"
        "for (const auto& a : v) s += a.getPrezzo();\nreturn s;";
    // If these came out equal, the vector would have been replaced by the archive although their
    // elements differ, and two queries with different answers would count as the same work.
    EXPECT_FALSE(
        sameFeatures(graphFeatures(graphOf("", walked)), graphFeatures(graphOf("", extended))));
}

// A size kept in a variable bounds a walk only while nothing changes it: a
// loop that stops one short of the end does other work.
TEST(QueryGraphTest, AKeptSizeThatChangesIsNoWalksBound) {
    // Bounded by v.size() itself, the form to which the cases above bring a loop bounded by a size
    // kept in a variable, as long as that variable keeps its value.
    const std::string whole =
        "std::vector<Album> v(content.begin(), content.end());\nint s = 0;\n"
        "for (std::size_t i = 0; i < v.size(); ++i) s += v[i].getPrezzo();\nreturn s;";
    // With 4 albums n starts at 4, drops to 3, and i runs from 0 to 2, so the last price is left
    // out. The decrement stands between the definition of n and the loop, and not inside the loop:
    // looking at the definition, or at the loop's own body, would not be enough to find it.
    const std::string shortened =
        "std::vector<Album> v(content.begin(), content.end());\nint n = v.size();\nn--;\n"
        "int s = 0;\nfor (int i = 0; i < n; ++i) s += v[i].getPrezzo();\nreturn s;";
    // Equality here would mean that n was read as the size on the strength of its first value,
    // hiding the element that the second loop skips.
    EXPECT_FALSE(
        sameFeatures(graphFeatures(graphOf("", whole)), graphFeatures(graphOf("", shortened))));
}

// Only what the returns depend on is kept.
TEST(QueryGraphTest, TheSliceKeepsWhatTheReturnsDependOn) {
    // The log grows on every turn of the same loop that adds up the prices, but no return reads
    // it. The loop therefore has to stay for the sake of s while one of its two statements goes,
    // so dropping whole loops or keeping whole bodies would both fail.
    QueryGraph graph = graphOf("",
                               "std::string log;\nint s = 0;\nfor (const auto& a : content) {\n"
                               "    log += a.getTitolo();\n    s += a.getPrezzo();\n}\nreturn s;");
    // The labels are joined into one text, a line each, so that a single comparison checks their
    // number, their order and their wording. A node too many shows up in the failure as an extra
    // line.
    std::string labels;
    for (const auto& label : graph.labels) labels += label + "\n";
    // From top to bottom: s starts at 0, the loop walks a sequence of albums, a price is read, s
    // is updated by adding an int, and s is returned. The price has a definition of its own
    // although the query uses it in place, which lets it match a query that names it first.
    // Variables appear by type and not by name, so renaming s would leave this text as it is.
    EXPECT_EQ(
        labels,
        "def:int=0\nloop:seq<Album>\ndef:int=Album.getPrezzo()\nupd:int:+(v:int)\nret:v:int\n");
}

// A value set just before a break, or returned early by a helper, is what
// follows reads: the search that sets it stays in the slice.
TEST(QueryGraphTest, WhatABreakOrAnEarlyReturnLeavesWithIsKept) {
    // The answer depends on leaving the loop early: return true ends the search from inside it,
    // and the false at the end is reached only when nothing matched. The loop changes no variable
    // that the caller sees, so its effect is carried by the returns alone.
    const std::string helper =
        "static bool has(const std::vector<std::string>& v, const std::string& s) {\n"
        "    for (std::size_t i = 0; i < v.size(); i++)\n        if (v[i] == s) return true;\n"
        "    return false;\n}\n";
    // Counts the different authors. For authors A, B, A, has() answers false, false, true, so seen
    // ends as A, B and the query returns 2. Without the search the third album would be added as
    // well and the result would be 3.
    const std::string byHelper =
        "std::vector<std::string> seen;\nfor (const auto& a : content)\n"
        "    if (!has(seen, a.getAutore())) seen.push_back(a.getAutore());\n"
        "return (int)seen.size();";
    // The same count with the search written in place: found carries the result out of the inner
    // loop, and break leaves right after it is set. It starts as false for each album, so one
    // album's match does not carry over to the next.
    const std::string byBreak =
        "std::vector<std::string> seen;\nfor (const auto& a : content) {\n"
        "    bool found = false;\n    for (std::size_t i = 0; i < seen.size(); i++)\n"
        "        if (seen[i] == a.getAutore()) { found = true; break; }\n"
        "    if (!found) seen.push_back(a.getAutore());\n}\nreturn (int)seen.size();";
    // The list's type is deduced from its elements, which must therefore agree: both are pairs of
    // two std::string. That is why the second says std::string() for its missing helpers, where a
    // plain "" would make a pair of another type and fail to compile.
    for (const auto& [helpers, body] :
         {std::pair{helper, byHelper}, std::pair{std::string(), byBreak}}) {
        QueryGraph graph = graphOf(helpers, body);
        // Both forms run in one test, so the dump tells which one failed and also shows the nodes
        // that were kept.
        SCOPED_TRACE(described(graph));
        // The outer walk goes over albums and has another label, so this one can only be the
        // search through seen. A count of 0 would mean that the slice dropped the search because
        // its effect leaves through a return or a break; more than 1 would mean that it was
        // written into the graph again.
        EXPECT_EQ(std::count(graph.labels.begin(), graph.labels.end(), "loop:seq<str>"), 1);
        // The loop alone is not enough: the comparison of a stored author with the current one
        // decides whether the author is added, so it has to be in the slice too. Both its operands
        // are strings, which keeps it apart from the test on the search's result.
        EXPECT_EQ(std::count(graph.labels.begin(), graph.labels.end(), "if:cmp(v:str,v:str)"), 1);
    }
}

// An element read by a position that no walk holds is read from the
// collection as it stands: the hand-written sort before the middle is read
// stays in the slice.
TEST(QueryGraphTest, WhatAPositionReadsComesFromTheCollectionAsItStands) {
    // A single pass that swaps neighbours out of order. Prices 3, 1, 2 become 1, 3, 2 and then 1,
    // 2, 3, so the middle element is 1 before the pass and 2 after it: an answer that ignored the
    // loop would be wrong. One pass does not sort in general, as 3, 2, 1 only becomes 2, 1, 3. The
    // text stops before the return, which each ending below supplies.
    const std::string sorted =
        "std::vector<int> v;\nfor (const auto& a : content) v.push_back(a.getPrezzo());\n"
        "int n = v.size();\nint i = 0;\nwhile (i < n - 1) {\n"
        "    if (v[i] > v[i + 1]) { int t = v[i]; v[i] = v[i + 1]; v[i + 1] = t; }\n"
        "    i++;\n}\n";
    // Two ways to reach the middle, by an index and by an iterator moved forward with +=. In
    // neither is the position the variable of a loop, so the element read cannot be tied to a
    // walk. The last literals have no comma between them and form one string: the list has two
    // endings, not three.
    for (const char* middle : {"int m = n / 2;\nreturn v[m];",
                               "auto m = v.begin();\n"
                               "m += n / 2;\nreturn *m;"}) {
        // The endings use n and v from the shared text, so they fit only after it. Adding them to
        // a std::string makes a new string and leaves the shared one unchanged for the next turn.
        QueryGraph graph = graphOf("", sorted + middle);
        SCOPED_TRACE(described(graph));
        // The two are v[i] = v[i + 1] and v[i + 1] = t, each of which stores an int variable's
        // value in an int element. The first line of the swap defines t and is no store into v.
        // Both have to be kept: were the returned element taken from v as the first loop filled
        // it, nothing would depend on these stores and they would leave the slice.
        EXPECT_EQ(std::count(graph.labels.begin(), graph.labels.end(), "set:v:int=v:int"), 2);
    }
}

// A nest that moves a sequence's elements but also does other work is no
// sort: one that also collects, and a partition whose ends are read after it.
TEST(QueryGraphTest, ANestThatDoesMoreThanSortIsNoSort) {
    // Shared by both programs below, though only the first uses out. Declaring it for the second
    // as well is harmless, as nothing it returns depends on it.
    const std::string prices =
        "std::vector<int> v, out;\nfor (const auto& a : content) v.push_back(a.getPrezzo());\n";
    // In the first nest each swap also appends to out. Prices 2, 1 give one swap, so out holds 1
    // and the query returns 1 + 1 = 2; a sort in its place would leave out empty and return 1. The
    // second nest moves elements around v[0]: 2, 3, 1 becomes 1, 3, 2, which is not sorted, and
    // ends with i = 1 and j = 0, so it returns 3 + 0 = 3. Replacing it by a sort would lose the
    // ends the return reads.
    for (const char* rest :
         {"for (std::size_t i = 0; i < v.size(); ++i)\n"
          "    for (std::size_t j = 0; j + 1 < v.size(); ++j)\n"
          "        if (v[j] > v[j + 1]) {\n            std::swap(v[j], v[j + 1]);\n"
          "            out.push_back(v[j]);\n        }\nreturn out.size() + v[0];",
          "int i = 0, j = (int)v.size() - 1;\nwhile (i <= j) {\n    while (v[i] < v[0]) i++;\n"
          "    while (v[j] > v[0]) j--;\n"
          "    if (i <= j) {\n        std::swap(v[i], v[j]);\n        i++;\n        j--;\n    "
          "}\n}\n"
          "return v[i] + j;"}) {
        // The counterpart of the bubble and selection sorts in the cases above, which must come
        // out as std::sort does: they hold the same kind of swaps, but nothing besides the sorted
        // sequence is read after them.
        QueryGraph graph = graphOf("", prices + rest);
        // Joined into one text so that one search covers all the nodes and a failure can print
        // every label at once.
        std::string labels;
        for (const auto& label : graph.labels) labels += label + "\n";
        // Looks for a part of a label rather than a whole one, so a sort is found whatever stands
        // before it, such as the type of the sequence. One such label would mean that the nest was
        // taken for a sort and its other work lost.
        EXPECT_EQ(labels.find(".sort()"), std::string::npos) << labels;
    }
}

}  // namespace
