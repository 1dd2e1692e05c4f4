#pragma once
// The version of the programs: the release number and the git description of the tree they
// were built from ("1.0-62cfc9f-dirty").

namespace kelvor {

const char* ProgramVersion();

}  // namespace kelvor
