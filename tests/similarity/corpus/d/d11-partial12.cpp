/*
 * Answers the author and price queries inside their own methods, and the link queries through a
 * chain of small helpers. A link walk takes a title from a queue, scans the albums for it, and
 * records and queues each new target until the queue is empty. The list of known titles serves
 * both as the guard against repeats and as the result, through its size. Empty content gives -1.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <queue>
#include <string>
#include <vector>

using MinHeap = std::priority_queue<int, std::vector<int>, std::greater<int>>;

int ArchivioMusicale::metodo1()
{
	if (content.empty())
		return -1;

	struct Singer {
		std::string name;
		int albums = 0;
		int money = 0;
		int firstAt = 0;
	};

	std::vector<Singer> singers;
	int at = 0;
	for (const Album& album : content) {
		std::size_t k = 0;
		while (k < singers.size() && singers[k].name != album.getAutore())
			k++;
		// k ran off the end, so the author is new. Once the record is pushed, k is its index, and
		// the updates below serve old and new authors alike.
		if (k == singers.size()) {
			Singer s;
			s.name = album.getAutore();
			s.firstAt = at;
			singers.push_back(s);
		}
		singers[k].albums++;
		singers[k].money += album.getPrezzo();
		// Counts albums, so firstAt is a place in the list and not an author number.
		at++;
	}

	// more albums wins; with as many, the earlier first album wins
	std::size_t top = 0;
	for (std::size_t k = 1; k < singers.size(); k++) {
		const Singer& a = singers[top];
		const Singer& b = singers[k];
		if (a.albums < b.albums || (a.albums == b.albums && a.firstAt > b.firstAt))
			top = k;
	}
	return singers[top].money;
}

int ArchivioMusicale::metodo2()
{
	if (content.empty())
		return -1;

	MinHeap low;
	for (const Album& album : content)
		low.push(album.getPrezzo());
	// Saved before popping, since low.size() falls with each pop. For 6 prices half is 3, and the
	// fourth smallest is returned.
	const std::size_t half = low.size() / 2;
	for (std::size_t k = 0; k < half; k++)
		low.pop();
	return low.top();
}

// ---- queries 3 and 4: small helpers, one job each ----

static bool hasTitle(const Album& album, const std::string& title)
{
	return album.getTitolo() == title;
}

static bool isKnown(const std::vector<std::string>& known, const std::string& title)
{
	for (std::size_t i = 0; i < known.size(); i++) {
		if (known[i] == title) {
			return true;
		}
	}
	return false;
}

// Both containers must change together: a title only in known would be counted but not expanded,
// and one only in waiting could be queued again.
static void remember(std::vector<std::string>& known, std::queue<std::string>& waiting,
                     const std::string& title)
{
	known.push_back(title);
	waiting.push(title);
}

static void expandOne(const std::list<Album>& albums, const std::string& title,
                      std::vector<std::string>& known, std::queue<std::string>& waiting)
{
	// Does not stop at the first match, because several albums may share a title and each can add
	// its own link.
	for (const Album& album : albums) {
		if (!hasTitle(album, title)) {
			continue;
		}
		const std::string target = album.getCollegamentoA();
		if (!isKnown(known, target)) {
			remember(known, waiting, target);
		}
	}
}

static int countReachable(const std::list<Album>& albums, const std::string& start)
{
	std::vector<std::string> known;
	std::queue<std::string> waiting;
	// The start is queued without being added to known, so it counts only when some link returns
	// to it. With A to B and B to A the answer from A is 2.
	waiting.push(start);
	while (!waiting.empty()) {
		const std::string title = waiting.front();
		waiting.pop();
		expandOne(albums, title, known, waiting);
	}
	return static_cast<int>(known.size());
}

static int biggerOf(int a, int b)
{
	if (a > b) {
		return a;
	}
	return b;
}

int ArchivioMusicale::metodo3()
{
	if (content.empty()) {
		return -1;
	}
	int answer = -1;
	for (const Album& album : content) {
		// Any count beats the initial -1, so the first album already sets a real answer.
		answer = biggerOf(answer, countReachable(content, album.getTitolo()));
	}
	return answer;
}

int ArchivioMusicale::metodo4()
{
	if (content.empty()) {
		return -1;
	}
	const std::string firstTitle = content.front().getTitolo();
	return countReachable(content, firstTitle);
}
