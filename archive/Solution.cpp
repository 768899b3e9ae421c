#include "Solution.h"

bool Solution::aggiungi(Album album) {
    content.push_back(std::move(album));
    return true;
}

int Solution::metodo1() { return -1; }

int Solution::metodo2() { return -1; }

int Solution::metodo3() { return -1; }

int Solution::metodo4() { return -1; }
