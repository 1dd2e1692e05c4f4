/*
 * Builds and parses the topic names of Sparkplug B node messages. TopicName and ParseTopic share
 * kNamespace and kTypeNames, so a message type added to the table is known to both. ParseTopic
 * checks ids with IsValidTopicId, whereas TopicName joins what it is given, so its caller has to
 * check them first.
 */
#include "remote/common/sparkplug/topic.h"

#include <array>
#include <utility>

namespace kelvor::sparkplug {
namespace {

constexpr std::string_view kNamespace = "spBv1.0";

constexpr std::array<std::pair<MessageType, std::string_view>, 4> kTypeNames{{
    {MessageType::kBirth, "NBIRTH"},
    {MessageType::kData, "NDATA"},
    {MessageType::kDeath, "NDEATH"},
    {MessageType::kCommand, "NCMD"},
}};

std::string_view NameOf(MessageType type) {
  for (const auto& [t, name] : kTypeNames)
    if (t == type) return name;
  return {};
}

}  // namespace

bool IsValidTopicId(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    // Control characters would let an id break a line of a notice or a log.
    if (c == '/' || c == '+' || c == '#' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return false;
  }
  return true;
}

std::string TopicName(const Topic& topic) {
  std::string name(kNamespace);
  name += '/';
  name += topic.group;
  name += '/';
  name += NameOf(topic.type);
  name += '/';
  name += topic.node;
  return name;
}

std::string GroupFilter(std::string_view group) {
  // Each + matches exactly one level, here the message type and the node, so topics with a fifth
  // level stay outside the subscription.
  return std::string(kNamespace) + "/" + std::string(group) + "/+/+";
}

std::optional<Topic> ParseTopic(std::string_view name) {
  std::array<std::string_view, 4> levels;
  size_t count = 0;
  while (true) {
    const size_t slash = name.find('/');
    // A fifth level ends the parse before it could be written past the array: spBv1.0/g/NDATA/n
    // passes, spBv1.0/g/DDATA/n/d does not.
    if (count == levels.size()) return std::nullopt;
    levels[count++] = name.substr(0, slash);
    if (slash == std::string_view::npos) break;
    name.remove_prefix(slash + 1);
  }
  if (count != levels.size() || levels[0] != kNamespace) return std::nullopt;
  if (!IsValidTopicId(levels[1]) || !IsValidTopicId(levels[3])) return std::nullopt;
  for (const auto& [type, typeName] : kTypeNames) {
    if (levels[2] == typeName) return Topic{std::string(levels[1]), type, std::string(levels[3])};
  }
  return std::nullopt;
}

}  // namespace kelvor::sparkplug
