/*
 * Gives both archive classes query bodies that log the call and then run a replaceable function on
 * the archive's own list. The functions, the data set and the log sit in one shared object, so a
 * test resets it and sets its scripts before running a Tester. A script receives the list itself
 * by reference, so it can change the albums as well as answer.
 */
#include "ScriptedArchives.h"

#include "ArchivioMusicale.h"
#include "Solution.h"
#include "Tester.h"

#include <utility>

Scripts& scripts() {
    static Scripts instance;
    return instance;
}

// The cast comes first: an empty list gives 0 - 1 = -1 in int, not a wrapped unsigned size.
int countLessOne(std::list<Album>& albums) { return static_cast<int>(albums.size()) - 1; }

void resetScripts() {
    Scripts& current = scripts();
    current.studentQueries.assign(4, countLessOne);
    current.referenceQueries.assign(4, countLessOne);
    current.referenceAdd = [](std::list<Album>& albums, Album album) {
        albums.push_back(std::move(album));
        return true;
    };
    current.dataset.clear();
    current.calls.clear();
}

namespace {

int callStudent(int query, std::list<Album>& content) {
    // Logged before the script runs, so a query that throws still leaves its entry.
    scripts().calls.push_back("student " + std::to_string(query));
    return scripts().studentQueries[static_cast<std::size_t>(query - 1)](content);
}

int callReference(int query, std::list<Album>& content) {
    scripts().calls.push_back("reference " + std::to_string(query));
    return scripts().referenceQueries[static_cast<std::size_t>(query - 1)](content);
}

}  // namespace

int ArchivioMusicale::metodo1() { return callStudent(1, content); }
int ArchivioMusicale::metodo2() { return callStudent(2, content); }
int ArchivioMusicale::metodo3() { return callStudent(3, content); }
int ArchivioMusicale::metodo4() { return callStudent(4, content); }

bool Solution::aggiungi(Album album) { return scripts().referenceAdd(content, std::move(album)); }
int Solution::metodo1() { return callReference(1, content); }
int Solution::metodo2() { return callReference(2, content); }
int Solution::metodo3() { return callReference(3, content); }
int Solution::metodo4() { return callReference(4, content); }
