/*
 * Builds the log line for a node event by setting the node's name into a fixed sentence, with "<<"
 * leading the requests and ">>" the results.
 */
#include "bootloader/protocol/node_texts.h"

#include "common/node_ids.h"

namespace kelvor::boot {
namespace {

// In the link-open line the interfaces read "Fan/Heater #1 Interface".
std::string LinkOpenName(int node) {
  if (IsFanHeaterInterface(node)) {
    // Counts from the first interface's id, so that id reads #1 and the next one #2.
    return "Fan/Heater #" + std::to_string(node - kNodeFanHeaterInterface1 + 1) + " Interface";
  }
  return std::string(NodeName(node));
}

}  // namespace

std::string NodeText(NodeEvent event, int node) {
  const std::string name(NodeName(node));
  // An empty name marks an id without a board. Testing it before the switch keeps such ids out of
  // every sentence below, and only the erase request keeps its "<<" there.
  if (name.empty())
    return event == NodeEvent::kEraseRequested ? " << Invalid Node" : " Invalid Node";
  switch (event) {
    case NodeEvent::kOpenRequested:
      return " << Attempting to Open Link to " + name + "...";
    case NodeEvent::kLinkOpen:
      return " >> Link with " + LinkOpenName(node) + " Open.";
    case NodeEvent::kLinkFailed:
      return " >> Link with " + name + " Failed.";
    case NodeEvent::kCloseRequested:
      return " << Attempting to Close Link to " + name + "...";
    case NodeEvent::kLinkClosed:
      return " >> Link with " + name + " Closed.";
    case NodeEvent::kEraseRequested:
      return " << Attempting to Erase " + name + " Flash Memory...";
    case NodeEvent::kErasingDone:
      return " >> Erasing of " + name + " Done.";
    case NodeEvent::kErasingFailed:
      return " >> Erasing of " + name + " Failed.";
  }
  return {};
}

}  // namespace kelvor::boot
