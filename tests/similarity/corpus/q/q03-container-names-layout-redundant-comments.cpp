/*
 * Copies the albums into index-based arrays and computes the results on those. Authors and prices
 * sit in parallel vectors for metodo1, and prices alone are sorted for metodo2. For the link
 * questions, Labels turns title strings into small numbers and Edges stores each album as a
 * numbered pair, so flood compares integers rather than strings. Empty content gives -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <vector>

const int CAP = 1024;
// Two labels per album at most: its title and its link.
const int CAP_LABELS = 2 * CAP;

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::vector<std::string> who(CAP);
    std::vector<int> cost(CAP);
    int cnt = 0;
    for (const Album &x : content)
    {
        who[cnt] = x.getAutore();
        cost[cnt] = x.getPrezzo();
        cnt++;
    }
    if (cnt > CAP) return -1; // never happens with the exam data
    int pick = 0;
    int pickN = -1;
    for (int i = 0; i < cnt; i++)
    {
        int c = 0;
        for (int j = 0; j < cnt; j++)
            if (who[j] == who[i]) c++;
        // Strict, so the first author to reach the highest count is kept on a tie.
        if (c > pickN)
        {
            pickN = c;
            pick = i;
        }
    }
    int sum = 0;
    int matched = 0;
    for (int j = 0; j < cnt; j++)
        if (who[j] == who[pick])
        {
            sum += cost[j];
            matched++;
        }
    if (matched != pickN) return -1; // sanity
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> cost(CAP);
    std::fill(cost.begin(), cost.end(), 0);
    int cnt = 0;
    for (const Album &x : content) cost[cnt++] = x.getPrezzo();
    // Sorts the filled part only; including the zeros left in the unused slots would shift the
    // middle.
    std::sort(cost.begin(), cost.begin() + cnt);
    return cost[cnt / 2];
}

struct Labels
{
    std::vector<std::string> label = std::vector<std::string>(CAP_LABELS);
    int size = 0;

    // Looks up and adds in one step: a known string gets its old number, a new one gets the next,
    // so equal strings share a number.
    int find(const std::string &s)
    {
        for (int i = 0; i < size; i++)
            if (label[i] == s) return i;
        label[size] = s;
        return size++;
    }
};

struct Edges
{
    Labels labels;
    std::vector<int> src = std::vector<int>(CAP);
    std::vector<int> dst = std::vector<int>(CAP);
    int count = 0;

    explicit Edges(const std::list<Album> &all)
    {
        for (const Album &x : all)
        {
            // The title is numbered before the link, and src and dst at one index belong to one
            // album. Albums A to B, then B to C, give the pairs 0,1 and 1,2.
            src[count] = labels.find(x.getTitolo());
            dst[count] = labels.find(x.getCollegamentoA());
            count++;
        }
    }

    int flood(int start) const
    {
        std::vector<bool> mark(CAP_LABELS);
        std::fill(mark.begin(), mark.end(), false);
        // A label is pushed once at most when marked, plus the start, hence the extra slot.
        std::vector<int> stk(CAP_LABELS + 1);
        int sp = 0;
        stk[sp++] = start;
        int n = 0;
        while (sp > 0)
        {
            int at = stk[--sp];
            for (int k = 0; k < count; k++)
            {
                // The start is left unmarked, so it counts only when an edge returns to it.
                if (src[k] == at && !mark[dst[k]])
                {
                    mark[dst[k]] = true;
                    n++;
                    stk[sp++] = dst[k];
                }
            }
        }
        int check = 0;
        for (int i = 0; i < labels.size; i++)
            if (mark[i]) check++;
        if (check != n) return -1; // double check
        return n;
    }
};

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Edges e(content);
    int best = -1;
    for (int k = 0; k < e.count; k++) best = std::max(best, e.flood(e.src[k]));
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    Edges e(content);
    // Edges follow list order, so the first one starts at the first album's title.
    return e.flood(e.src[0]);
}
