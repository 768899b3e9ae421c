// The data set of the test's choosing, in place of the exam's.
#include "ScriptedArchives.h"
#include "Tester.h"

void Tester::init() { dataset = scripts().dataset; }
