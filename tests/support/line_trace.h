#pragma once
// The simulator's line trace ("<seconds> RX <hex> ..." for each request it received).

#include <fstream>
#include <string>
#include <vector>

namespace kelvor::testing {

// The requests the board received, in order, as the hex text of their lines ("07 00 ...").
inline std::vector<std::string> ReceivedRequests(const std::string& trace) {
  std::ifstream in(trace);
  std::vector<std::string> requests;
  for (std::string line; std::getline(in, line);) {
    const size_t rx = line.find(" RX ");
    if (rx != std::string::npos) requests.push_back(line.substr(rx + 4));
  }
  return requests;
}

}  // namespace kelvor::testing
