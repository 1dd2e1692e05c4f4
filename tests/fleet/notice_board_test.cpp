/*
 * Checks which alarms open a notice on a NoticeBoard, when an open notice falls due again and how
 * acknowledging ends it. The tests pass the time in as a number, so nothing waits on a real clock.
 */
#include "remote/fleet/notice_board.h"

#include <gtest/gtest.h>

namespace kelvor::fleet {
namespace {

constexpr uint64_t kRepeat = 60'000;

TEST(NoticeBoard, OneNoticePerAlarmAndNoneForTheSameAlarmAlreadyOut) {
  NoticeBoard board(kRepeat);
  EXPECT_TRUE(board.Raise(1, "d1", AlarmEvent::kWarning, 5, 0));
  EXPECT_FALSE(board.Raise(1, "d1", AlarmEvent::kWarning, 5, 10));  // the same alarm again
  EXPECT_FALSE(board.Raise(2, "d1", AlarmEvent::kWarning, 5, 20));  // the warning flickered
  EXPECT_TRUE(board.Raise(3, "d1", AlarmEvent::kWarning, 6, 30));   // another warning
  EXPECT_TRUE(board.Raise(4, "d2", AlarmEvent::kWarning, 5, 40));   // another dryer
  EXPECT_TRUE(board.Raise(5, "d1", AlarmEvent::kShutdown, 5, 50));  // another kind
}

TEST(NoticeBoard, RepeatsUntilAcknowledged) {
  NoticeBoard board(kRepeat);
  board.Raise(1, "d1", AlarmEvent::kOffline, 0, 0);
  // Joins the notice that alarm 1 opened. Due therefore names 1 alone, and acknowledging 2 closes
  // the notice for both.
  board.Raise(2, "d1", AlarmEvent::kOffline, 0, 1000);
  EXPECT_TRUE(board.Due(kRepeat - 1).empty());
  EXPECT_EQ(board.Due(kRepeat), std::vector<int64_t>{1});  // one repeat for the pair
  EXPECT_TRUE(board.Due(kRepeat + 1).empty());
  // The interval runs from the last repeat, not from the raise.
  EXPECT_EQ(board.Due(2 * kRepeat), std::vector<int64_t>{1});
  board.Acknowledge(2);
  EXPECT_TRUE(board.Due(10 * kRepeat).empty());
  EXPECT_EQ(board.Open(), 0u);
  EXPECT_TRUE(board.Raise(3, "d1", AlarmEvent::kOffline, 0, 11 * kRepeat));
}

TEST(NoticeBoard, AClockSetBackStartsTheRepeatAgain) {
  NoticeBoard board(kRepeat);
  board.Raise(1, "d1", AlarmEvent::kWarning, 5, 10 * kRepeat);
  // Nine intervals before the raise: the notice is due at once, and its next interval counts from
  // this earlier time.
  EXPECT_EQ(board.Due(kRepeat), std::vector<int64_t>{1});
  EXPECT_TRUE(board.Due(kRepeat + 10).empty());
}

TEST(NoticeBoard, OnlyWarningsShutdownsAndSilenceAreTold) {
  EXPECT_TRUE(IsNoticed(AlarmEvent::kWarning));
  EXPECT_TRUE(IsNoticed(AlarmEvent::kShutdown));
  EXPECT_TRUE(IsNoticed(AlarmEvent::kOffline));
  EXPECT_FALSE(IsNoticed(AlarmEvent::kCleared));
  EXPECT_FALSE(IsNoticed(AlarmEvent::kOnline));
}

}  // namespace
}  // namespace kelvor::fleet
