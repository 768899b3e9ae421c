// The class of a canonical C++ type that a copier may swap for another of
// the same class without changing what the code does: every integer type is
// `int`, a vector, a deque and a list of T are `seq<T>`, a map and an
// unordered map `assoc<K,V>`, an iterator over T is `T` itself (an element
// read through it is one), references and const are dropped.
#pragma once

#include <string>

std::string typeClass(const std::string& canonicalType);

// Whether the type is an iterator (or a pointer) into some collection.
bool isIteratorType(const std::string& canonicalType);
