/*
 * Checks node topic names in both directions from tables: a listed topic must give its exact name
 * and come back equal when that name is parsed. Names outside the four-level node form must parse
 * to nothing, and ids that would break a level are refused.
 */
#include "remote/common/sparkplug/topic.h"

#include <gtest/gtest.h>

namespace kelvor::sparkplug {
namespace {

TEST(SparkplugTopic, NodeMessagesAreNamedByGroupTypeAndNode) {
  const std::vector<std::pair<Topic, const char*>> cases = {
      {{"farm-7", MessageType::kBirth, "dryer-1"}, "spBv1.0/farm-7/NBIRTH/dryer-1"},
      {{"farm-7", MessageType::kData, "dryer-1"}, "spBv1.0/farm-7/NDATA/dryer-1"},
      {{"farm-7", MessageType::kDeath, "dryer-1"}, "spBv1.0/farm-7/NDEATH/dryer-1"},
      {{"Dealer West", MessageType::kCommand, "Nord 12"}, "spBv1.0/Dealer West/NCMD/Nord 12"},
  };
  for (const auto& [topic, name] : cases) {
    EXPECT_EQ(TopicName(topic), name);
    EXPECT_EQ(ParseTopic(name), topic) << name;
  }
  EXPECT_EQ(GroupFilter("farm-7"), "spBv1.0/farm-7/+/+");
}

TEST(SparkplugTopic, OtherTopicsAreNotNodeMessages) {
  // Near misses: a fifth level, a missing node, another first level, an empty level at the end or
  // in the middle, a host state and an unknown type.
  for (const char* name : {"spBv1.0/farm/DDATA/dryer/device", "spBv1.0/farm/NDATA",
                           "spAv1.0/farm/NDATA/dryer", "spBv1.0/farm/NDATA/dryer/", "",
                           "spBv1.0//NDATA/dryer", "spBv1.0/STATE/host", "spBv1.0/farm/XDATA/d"})
    EXPECT_FALSE(ParseTopic(name)) << name;
}

TEST(SparkplugTopic, IdsThatWouldSpanOrMatchLevelsAreInvalid) {
  for (const char* id : {"", "a/b", "farm+", "#", "x#y", "dryer\r\nBcc: x", "tab\there"})
    EXPECT_FALSE(IsValidTopicId(id)) << id;
  for (const char* id : {"farm-7", "Dealer West", "Trockner-Süd"}) EXPECT_TRUE(IsValidTopicId(id));
}

}  // namespace
}  // namespace kelvor::sparkplug
