/*
 * Computes two price figures and two link-reach counts over content, each method working alone
 * with plain loops and returning -1 for an empty list. The price methods walk the list directly,
 * while the link methods copy it into a vector to index it. Both link methods run the same
 * breadth-first walk, one from each album in turn and the other from the first album only.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    // same-artist count of every album, in list order
    vector<string> artist;
    for (list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        artist.push_back(p->getAutore());
    vector<int> times(artist.size(), 0);
    for (size_t i = 0; i < artist.size(); ++i)
        for (size_t j = 0; j < artist.size(); ++j)
            times[i] += artist[j] == artist[i];
    // The strict comparison below moves idx only to a larger count, so on equal counts the author
    // of the earlier album wins.
    size_t idx = 0;
    for (size_t i = 0; i < times.size(); ++i)
        if (times[idx] < times[i])
            idx = i;
    int money = 0;
    for (list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        if (p->getAutore() == artist[idx])
            money += p->getPrezzo();
    return money;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    // The first flag lets the first price seed both bounds, so the initial zeros never compete
    // with real prices.
    int n = content.size(), lowest = 0, highest = 0, first = 1;
    for (list<Album>::iterator p = content.begin(); p != content.end(); ++p) {
        int v = p->getPrezzo();
        if (first || v < lowest)
            lowest = v;
        if (first || v > highest)
            highest = v;
        first = 0;
    }
    // try each candidate value from the lowest up: the answer is the first
    // value with more than n/2 prices at or below it
    for (int guess = lowest; guess < highest; ++guess) {
        int atOrBelow = 0;
        for (list<Album>::iterator p = content.begin(); p != content.end(); ++p)
            if (p->getPrezzo() <= guess)
                atOrBelow++;
        // For prices 10, 20, 20, 40, n / 2 is 2: guess 10 has one price at or below it, guess 20
        // has three, so 20 is returned. That equals index n / 2 of the sorted prices.
        if (atOrBelow > n / 2)
            return guess;
    }
    // The highest price needs no test, since all n prices are at or below it and n exceeds n / 2
    // for a non-empty list.
    return highest;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    vector<Album> all(content.begin(), content.end());
    int answer = -1;
    for (size_t s = 0; s < all.size(); ++s) {
        vector<string> queue;
        vector<string> inSet;
        queue.push_back(all[s].getTitolo());
        // The queue is read by index and never popped, so it can grow inside the loop without
        // invalidating the position.
        for (size_t head = 0; head < queue.size(); ++head) {
            for (size_t k = 0; k < all.size(); ++k) {
                if (all[k].getTitolo() != queue[head])
                    continue;
                string dest = all[k].getCollegamentoA();
                size_t q = 0;
                while (q < inSet.size() && inSet[q] != dest)
                    ++q;
                // Only a target not yet in inSet is queued, which bounds the queue and stops
                // cycles.
                if (q == inSet.size()) {
                    inSet.push_back(dest);
                    queue.push_back(dest);
                }
            }
        }
        if ((int)inSet.size() > answer)
            answer = inSet.size();
    }
    return answer;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    vector<Album> all(content.begin(), content.end());
    // The start title is queued but left out of inSet, so it adds to the result only when some
    // followed link names it.
    vector<string> queue(1, all[0].getTitolo());
    vector<string> inSet;
    for (size_t head = 0; head < queue.size(); ++head) {
        for (size_t k = 0; k < all.size(); ++k) {
            if (all[k].getTitolo() != queue[head])
                continue;
            string dest = all[k].getCollegamentoA();
            size_t q = 0;
            while (q < inSet.size() && inSet[q] != dest)
                ++q;
            if (q == inSet.size()) {
                inSet.push_back(dest);
                queue.push_back(dest);
            }
        }
    }
    return inSet.size();
}
