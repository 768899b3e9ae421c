#include "ArchivioMusicale.h"

// Write the four queries below. Each reads the albums in `content` and must
// leave that list exactly as it found it (same albums, same order): work on a
// copy if you need another order. Every query returns -1 when the archive is
// empty. Run all tests with `make run`, one test with `out/main 3`, and see
// why a test fails with `out/main 3 7093`.

// Test 1: the total price of the albums of the author who has the most
// albums. On a tie, the author whose first album comes earliest wins.
int ArchivioMusicale::metodo1() { return -1; }

// Test 2: sort the prices in ascending order and return the one at position
// n/2, counting from 0 (for an even count, the higher of the two middle ones).
int ArchivioMusicale::metodo2() { return -1; }

// Test 3: every album links its title to the title in its link field. From a
// start title, count the distinct titles reached by following one or more
// links. Return the largest count over the titles of all albums.
int ArchivioMusicale::metodo3() { return -1; }

// Test 4: the same count as in test 3, from the title of the first album.
int ArchivioMusicale::metodo4() { return -1; }
