// The exam's test data set.
#include "Tester.h"

void Tester::init() {}
