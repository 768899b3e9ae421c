/*
 * Fills programBuild by position, so macro order must match the fields.
 */
#include "ProgramBuild.h"

const ProgramBuild programBuild{PROGRAM_BUILD_SOURCE, PROGRAM_BUILD_REBUILD, PROGRAM_BUILD_SCRATCH};
