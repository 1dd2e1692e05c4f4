#include "remote/fleet/dashboard_server.h"

#include <httplib.h>

#include <charconv>

#include "remote/fleet/dashboard_pages.h"
#include "remote/fleet/text_escape.h"

namespace kelvor::fleet {
namespace {

constexpr char kCookie[] = "kelvor_fleet_session";
constexpr size_t kAlarmsShown = 50;
constexpr uint64_t kDayMs = 24 * 3600 * 1000ull;

constexpr char kLoginPage[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Sign in</title></head><body>"
    "<h1>Fleet dashboard</h1><form method=\"post\" action=\"/login\">"
    "<label>User <input name=\"user\" autocomplete=\"username\"></label> "
    "<label>Password <input name=\"password\" type=\"password\" autocomplete=\"current-password\"></label> "
    "<button>Sign in</button></form>%s</body></html>";

std::string LoginPage(const std::string& message) {
  std::string page = kLoginPage;
  page.replace(page.find("%s"), 2, message.empty() ? "" : "<p id=\"message\">" + HtmlEscaped(message) + "</p>");
  return page;
}

void Secure(httplib::Response& res) {
  res.set_header("Strict-Transport-Security", "max-age=31536000");
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("X-Frame-Options", "DENY");
  res.set_header("Content-Security-Policy", "default-src 'self'; style-src 'unsafe-inline'");
  res.set_header("Cache-Control", "no-store");
}

}  // namespace

DashboardServer::DashboardServer(DashboardSettings settings, FleetService& service,
                                 remote::UsersFile users, remote::SessionRules rules, Clock clock)
    : settings_(std::move(settings)),
      service_(service),
      users_(std::move(users)),
      sessions_(rules),
      clock_(std::move(clock)) {}

DashboardServer::~DashboardServer() { Stop(); }

bool DashboardServer::Start(std::string& error) {
  auto server = std::make_unique<httplib::SSLServer>(settings_.certFile.c_str(),
                                                     settings_.keyFile.c_str());
  if (!server->is_valid()) {
    error = "the dashboard's certificate or key cannot be used (tls_cert, tls_key)";
    return false;
  }
  server_ = std::move(server);
  Routes();
  if (!server_->bind_to_port(settings_.host, settings_.port)) {
    error = "cannot listen on " + settings_.host + ":" + std::to_string(settings_.port);
    return false;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  return true;
}

void DashboardServer::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

void DashboardServer::Routes() {
  server_->set_payload_max_length(16 * 1024);
  server_->set_post_routing_handler([](const httplib::Request&, httplib::Response& res) { Secure(res); });

  const auto session = [this](const httplib::Request& req) {
    return sessions_.Find(remote::Sessions::CookieValue(req.get_header_value("Cookie"), kCookie),
                          clock_());
  };
  const auto toLogin = [](httplib::Response& res) { res.set_redirect("/login", 303); };

  server_->Get("/login", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(LoginPage({}), "text/html; charset=utf-8");
  });
  server_->Post("/login", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string user = req.get_param_value("user");
    const std::string password = req.get_param_value("password");
    const uint64_t now = clock_();
    if (sessions_.LockedOut(user, now)) {
      res.status = 429;
      res.set_content(LoginPage("Too many failed attempts; try again later."), "text/html; charset=utf-8");
      return;
    }
    const bool ok = users_.Verify(user, password);
    sessions_.CountAttempt(user, ok, now);
    if (!ok) {
      res.status = 401;
      res.set_content(LoginPage("Wrong user or password."), "text/html; charset=utf-8");
      return;
    }
    res.set_header("Set-Cookie", remote::Sessions::CookieHeader(kCookie, sessions_.Open(user, now)));
    res.set_redirect("/", 303);
  });
  server_->Post("/logout", [this](const httplib::Request& req, httplib::Response& res) {
    sessions_.Close(remote::Sessions::CookieValue(req.get_header_value("Cookie"), kCookie));
    res.set_header("Set-Cookie", remote::Sessions::ClearingCookieHeader(kCookie));
    res.set_redirect("/login", 303);
  });
  server_->Get("/", [=, this](const httplib::Request& req, httplib::Response& res) {
    const auto s = session(req);
    if (!s) return toLogin(res);
    res.set_content(FleetPage(service_.group(), service_.Dryers(), clock_(), s->user),
                    "text/html; charset=utf-8");
  });
  server_->Get("/api/dryers", [=, this](const httplib::Request& req, httplib::Response& res) {
    if (!session(req)) {
      res.status = 401;
      return;
    }
    res.set_content(FleetJson(service_.Dryers()), "application/json");
  });
  server_->Get(R"(/dryer/([^/]+))", [=, this](const httplib::Request& req, httplib::Response& res) {
    const auto s = session(req);
    if (!s) return toLogin(res);
    const std::string node = req.matches[1];
    const auto dryer = service_.Dryer(node);
    if (!dryer) {
      res.status = 404;
      res.set_content("no such dryer", "text/plain");
      return;
    }
    const uint64_t now = clock_();
    auto alarms = service_.Alarms(node, kAlarmsShown);
    for (StoredAlarm& alarm : alarms)
      if (alarm.text.empty() && alarm.warning != 0)
        alarm.text = service_.WarningText(alarm.warningNode, alarm.warning);
    res.set_content(DryerPage(service_.group(), *dryer,
                              service_.Chart(node, settings_.chartMetric, now > kDayMs ? now - kDayMs : 0, now),
                              settings_.chartMetric, alarms, now, s->formToken),
                    "text/html; charset=utf-8");
  });
  server_->Post(R"(/alarm/(\d+)/acknowledge)", [=, this](const httplib::Request& req, httplib::Response& res) {
    const auto s = session(req);
    if (!s) return toLogin(res);
    if (req.get_param_value("csrf") != s->formToken) {
      res.status = 403;
      res.set_content("refused", "text/plain");
      return;
    }
    const std::string digits = req.matches[1];
    int64_t id = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    service_.Acknowledge(id, s->user, clock_());
    res.set_redirect("/", 303);
  });
}

}  // namespace kelvor::fleet
