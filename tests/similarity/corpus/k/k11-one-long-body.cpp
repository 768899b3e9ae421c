/*
 * Computes each archive figure in one self-contained method with plain loops and vectors, without
 * helpers or sorting. The author total takes two passes, one to choose the name and one to add up
 * prices. The median is found by counting prices around a candidate. The two link methods carry
 * the same stack walk written out in full, so a change to the walk's rules has to be made in both.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    std::vector<std::string> done;
    std::string who;
    int most = 0;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i) {
        std::string name = i->getAutore();
        bool already = false;
        for (unsigned d = 0; d < done.size(); ++d) {
            if (done[d] == name) {
                already = true;
                break;
            }
        }
        if (already)
            continue;
        done.push_back(name);
        int c = 0;
        // Can start at i because this is the first album with that name; earlier albums were
        // checked under other names.
        for (std::list<Album>::iterator j = i; j != content.end(); ++j)
            if (j->getAutore() == name)
                ++c;
        // Equal counts are passed over, so the author met first keeps the lead.
        if (c <= most)
            continue;
        most = c;
        who = name;
    }
    int s = 0;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i)
        if (i->getAutore() == who)
            s += i->getPrezzo();
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    // count how many prices are below and equal to each candidate: the answer
    // is the price p with less than n/2+1 below it and at least n/2+1 up to it
    int n = content.size();
    // The answer's index in ascending order, counted from 0.
    int k = n / 2;
    int answer = -1;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i) {
        int p = i->getPrezzo();
        int below = 0, upTo = 0;
        for (std::list<Album>::iterator j = content.begin(); j != content.end(); ++j) {
            if (j->getPrezzo() < p)
                ++below;
            if (j->getPrezzo() <= p)
                ++upTo;
        }
        // Equal prices fill the sorted positions below to upTo - 1, so p is the answer when k lies
        // among them. For 5 9 9 2, k is 2: price 5 has below 1 and upTo 2 and fails, while 9 has
        // below 2 and upTo 4 and is taken.
        if (below <= k && k < upTo) {
            answer = p;
            break;
        }
    }
    return answer;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int best = -1;
    for (std::list<Album>::iterator s = content.begin(); s != content.end(); ++s) {
        // Fresh for each starting album, so one walk's finds do not hide titles from the next.
        // Albums with the same title repeat the walk with the same result.
        std::vector<std::string> seen;
        std::vector<std::string> stack;
        stack.push_back(s->getTitolo());
        while (!stack.empty()) {
            std::string t = stack.back();
            stack.pop_back();
            for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
                if (a->getTitolo() != t)
                    continue;
                std::string to = a->getCollegamentoA();
                bool old = false;
                for (unsigned q = 0; q < seen.size(); ++q) {
                    if (seen[q] == to) {
                        old = true;
                        break;
                    }
                }
                if (old)
                    continue;
                // Recorded at the moment of pushing, so a title reached by two links is counted
                // once and a cycle runs out of new titles.
                seen.push_back(to);
                stack.push_back(to);
            }
        }
        // The cast keeps the comparison signed; against an unsigned size, the initial -1 would
        // turn into a huge value.
        if ((int)seen.size() > best)
            best = seen.size();
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    std::vector<std::string> seen;
    std::vector<std::string> stack;
    // The starting title goes on the stack but not into seen. It is counted only if a link leads
    // to it, so the links A->B, B->A give 2.
    stack.push_back(content.front().getTitolo());
    while (!stack.empty()) {
        std::string t = stack.back();
        stack.pop_back();
        // The scan covers the whole list because several albums can share the title t, each with
        // its own link.
        for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
            if (a->getTitolo() != t)
                continue;
            std::string to = a->getCollegamentoA();
            bool old = false;
            for (unsigned q = 0; q < seen.size(); ++q) {
                if (seen[q] == to) {
                    old = true;
                    break;
                }
            }
            if (old)
                continue;
            seen.push_back(to);
            stack.push_back(to);
        }
    }
    return seen.size();
}
