// Letting people in: the users file and its hashes, the passwd command, sessions and their
// cookie, and the slowdown and lockout of failed logins.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "remote/common/login_throttle.h"
#include "remote/common/passwd_command.h"
#include "remote/common/sessions.h"
#include "remote/common/users_file.h"
#include "support/temp_root.h"

namespace kelvor::remote {
namespace {

// A file that can't be opened reads as an empty string, not as an error.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Returns the read end of a pipe that already holds the text; the caller closes it. The write end
// is closed here so that the reader meets the end of input after the text, which the cases without
// a line end or without any input depend on. The texts are short enough for the pipe's buffer, so
// the write doesn't wait for a reader.
int PipeWith(const std::string& text) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  EXPECT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(fds[1]);
  return fds[0];
}

// One run of the passwd command: the user name, what arrives on its input, the exit code and a
// piece of the message expected.
struct PasswdCase {
  const char* name;
  const char* user;
  const char* input;
  int exitCode;
  const char* says;
};
// GoogleTest finds this by its name and argument type, and prints the case's name in place of its
// raw bytes.
void PrintTo(const PasswdCase& c, std::ostream* os) {
  *os << c.name;
}

class Passwd : public ::testing::TestWithParam<PasswdCase> {};

// A refused case must leave no users file at all. A stored one is checked in the file's text, in
// its permissions and by loading it again, so writer and reader are tested against each other.
TEST_P(Passwd, StoresAHashOrRefuses) {
  const PasswdCase& c = GetParam();
  testing::TempRoot root;
  const std::string users = (root.path() / "users").string();
  std::ostringstream out, err;
  const int fd = PipeWith(c.input);
  EXPECT_EQ(RunPasswdCommand(users, c.user, fd, out, err), c.exitCode);
  ::close(fd);
  // Both streams are searched together, so a case doesn't say which of them carries the message.
  EXPECT_NE((out.str() + err.str()).find(c.says), std::string::npos) << out.str() << err.str();
  if (c.exitCode != 0) {
    EXPECT_FALSE(std::filesystem::exists(users));
    return;
  }
  const std::string file = ReadAll(users);
  // rfind with position 0 tests for a prefix: the line must begin with the user name and the hash
  // scheme.
  EXPECT_EQ(file.rfind(std::string(c.user) + ":$argon2id$", 0), 0u) << file;
  EXPECT_EQ(file.find("correct horse"), std::string::npos) << "never the password itself";
  struct stat st {};
  ASSERT_EQ(::stat(users.c_str(), &st), 0);
  // The mask 0007 covers reading, writing and executing by others; the group's bits are left open.
  EXPECT_EQ(st.st_mode & 0007, 0u) << "not readable by others";
  std::string error;
  const auto loaded = LoadUsersFile(users, &error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_TRUE(CheckPassword(loaded->hashes.at(c.user), "correct horse"));
  // One letter short, so a comparison that accepted a mere beginning of the password would be
  // caught.
  EXPECT_FALSE(CheckPassword(loaded->hashes.at(c.user), "correct hors"));
}

// The last argument names each test after its case, and GoogleTest takes only letters, digits and
// underscores there, hence names such as "too_short".
INSTANTIATE_TEST_SUITE_P(
    Inputs, Passwd,
    ::testing::Values(PasswdCase{"stored", "operator", "correct horse\n", 0,
                                 "password of operator set"},
                      PasswdCase{"without_line_end", "night-shift.2", "correct horse", 0, "set in"},
                      PasswdCase{"too_short", "operator", "short\n", 1, "at least 8 characters"},
                      PasswdCase{"empty_input", "operator", "", 1, "no password given"},
                      PasswdCase{"name_with_colon", "a:b", "correct horse\n", 1, "user name"},
                      PasswdCase{"name_with_slash", "../etc", "correct horse\n", 1, "user name"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UsersFile, ASecondPasswordReplacesTheFirstAndOthersStay) {
  testing::TempRoot root;
  const std::string users = (root.path() / "users").string();
  std::string error;
  ASSERT_TRUE(SetUserPassword(users, "anna", "first password", &error)) << error;
  ASSERT_TRUE(SetUserPassword(users, "ben", "bens password", &error)) << error;
  ASSERT_TRUE(SetUserPassword(users, "anna", "second password", &error)) << error;
  const auto loaded = LoadUsersFile(users, &error);
  ASSERT_TRUE(loaded);
  // Three calls but two users: anna's second line takes the place of her first and isn't added
  // beside it.
  EXPECT_EQ(loaded->hashes.size(), 2u);
  EXPECT_FALSE(CheckPassword(loaded->hashes.at("anna"), "first password"));
  EXPECT_TRUE(CheckPassword(loaded->hashes.at("anna"), "second password"));
  EXPECT_TRUE(CheckPassword(loaded->hashes.at("ben"), "bens password"));
}

TEST(UsersFile, RefusesALineThatIsNoArgon2idHash) {
  testing::TempRoot root;
  // In order: a clear password, a hash of another scheme, a line without a user name and a line
  // without a colon.
  for (const char* line : {"anna:secret", "anna:$2y$10$abcdefghijk", ":$argon2id$v=19$x", "anna"}) {
    const auto path = root.Write("users", std::string(line) + "\n");
    std::string error;
    EXPECT_FALSE(LoadUsersFile(path.string(), &error)) << line;
    // The 1 is the number of the offending line in the file.
    EXPECT_NE(error.find(":1: not a user line"), std::string::npos) << error;
  }
  EXPECT_FALSE(CheckPassword("plain", "plain")) << "a stored clear password never matches";
}

TEST(SessionCookie, IsHttpOnlySecureStrictAndExpires) {
  EXPECT_EQ(SessionCookie("ab12", 3600),
            "kelvor_session=ab12; Path=/; Max-Age=3600; HttpOnly; Secure; SameSite=Strict");
  EXPECT_EQ(SessionTokenFromCookies("theme=dark; kelvor_session=ab12; x=y"), "ab12");
  // The cookie's name has to match as a whole; a longer name that begins the same way is another
  // cookie.
  EXPECT_EQ(SessionTokenFromCookies("kelvor_sessionx=ab12"), "");
  EXPECT_EQ(SessionTokenFromCookies(""), "");
}

TEST(Sessions, LiveUntilTheyExpireOrEndAndSurviveARestartAsHashesOnly) {
  testing::TempRoot root;
  int64_t now = 1000;
  const std::string file = (root.path() / "sessions").string();
  std::string token;
  {
    // The store reads the time through the lambda, so the test moves `now` instead of waiting. The
    // inner block destroys this store before the next one opens the same file, which stands for a
    // restart.
    SessionStore store(
        3600, [&] { return now; }, file);
    token = store.Create("anna");
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(store.Check(token), "anna");
    // The same length as a real token but shifted by one character, so the length alone doesn't
    // let it in.
    EXPECT_EQ(store.Check(token.substr(1) + "0"), std::nullopt);
    EXPECT_EQ(store.Check("' OR 1=1 --"), std::nullopt);
  }
  EXPECT_EQ(ReadAll(file).find(token), std::string::npos) << "the token is never stored";
  SessionStore restarted(
      3600, [&] { return now; }, file);
  EXPECT_EQ(restarted.Check(token), "anna");
  // The session began at 1000 and now it is 4600: at exactly its full lifetime it already counts
  // as expired.
  now += 3600;
  EXPECT_EQ(restarted.Check(token), std::nullopt) << "expired";
  const std::string other = restarted.Create("ben");
  // Created at the current time, so only End can be the reason why the next check fails.
  restarted.End(other);
  EXPECT_EQ(restarted.Check(other), std::nullopt) << "logged out";
}

TEST(LoginThrottle, SlowsDownThenLocksAnAddressAndLeavesOthersAlone) {
  uint64_t now = 0;
  ThrottlePolicy policy;  // 3 free failures, then 1 s doubling; locked after 5 for 15 min
  LoginThrottle throttle(policy, [&] { return now; });
  using V = LoginThrottle::Verdict;
  // Check comes before Failed, as in a real login: the third try is still let through with two
  // failures on record.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(throttle.Check("10.0.0.9").verdict, V::kAllowed) << i;
    throttle.Failed("10.0.0.9");
  }
  auto d = throttle.Check("10.0.0.9");
  EXPECT_EQ(d.verdict, V::kSlowedDown);
  // The clock is in milliseconds, so this is the policy's one second.
  EXPECT_EQ(d.retryAfterMillis, 1000u);
  EXPECT_EQ(throttle.Check("10.0.0.10").verdict, V::kAllowed) << "per address";
  now += 1000;
  // The wait ends exactly at the 1000 milliseconds announced, not one later.
  EXPECT_EQ(throttle.Check("10.0.0.9").verdict, V::kAllowed);
  throttle.Failed("10.0.0.9");
  EXPECT_EQ(throttle.Check("10.0.0.9").retryAfterMillis, 2000u) << "doubled";
  now += 2000;
  // The fifth failure. It locks the address instead of doubling the wait to 4000.
  throttle.Failed("10.0.0.9");
  d = throttle.Check("10.0.0.9");
  EXPECT_EQ(d.verdict, V::kLockedOut);
  EXPECT_EQ(d.retryAfterMillis, 15u * 60'000);
  now += 15 * 60'000;
  EXPECT_EQ(throttle.Check("10.0.0.9").verdict, V::kAllowed) << "the lock ends";
  throttle.Failed("10.0.0.9");
  // A success after the lock has run out leaves the address free to try again.
  throttle.Succeeded("10.0.0.9");
  EXPECT_EQ(throttle.Check("10.0.0.9").verdict, V::kAllowed);
}

TEST(LoginThrottle, FailuresOutsideTheWindowAreForgotten) {
  uint64_t now = 0;
  LoginThrottle throttle({}, [&] { return now; });
  // Four failures, 31 seconds apart, one short of the lock under the default policy.
  for (int i = 0; i < 4; ++i) {
    throttle.Failed("h");
    now += 31'000;
  }
  now += 16 * 60'000;
  // Counted together with the four before, this would be the fifth failure and lock the address.
  // After 16 more minutes it stands alone and is one of the free ones.
  throttle.Failed("h");
  EXPECT_EQ(throttle.Check("h").verdict, LoginThrottle::Verdict::kAllowed);
}

}  // namespace
}  // namespace kelvor::remote
