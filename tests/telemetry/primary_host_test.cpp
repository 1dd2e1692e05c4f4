/*
 * Checks when a node may publish and when it must spool, depending on the STATE messages of its
 * primary host. The first test drives PrimaryHost alone through a table of messages and sessions.
 * The others drive a TelemetryNode with a real Spool and a publish function that records topics,
 * so they see the order of birth, data and death certificates. Time comes from a counter that only
 * Read moves, which keeps the results independent of the real clock.
 */
#include "remote/telemetry/primary_host.h"

#include <gtest/gtest.h>

#include <vector>

#include "remote/common/sparkplug/host_state.h"
#include "remote/common/sparkplug/payload.h"
#include "remote/telemetry/telemetry_node.h"
#include "support/status_frames.h"
#include "support/temp_root.h"

namespace kelvor::telemetry {
namespace {

using Change = PrimaryHost::Change;

std::string Online(uint64_t timestamp) {
  return sparkplug::EncodeHostState({true, timestamp});
}
std::string Offline(uint64_t timestamp) {
  return sparkplug::EncodeHostState({false, timestamp});
}

// A STATE message heard, or (without a payload) a new broker session.
struct Step {
  // Empty stands for a new session, which reports no change itself, so its step expects kNone.
  std::optional<std::string> state;
  Change change;
  // Expected after the step has been applied.
  bool mayPublish;
};

struct RuleCase {
  const char* name;
  // Empty when no primary host is set.
  const char* hostId;
  std::vector<Step> steps;  // each after a first session has started
};

TEST(PrimaryHost, TheHostsStateDecidesBetweenPublishingAndSpooling) {
  // Timestamps decide which message counts. After Online(10), Offline(10) belongs to the same host
  // session and stops publishing; after Online(20), Offline(10) is older and is ignored. A new
  // session resets the host to unknown, so the same Online(10) counts as coming online again.
  const std::vector<RuleCase> cases = {
      {"no primary host: publishes whatever is heard", "", {{Offline(9), Change::kNone, true}}},
      {"named: waits until the host is heard online",
       "kelvor-fleet",
       {{Online(10), Change::kCameOnline, true}}},
      {"a retained offline of the host's last run keeps it waiting",
       "kelvor-fleet",
       {{Offline(10), Change::kNone, false}, {Online(20), Change::kCameOnline, true}}},
      {"the host's will or goodbye stops it",
       "kelvor-fleet",
       {{Online(10), Change::kCameOnline, true}, {Offline(10), Change::kWentOffline, false}}},
      {"a late will of an older host session counts for nothing",
       "kelvor-fleet",
       {{Online(20), Change::kCameOnline, true}, {Offline(10), Change::kNone, true}}},
      {"the same online again changes nothing",
       "kelvor-fleet",
       {{Online(10), Change::kCameOnline, true}, {Online(10), Change::kNone, true}}},
      {"a new broker session does not know the host until its STATE comes again",
       "kelvor-fleet",
       {{Online(10), Change::kCameOnline, true},
        {std::nullopt, Change::kNone, false},
        {Online(10), Change::kCameOnline, true}}},
      {"an online older than the last STATE heard is not believed",
       "kelvor-fleet",
       {{Offline(20), Change::kNone, false}, {Online(10), Change::kNone, false}}},
      {"what is not a STATE is passed over",
       "kelvor-fleet",
       {{"OFFLINE", Change::kNone, false},
        {Online(10), Change::kCameOnline, true},
        {"{\"online\":false}", Change::kNone, true}}},
  };
  for (const RuleCase& rule : cases) {
    SCOPED_TRACE(rule.name);
    PrimaryHost host(rule.hostId);
    host.OnSession();
    // Before any STATE is heard, only a node without a primary host may publish.
    EXPECT_EQ(host.MayPublish(), std::string(rule.hostId).empty());
    for (size_t i = 0; i < rule.steps.size(); ++i) {
      const Step& step = rule.steps[i];
      Change change = Change::kNone;
      if (step.state)
        change = host.OnState(*step.state);
      else
        host.OnSession();
      EXPECT_EQ(change, step.change) << "step " << i;
      EXPECT_EQ(host.MayPublish(), step.mayPublish) << "step " << i;
    }
  }
}

// The node on a publish function that records what would go to the broker.
class NodeWithPrimaryHost : public ::testing::Test {
 protected:
  NodeWithPrimaryHost() {
    std::string error;
    spool_ = std::make_unique<Spool>(*Spool::Open((dir_.path() / "spool.db").string(), {}, error));
    node_ = MakeNode("kelvor-fleet");
  }

  // The node works on the fixture's spool, so spool_ must be set before this is called.
  std::unique_ptr<TelemetryNode> MakeNode(const std::string& primaryHost) {
    return std::make_unique<TelemetryNode>(NodeSettings{"farm-7", "dryer-1", 1000, 16, primaryHost},
                                           *spool_,
                                           [this](const std::string& topic, const std::string&) {
                                             sent_.push_back(topic);
                                             // The id of a publish is its place in sent_, counted
                                             // from 1; tests pass it back through OnDelivered.
                                             // Clearing sent_ starts the ids again at 1.
                                             return static_cast<int>(sent_.size());
                                           });
  }

  // One reading, a second after the last; in these tests each adds one sample to the spool.
  void Read() {
    clock_ += 1000;
    node_->OnReading({std::span(frame_.data(), frame_.size()), true, false, "1.0"}, clock_);
  }
  size_t Spooled() { return spool_->After(0, 100).size(); }

  // Declared first and so destroyed last: the node goes before the spool it uses, and the spool
  // before the folder holding its file.
  testing::TempRoot dir_;
  std::unique_ptr<Spool> spool_;
  std::unique_ptr<TelemetryNode> node_;
  std::vector<std::string> sent_;
  std::vector<uint8_t> frame_ = testing::StatusFrame();
  uint64_t clock_ = 1'798'934'400'000;
};

TEST_F(NodeWithPrimaryHost, HoldsEverythingBackUntilTheHostIsOnlineAndStopsWhenItGoes) {
  EXPECT_EQ(node_->HostStateTopic(), "spBv1.0/STATE/kelvor-fleet");
  node_->OnConnected(clock_);
  Read();
  Read();
  // The streamed front() is evaluated only if the check fails, when sent_ has an element.
  EXPECT_TRUE(sent_.empty()) << sent_.front();
  EXPECT_EQ(Spooled(), 2u);

  // OnHostState returns true only when the session has to end, so coming online gives false.
  EXPECT_FALSE(node_->OnHostState(Online(100), clock_));
  const std::vector<std::string> birthThenSpool = {"spBv1.0/farm-7/NBIRTH/dryer-1",
                                                   "spBv1.0/farm-7/NDATA/dryer-1",
                                                   "spBv1.0/farm-7/NDATA/dryer-1"};
  EXPECT_EQ(sent_, birthThenSpool);
  // Id 1 was the birth; 2 and 3 are the two samples. A sample leaves the spool on its
  // confirmation, not when it is sent.
  node_->OnDelivered(2);
  node_->OnDelivered(3);
  EXPECT_EQ(Spooled(), 0u);

  sent_.clear();
  // 50 is older than the online at 100 and is ignored; the next offline carries 100 itself and
  // counts.
  EXPECT_FALSE(node_->OnHostState(Offline(50), clock_)) << "a late will of an older session";
  EXPECT_TRUE(node_->OnHostState(Offline(100), clock_)) << "the session is to end";
  EXPECT_EQ(sent_, std::vector<std::string>{"spBv1.0/farm-7/NDEATH/dryer-1"});
  node_->OnDisconnected();

  sent_.clear();
  node_->OnConnected(clock_);
  // Nothing has been published in this session, so there is none to end and no death certificate
  // to send.
  EXPECT_FALSE(node_->OnHostState(Offline(100), clock_)) << "the retained goodbye";
  Read();
  EXPECT_TRUE(sent_.empty()) << sent_.front();
  EXPECT_EQ(Spooled(), 1u);
  node_->OnHostState(Online(200), clock_);
  EXPECT_EQ(sent_, (std::vector<std::string>{"spBv1.0/farm-7/NBIRTH/dryer-1",
                                             "spBv1.0/farm-7/NDATA/dryer-1"}));
}

TEST_F(NodeWithPrimaryHost, WithoutOneTheBirthGoesOutOnConnecting) {
  node_ = MakeNode("");
  EXPECT_EQ(node_->HostStateTopic(), "");
  // Read before connecting, so the sample waits in the spool and follows the birth.
  Read();
  node_->OnConnected(clock_);
  EXPECT_EQ(sent_, (std::vector<std::string>{"spBv1.0/farm-7/NBIRTH/dryer-1",
                                             "spBv1.0/farm-7/NDATA/dryer-1"}));
}

}  // namespace
}  // namespace kelvor::telemetry
