#include "SimilarityTable.h"

const std::vector<std::string>& similarityColumns() {
    static const std::vector<std::string> columns{"archive_a", "archive_b",   "similarity",
                                                  "metodo1",   "metodo2",     "metodo3",
                                                  "metodo4",   "signature_a", "signature_b"};
    return columns;
}

std::vector<std::vector<std::string>> similarityRows(const Comparison& comparison) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(comparison.pairs().size());
    const auto& sources = comparison.sources();
    for (const auto& pair : comparison.pairs()) {
        std::vector<std::string> row{sources[pair.a].name, sources[pair.b].name,
                                     std::to_string(pair.similarity)};
        for (int query : pair.queries) row.push_back(std::to_string(query));
        row.push_back(sources[pair.a].signature);
        row.push_back(sources[pair.b].signature);
        rows.push_back(std::move(row));
    }
    return rows;
}
