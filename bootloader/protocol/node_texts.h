#pragma once
// The log lines about one node. Every event has one text per node id in which only the node's
// name differs; ids outside 1..15 read " Invalid Node".

#include <string>

namespace kelvor::boot {

enum class NodeEvent {
  kOpenRequested,
  kLinkOpen,
  kLinkFailed,
  kCloseRequested,
  kLinkClosed,
  kEraseRequested,
  kErasingDone,
  kErasingFailed,
};

std::string NodeText(NodeEvent event, int node);

}  // namespace kelvor::boot
