// The reference archive answered by the literal algorithms, so that a runner
// can be timed against the slow reference.
#include "LiteralQueries.h"
#include "Solution.h"

#include <utility>

bool Solution::aggiungi(Album album) {
    content.push_back(std::move(album));
    return true;
}

int Solution::metodo1() { return literal::metodo1(content); }
int Solution::metodo2() { return literal::metodo2(content); }
int Solution::metodo3() { return literal::metodo3(content); }
int Solution::metodo4() { return literal::metodo4(content); }
