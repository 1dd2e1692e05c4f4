#pragma once
// Sparkplug B topic names: spBv1.0/<group>/<message type>/<edge node>. A dryer is an edge node
// named by its configured group and id.

#include <optional>
#include <string>
#include <string_view>

namespace kelvor::sparkplug {

enum class MessageType { kBirth, kData, kDeath, kCommand };

struct Topic {
  std::string group;
  MessageType type = MessageType::kData;
  std::string node;

  bool operator==(const Topic&) const = default;
};

// A group or node id must be non-empty UTF-8 without the MQTT separators and wildcards
// ('/', '+', '#'), so that it names one topic level, and without control characters.
bool IsValidTopicId(std::string_view id);

std::string TopicName(const Topic& topic);

// Every node message of a group, for a subscription.
std::string GroupFilter(std::string_view group);

// nullopt for topics that are not node messages of Sparkplug B (device and host messages too).
std::optional<Topic> ParseTopic(std::string_view name);

}  // namespace kelvor::sparkplug
