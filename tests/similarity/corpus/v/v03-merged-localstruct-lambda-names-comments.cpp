/*
 * Answers the album queries with helpers placed close to their use: a local struct of static
 * functions in metodo1 and a walk lambda inside linkAnswer. metodo3 and metodo4 differ just in the
 * flag they pass to linkAnswer. Each public method returns -1 for an empty list, and linkAnswer
 * relies on that check.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // small toolbox, kept next to the code that uses it
    struct Tools {
        // Static members let the local struct be used without an instance; the state stays in the
        // locals that the lambdas capture.
        static void loop(const std::list<Album>& list, const std::function<void(const Album&)>& f) {
            for (auto i = list.cbegin(); i != list.cend(); ++i) f(*i);
        }
        static auto howMany(const std::list<Album>& list, const std::function<bool(const Album&)>& ok) {
            auto c = 0;
            loop(list, [&](const Album& x) {
                if (ok(x)) c++;
            });
            return c;
        }
    };
    auto chosen = std::string{};
    auto chosenN = 0;
    Tools::loop(content, [&](const Album& x) {
        auto who = x.getAutore();
        auto n = Tools::howMany(content, [&](const Album& y) { return y.getAutore() == who; });
        // For authors X, Y, Y, X both reach 2, but X is seen first and Y does not exceed it.
        if (n > chosenN) {
            chosenN = n;
            chosen = who;
        }
    });
    auto total = 0;
    Tools::loop(content, [&](const Album& x) {
        if (x.getAutore() == chosen) total += x.getPrezzo();
    });
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto counts = std::map<int, int>{};
    for (auto i = content.cbegin(); i != content.cend(); ++i) counts[i->getPrezzo()]++;
    auto half = static_cast<int>(content.size()) / 2;
    auto acc = 0;
    // Keys come in ascending order, so with 5 albums half is 2 and the price covering the third
    // sorted place is returned.
    for (const auto& kv : counts) {
        acc += kv.second;
        if (acc > half) return kv.first;
    }
    return -1;
}

// one function answers both link questions: all starts (best) or only the first
static int linkAnswer(const std::list<Album>& list, bool onlyFirst) {
    // got holds the names reached, while open holds those whose links are yet to be followed. The
    // start goes into open alone, so it is missing from the result unless it is linked to.
    auto walk = [&](const std::string& start) {
        auto got = std::set<std::string>{};
        auto open = std::vector<std::string>{start};
        while (!open.empty()) {
            auto now = open.back();
            open.pop_back();
            for (auto i = list.cbegin(); i != list.cend(); ++i) {
                if (i->getTitolo() != now) continue;
                auto dest = i->getCollegamentoA();
                // The insert test decides both counting and pushing, so a name is expanded at most
                // once after being reached.
                if (got.insert(dest).second) open.push_back(dest);
            }
        }
        return static_cast<int>(got.size());
    };
    // Needs a non-empty list, since front() on an empty one is undefined.
    if (onlyFirst) return walk(list.front().getTitolo());
    auto top = 0;
    for (auto i = list.cbegin(); i != list.cend(); ++i) {
        auto s = walk(i->getTitolo());
        if (s > top) top = s;
    }
    return top;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return linkAnswer(content, false);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return linkAnswer(content, true);
}
