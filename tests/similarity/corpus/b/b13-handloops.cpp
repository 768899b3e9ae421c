/*
 * Computes the price total of the most frequent author, the price at sorted position n/2, and link
 * reachability as a maximum over all albums or for the first one alone. An empty content gives -1
 * everywhere. The two reachability methods share one helper that rescans the whole list for each
 * title it takes off its stack, while the others first copy what they need into vectors.
 */
#include "ArchivioMusicale.h"

#include <cstddef>
#include <string>
#include <vector>

// Titles reached from start; found doubles as the visited set, todo as a stack.
static int reachable(const std::list<Album>& albums, const std::string& start) {
    std::vector<std::string> found;
    std::vector<std::string> todo(1, start);
    while (!todo.empty()) {
        // Copied before pop_back, which destroys the element it came from.
        const std::string title = todo.back();
        todo.pop_back();
        for (const Album& a : albums) {
            const std::string link = a.getCollegamentoA();
            if (a.getTitolo() != title) continue;
            bool already = false;
            for (const std::string& f : found) {
                if (f == link) {
                    already = true;
                    break;
                }
            }
            // A title is pushed only when first found, so cycles end. With A->B and B->A, starting
            // at A finds B and then A, giving 2: the start counts because a link returns to it.
            if (!already) {
                found.push_back(link);
                todo.push_back(link);
            }
        }
    }
    return static_cast<int>(found.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::vector<std::string> authors;
    std::vector<int> prices;
    for (const Album& a : content) {
        authors.push_back(a.getAutore());
        prices.push_back(a.getPrezzo());
    }

    long most = 0;
    std::size_t where = 0;
    // Counts the author of every index over the full list, repeats included; a repeat only ties
    // with its first count and cannot move where.
    for (std::size_t i = 0; i < authors.size(); ++i) {
        long howMany = 0;
        for (std::size_t j = 0; j < authors.size(); ++j)
            if (authors[j] == authors[i]) ++howMany;
        // the max keeps the old value on a tie, and then the index stays too
        const long bigger = howMany > most ? howMany : most;
        if (bigger != most) {
            most = bigger;
            where = i;
        }
    }

    std::vector<int> chosen;
    for (std::size_t i = 0; i < authors.size(); ++i)
        if (authors[i] == authors[where]) chosen.push_back(prices[i]);
    int sum = 0;
    for (int p : chosen) sum += p;
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const Album& a : content) prices.push_back(a.getPrezzo());
    // insertion sort
    for (std::size_t i = 1; i < prices.size(); ++i) {
        const int key = prices[i];
        std::size_t j = i;
        // j > 0 must be tested first, or prices[j - 1] would read before the start. Larger values
        // shift right until key fits.
        while (j > 0 && prices[j - 1] > key) {
            prices[j] = prices[j - 1];
            --j;
        }
        prices[j] = key;
    }
    // For an even count this is the upper of the two middle prices: 3, 3, 5, 9 gives index 2, so
    // 5.
    return prices.at(prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int best = -1;
    for (const Album& a : content) {
        // Never below 1 here, since the starting album contributes its own link.
        const int r = reachable(content, a.getTitolo());
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachable(content, content.front().getTitolo());
}
