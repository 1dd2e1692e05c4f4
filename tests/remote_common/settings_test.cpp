// The server settings: what a settings file may say, plain HTTP only on loopback, and the
// certificate and key checked before the server starts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "remote/common/server_settings.h"
#include "support/temp_root.h"

namespace kelvor::remote {
namespace {

// Runs settings texts through ParseServerSettings and checks the outcome, then tries certificate
// pairs and addresses on the two helper checks, CheckTlsFiles and IsLoopbackAddress. Each table
// row becomes one test named after its first field: an empty error means the text must be
// accepted, otherwise it is a fragment the reported reason must contain. The TLS test makes real
// key files in a temporary directory, because the check reads them from disk.
struct SettingsCase {
  const char* name;
  const char* text;
  const char* error;  // empty: accepted
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) {
  *os << c.name;
}

class Settings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(Settings, AreAcceptedOrRefusedWithTheReason) {
  std::string error;
  const auto s = ParseServerSettings(GetParam().text, &error);
  // Wrapped in a string because comparing the pointer itself would not test for empty text.
  if (std::string(GetParam().error).empty()) {
    EXPECT_TRUE(s) << error;
  } else {
    EXPECT_FALSE(s);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, Settings,
    ::testing::Values(
        SettingsCase{"tls", "address = 0.0.0.0\ncertificate = c.pem\nkey = k.pem\nusers = u\n", ""},
        SettingsCase{"plain_on_loopback", "address = 127.0.0.1\ntls = off\nusers = u # c\n", ""},
        SettingsCase{"plain_on_ipv6_loopback", "address = ::1\ntls = off\nusers = u\n", ""},
        SettingsCase{"plain_on_the_farm_network", "address = 192.168.1.20\ntls = off\nusers = u\n",
                     "loopback address only"},
        SettingsCase{"plain_everywhere", "address = 0.0.0.0\ntls = off\nusers = u\n",
                     "loopback address only"},
        SettingsCase{"tls_without_key", "certificate = c.pem\nusers = u\n", "needs a certificate"},
        SettingsCase{"no_users", "tls = off\n", "no users file"},
        SettingsCase{"unknown_key", "tls = off\nusers = u\npassword = x\n",
                     "line 3: unknown setting \"password\""},
        SettingsCase{"port_out_of_range", "tls = off\nusers = u\nport = 70000\n",
                     "bad value for port"},
        SettingsCase{"tls_yes", "tls = yes\nusers = u\n", "bad value for tls"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, ThrottleAndSessionsAreSet) {
  std::string error;
  const auto s = ParseServerSettings(
      "tls = off\nusers = u\nsession_hours = 2\nlockout_failures = 3\nlockout_minutes = 5\n",
      &error);
  ASSERT_TRUE(s) << error;
  // 2 hours x 3600 = 7200 seconds. The lockout below is in milliseconds: 5 x 60 x 1000 = 300,000.
  EXPECT_EQ(s->sessionSeconds, 7200);
  EXPECT_EQ(s->throttle.lockoutFailures, 3u);
  EXPECT_EQ(s->throttle.lockoutMillis, 300'000u);
}

TEST(TlsFiles, AMatchingPairIsTakenAndAStrangerRefused) {
  testing::TempRoot root;
  const auto dir = root.path().string();
  // Two self-signed pairs, made as the package's installation makes one.
  for (const char* n : {"a", "b"}) {
    // Needs the openssl program on the path. A failure stops the test here, since the checks below
    // would then fail for want of files.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 "
        "-subj /CN=kelvor-test -keyout " +
        dir + "/" + n + ".key -out " + dir + "/" + n + ".pem 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  ServerSettings s;
  s.certificateFile = dir + "/a.pem";
  s.keyFile = dir + "/a.key";
  std::string error;
  EXPECT_TRUE(CheckTlsFiles(s, &error)) << error;
  // Each file is sound alone, but b's key does not belong to a's certificate.
  s.keyFile = dir + "/b.key";
  EXPECT_FALSE(CheckTlsFiles(s, &error));
  EXPECT_NE(error.find("cannot use the key " + dir + "/b.key with the certificate"),
            std::string::npos)
      << error;
  EXPECT_NE(error.find("mismatch"), std::string::npos) << error;
  // The key is still b's, so the missing certificate has to be reported first. The text left from
  // the previous call would not satisfy this search.
  s.certificateFile = dir + "/missing.pem";
  EXPECT_FALSE(CheckTlsFiles(s, &error));
  EXPECT_NE(error.find("cannot use the certificate"), std::string::npos) << error;
}

TEST(Loopback, OnlyTheLoopbackAddressesCount) {
  EXPECT_TRUE(IsLoopbackAddress("127.0.0.1"));
  // The whole 127.x.x.x block counts, not just 127.0.0.1.
  EXPECT_TRUE(IsLoopbackAddress("127.1.2.3"));
  EXPECT_TRUE(IsLoopbackAddress("::1"));
  EXPECT_FALSE(IsLoopbackAddress("0.0.0.0"));
  EXPECT_FALSE(IsLoopbackAddress("128.0.0.1"));
  // A host name that a comparison of the leading text would let through.
  EXPECT_FALSE(IsLoopbackAddress("127.0.0.1.example.com"));
  EXPECT_FALSE(IsLoopbackAddress(""));
}

}  // namespace
}  // namespace kelvor::remote
