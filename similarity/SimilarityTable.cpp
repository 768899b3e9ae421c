/*
 * Turns a finished comparison into text cells, a fixed list of column names and a row per pair,
 * filled by position alone, so that a change to the names needs the same change, in the same
 * place, in the code that builds the rows.
 */
#include "SimilarityTable.h"

#include <iomanip>
#include <sstream>

const std::vector<std::string>& similarityColumns() {
    static const std::vector<std::string> columns{
        "archive_a", "archive_b", "similarity",  "metodo1",     "metodo2",
        "metodo3",   "metodo4",   "signature_a", "signature_b", "standing",
        "flagged",   "graph1",    "graph2",      "graph3",      "graph4",
        "tiling1",   "tiling2",   "tiling3",     "tiling4",     "independent_as_high",
        "chance"};
    return columns;
}

std::vector<std::vector<std::string>> similarityRows(const Comparison& comparison, int threshold,
                                                     double standing) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(comparison.pairs().size());
    const auto& sources = comparison.sources();
    for (const auto& pair : comparison.pairs()) {
        std::vector<std::string> row{sources[pair.a].name, sources[pair.b].name,
                                     std::to_string(pair.similarity)};
        for (int query : pair.queries) row.push_back(std::to_string(query));
        row.push_back(sources[pair.a].signature);
        row.push_back(sources[pair.b].signature);
        std::ostringstream above;
        above << std::fixed << std::setprecision(1) << pair.standing;
        row.push_back(above.str());
        // The threshold and the standing come from the caller; the chance limit keeps the default
        // that flagged declares.
        row.push_back(flagged(pair, threshold, standing) ? "yes" : "no");
        for (int figure : pair.structure) row.push_back(std::to_string(figure));
        for (int figure : pair.tiling) row.push_back(std::to_string(figure));
        row.push_back(std::to_string(pair.independentAsHigh));
        std::ostringstream chance;
        // Without std::fixed the precision counts significant digits, so a tiny chance keeps its
        // size: 0.0000123 is written as 1.2e-05, where the one fixed decimal of the standing would
        // show 0.0.
        chance << std::setprecision(2) << pair.chance;
        row.push_back(chance.str());
        rows.push_back(std::move(row));
    }
    return rows;
}
