/*
 * Checks the host state message in both directions: the topic and JSON text sent, and what the
 * decoder accepts or refuses. Writing has one exact form, while reading allows other layouts but
 * needs both members with the right types.
 */
#include "remote/common/sparkplug/host_state.h"

#include <gtest/gtest.h>

namespace kelvor::sparkplug {
namespace {

TEST(SparkplugHostState, IsAnnouncedOnTheHostsStateTopicAsJson) {
  EXPECT_EQ(HostStateTopic("kelvor-fleet"), "spBv1.0/STATE/kelvor-fleet");
  // The timestamp is larger than 32 bits can hold, so this also shows that it is not cut off.
  EXPECT_EQ(EncodeHostState({true, 1'798'934'400'123}),
            R"({"online":true,"timestamp":1798934400123})");
  EXPECT_EQ(EncodeHostState({false, 0}), R"({"online":false,"timestamp":0})");
}

TEST(SparkplugHostState, ReadsWhatAHostSends) {
  // Member order, white space and unknown members, even nested ones, do not matter. A missing
  // member, text in place of a number or anything after the closing brace gives no state. The
  // timestamp 18446744073709551616 is 2^64, one too many for 64 bits, and must not wrap to 0.
  const std::vector<std::pair<const char*, std::optional<HostState>>> cases = {
      {R"({"online":true,"timestamp":1798934400123})", HostState{true, 1'798'934'400'123}},
      {R"({"timestamp":5,"online":false})", HostState{false, 5}},
      {" {\n \"online\" : true ,\t\"timestamp\" : 7 }\n", HostState{true, 7}},
      {R"({"online":true,"timestamp":7,"note":"a \"b\"","n":-1.5,"x":null})", HostState{true, 7}},
      {R"({"online":true})", std::nullopt},
      {R"({"timestamp":7})", std::nullopt},
      {R"({"online":"true","timestamp":7})", std::nullopt},
      {R"({"online":1,"timestamp":7})", std::nullopt},
      {R"({"online":true,"timestamp":-7})", std::nullopt},
      {R"({"online":true,"timestamp":"7"})", std::nullopt},
      {R"({"online":true,"timestamp":7} trailing)", std::nullopt},
      {R"({"online":true,"timestamp":7)", std::nullopt},
      {R"({"online":true,"timestamp":7,})", std::nullopt},
      {R"({"online":true,"timestamp":7,"metrics":{"a":[1,2]}})", HostState{true, 7}},
      {R"({"online":true,"timestamp":18446744073709551616})", std::nullopt},
      {R"({"online":true,"timestamp":7.5})", std::nullopt},
      {"", std::nullopt},
      {"{}", std::nullopt},
      {"OFFLINE", std::nullopt},  // the STATE of Sparkplug B before 3.0
  };
  for (const auto& [json, state] : cases) EXPECT_EQ(DecodeHostState(json), state) << json;
}

}  // namespace
}  // namespace kelvor::sparkplug
