// The names of the exam's four queries, by test number, for whatever reports
// on a test without running its queries: the grader's pages need the names
// alone, not the examinee's class and the reference behind them.
#pragma once

// Test t runs the query queryNames[t - 1].
inline constexpr const char* queryNames[] = {"metodo1", "metodo2", "metodo3", "metodo4"};
