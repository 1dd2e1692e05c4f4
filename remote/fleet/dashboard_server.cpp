/*
 * Serves the fleet pages from FleetService's data to users with a session cookie. Start registers
 * the handlers and binds the port before thread_ begins to listen; the handlers then run on
 * httplib's threads, so throttle_ is used under throttleLock_. A sign-in passes the throttle and
 * the password check before it gets a session, and later requests are matched to a user by the
 * cookie. Acknowledging an alarm also needs the token that FormToken derives from the session.
 */
#include "remote/fleet/dashboard_server.h"

#include <httplib.h>
#include <sodium.h>

#include <charconv>

#include "remote/common/text_escape.h"
#include "remote/fleet/dashboard_pages.h"

namespace kelvor::fleet {

using remote::HtmlEscaped;
namespace {

constexpr size_t kAlarmsShown = 50;
constexpr uint64_t kDayMs = 24 * 3600 * 1000ull;

// The body is left open so that LoginPage can add a message before closing it.
constexpr char kLoginPage[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Sign in</title></head><body>"
    "<h1>Fleet dashboard</h1><form method=\"post\" action=\"/login\">"
    "<label>User <input id=\"user\" name=\"user\" autocomplete=\"username\"></label> "
    "<label>Password <input id=\"password\" name=\"password\" type=\"password\" "
    "autocomplete=\"current-password\"></label> <button id=\"submit\">Sign in</button></form>";

std::string LoginPage(const std::string& message) {
  std::string page = kLoginPage;
  if (!message.empty()) page += "<p id=\"message\">" + HtmlEscaped(message) + "</p>";
  return page + "</body></html>";
}

// Runs as the post-routing handler, so the handlers need not set these themselves. Inline styles
// are allowed, but scripts fall under default-src: one written straight into a page would not run.
void Harden(httplib::Response& res) {
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("X-Frame-Options", "DENY");
  res.set_header("Content-Security-Policy", "default-src 'self'; style-src 'unsafe-inline'");
  res.set_header("Cache-Control", "no-store");
}

}  // namespace

// Hashes the cookie token with kPurpose as the key, so the result differs from a plain hash of the
// same token. A session gives the same result each time, which lets the acknowledge handler
// recompute it and compare. The 32 bytes become 64 hex digits and a terminating zero.
std::string FormToken(const std::string& sessionToken) {
  unsigned char hash[32];
  // 17 bytes without its final zero; libsodium's minimum for a key is 16, so a shorter text may
  // not do.
  static const char kPurpose[] = "kelvor-fleet form";
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(sessionToken.data()),
                     sessionToken.size(), reinterpret_cast<const unsigned char*>(kPurpose),
                     sizeof kPurpose - 1);
  char hex[sizeof hash * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
  return hex;
}

// Members are initialised in the order the header declares them: settings_ and clock_ must stay
// ahead of sessions_ and throttle_, which use them. sessions_ counts in seconds and throttle_ in
// milliseconds, hence the one division.
DashboardServer::DashboardServer(remote::ServerSettings settings, remote::UsersFile users,
                                 FleetService& service, std::string chartMetric, Clock clock)
    : settings_(std::move(settings)),
      users_(std::move(users)),
      service_(service),
      chartMetric_(std::move(chartMetric)),
      clock_(std::move(clock)),
      sessions_(
          settings_.sessionSeconds, [this] { return static_cast<int64_t>(clock_() / 1000); },
          settings_.sessionsFile),
      throttle_(settings_.throttle, [this] { return clock_(); }) {}

DashboardServer::~DashboardServer() {
  Stop();
}

// The port is bound on the caller's thread so that a failure can be reported through `error`; only
// the listening moves to thread_. After a failure no thread is running.
bool DashboardServer::Start(std::string& error) {
  // sodium_init gives 1 when it has already run, so only a negative result is a failure.
  if (sodium_init() < 0) {
    error = "libsodium cannot start";
    return false;
  }
  if (settings_.tls) {
    if (!remote::CheckTlsFiles(settings_, &error)) return false;
    server_ = std::make_unique<httplib::SSLServer>(settings_.certificateFile.c_str(),
                                                   settings_.keyFile.c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  if (!server_->is_valid()) {
    error = "the dashboard's server cannot start";
    return false;
  }
  Routes();
  if (!server_->bind_to_port(settings_.address, settings_.port)) {
    error = "cannot listen on " + settings_.address + ":" + std::to_string(settings_.port);
    return false;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  return true;
}

// stop() makes listen_after_bind return, which lets the join finish. The destructor needs this, as
// destroying a joinable std::thread ends the program.
void DashboardServer::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

void DashboardServer::Routes() {
  server_->set_payload_max_length(16 * 1024);
  server_->set_post_routing_handler(
      [](const httplib::Request&, httplib::Response& res) { Harden(res); });

  // The handlers run after Routes has returned, so they hold copies of these lambdas; references
  // would dangle.
  const auto tokenOf = [](const httplib::Request& req) {
    return remote::SessionTokenFromCookies(req.get_header_value("Cookie"));
  };
  const auto userOf = [this, tokenOf](const httplib::Request& req) {
    return sessions_.Check(tokenOf(req));
  };
  const auto toLogin = [](httplib::Response& res) { res.set_redirect("/login", 303); };

  server_->Get("/login", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(LoginPage({}), "text/html; charset=utf-8");
  });
  server_->Post("/login", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string user = req.get_param_value("user");
    const std::string password = req.get_param_value("password");
    remote::LoginThrottle::Decision decision;
    {
      std::lock_guard lock(throttleLock_);
      decision = throttle_.Check(req.remote_addr);
    }
    if (decision.verdict != remote::LoginThrottle::Verdict::kAllowed) {
      res.status = 429;
      // Rounded up to whole seconds: 1500 ms gives 2, so the client is not told to come back too
      // early.
      res.set_header("Retry-After", std::to_string((decision.retryAfterMillis + 999) / 1000));
      res.set_content(LoginPage("Too many failed attempts; try again later."),
                      "text/html; charset=utf-8");
      return;
    }
    const auto hash = users_.hashes.find(user);
    const bool ok = hash != users_.hashes.end() && remote::CheckPassword(hash->second, password);
    {
      std::lock_guard lock(throttleLock_);
      ok ? throttle_.Succeeded(req.remote_addr) : throttle_.Failed(req.remote_addr);
    }
    if (!ok) {
      res.status = 401;
      res.set_content(LoginPage("Wrong user or password."), "text/html; charset=utf-8");
      return;
    }
    res.set_header("Set-Cookie",
                   remote::SessionCookie(sessions_.Create(user), sessions_.lifetimeSeconds()));
    res.set_redirect("/", 303);
  });
  server_->Post("/logout", [this, tokenOf](const httplib::Request& req, httplib::Response& res) {
    sessions_.End(tokenOf(req));
    res.set_header("Set-Cookie", remote::ExpiredSessionCookie());
    res.set_redirect("/login", 303);
  });
  server_->Get("/", [=, this](const httplib::Request& req, httplib::Response& res) {
    const auto user = userOf(req);
    if (!user) return toLogin(res);
    res.set_content(FleetPage(service_.group(), service_.Dryers(), clock_(), *user),
                    "text/html; charset=utf-8");
  });
  server_->Get("/api/dryers", [=, this](const httplib::Request& req, httplib::Response& res) {
    if (!userOf(req)) {
      // A program reading JSON gets a plain 401, as a redirect would hand it the sign-in page.
      res.status = 401;
      return;
    }
    res.set_content(FleetJson(service_.Dryers()), "application/json");
  });
  server_->Get(R"(/dryer/([^/]+))", [=, this](const httplib::Request& req, httplib::Response& res) {
    if (!userOf(req)) return toLogin(res);
    const std::string node = req.matches[1];
    const auto dryer = service_.Dryer(node);
    if (!dryer) {
      res.status = 404;
      res.set_content("no such dryer", "text/plain");
      return;
    }
    const uint64_t now = clock_();
    auto alarms = service_.Alarms(node, kAlarmsShown);
    // An alarm stored without a text gets its words here, for display only; they are not written
    // back.
    for (StoredAlarm& alarm : alarms)
      if (alarm.text.empty() && alarm.warning != 0)
        alarm.text = service_.WarningText(alarm.warningNode, alarm.warning);
    // The chart covers the last 24 hours. With a clock below one day it starts at 0, because the
    // unsigned subtraction would wrap.
    res.set_content(
        DryerPage(service_.group(), *dryer,
                  service_.Chart(node, chartMetric_, now > kDayMs ? now - kDayMs : 0, now),
                  chartMetric_, alarms, now, FormToken(tokenOf(req))),
        "text/html; charset=utf-8");
  });
  server_->Post(R"(/alarm/(\d+)/acknowledge)",
                [=, this](const httplib::Request& req, httplib::Response& res) {
                  const auto user = userOf(req);
                  if (!user) return toLogin(res);
                  if (req.get_param_value("csrf") != FormToken(tokenOf(req))) {
                    res.status = 403;
                    res.set_content("refused", "text/plain");
                    return;
                  }
                  // The route lets only digits through, but they may exceed int64_t; from_chars
                  // then leaves id at 0, which HistoryStore::Record never gives to a stored alarm.
                  const std::string digits = req.matches[1];
                  int64_t id = 0;
                  std::from_chars(digits.data(), digits.data() + digits.size(), id);
                  service_.Acknowledge(id, *user, clock_());
                  res.set_redirect("/", 303);
                });
}

}  // namespace kelvor::fleet
