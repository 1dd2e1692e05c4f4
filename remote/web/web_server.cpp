/*
 * Serves the panel's page and data over HTTP or HTTPS, reading everything through the functions
 * and the live status handed in as sources. The constructor sets up the server and its routes;
 * Bind must then succeed before Serve, which blocks its thread until Stop is called from another.
 * A request first passes the pre-routing handler, which checks its declared length and its
 * session, then its route, and the post-routing handler adds the common headers. Request threads
 * share the session store, the login throttle under its lock, and the atomic stream count and stop
 * flag.
 */
#include "remote/web/web_server.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>

#include "remote/common/text_escape.h"
#include "remote/common/users_file.h"
#include "remote/web/page_assets.h"
#include "remote/web/page_texts.h"

namespace kelvor::web {
namespace {

// The throttle measures waiting times, so it gets a clock that does not jump when the system time
// is set.
uint64_t SteadyMillis() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

// Sessions get wall time because they are given a file: a wall time keeps its meaning after a
// restart, which the steady clock does not promise.
int64_t WallSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The marker in the page is replaced by the message, or by nothing when the message is empty. The
// message is escaped here, so callers pass plain text and must not escape it themselves.
std::string LoginPage(std::string_view languageCode, std::string_view message) {
  std::string page = LocalizedPage(PageAsset("login.html"), languageCode);
  const std::string mark = "<!--message-->";
  const size_t at = page.find(mark);
  if (at != std::string::npos) {
    page.replace(at, mark.size(),
                 message.empty() ? ""
                                 : "<p class=\"error\" id=\"message\">" +
                                       remote::HtmlEscaped(message) + "</p>");
  }
  return page;
}

void Refuse(httplib::Response& res, int status, const char* text) {
  res.status = status;
  res.set_content(text, "text/plain; charset=utf-8");
}

}  // namespace

WebServer::WebServer(const remote::ServerSettings& settings, WebSources sources)
    : settings_(settings),
      sources_(std::move(sources)),
      sessions_(settings.sessionSeconds, &WallSeconds, settings.sessionsFile),
      throttle_(settings.throttle, &SteadyMillis) {
  // A certificate or key that does not load raises no error here; Bind asks is_valid() and reports
  // it.
  if (settings_.tls) {
    server_ = std::make_unique<httplib::SSLServer>(settings_.certificateFile.c_str(),
                                                   settings_.keyFile.c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  // Every live page holds a thread for its stream; a few more serve everything else.
  server_->new_task_queue = [] { return new httplib::ThreadPool(kStreamLimit + 8); };
  server_->set_payload_max_length(kBodyLimit);
  server_->set_read_timeout(10, 0);
  server_->set_write_timeout(5, 0);
  server_->set_keep_alive_max_count(100);
  Routes();
}

WebServer::~WebServer() {
  Stop();
}

// With port 0 the system picks a free port, and port() then tells which. A failure on either path
// leaves port_ at -1. On false the error text is filled in, and Serve must not be called.
bool WebServer::Bind(std::string* error) {
  if (settings_.tls && !server_->is_valid()) {
    *error = "the TLS certificate or key could not be loaded";
    return false;
  }
  port_ = settings_.port == 0
              ? server_->bind_to_any_port(settings_.address.c_str())
              : (server_->bind_to_port(settings_.address.c_str(), settings_.port) ? settings_.port
                                                                                  : -1);
  if (port_ <= 0) {
    *error = "cannot listen on " + settings_.address + ":" + std::to_string(settings_.port);
    return false;
  }
  return true;
}

void WebServer::Serve() {
  serving_.store(true);
  server_->listen_after_bind();
  serving_.store(false);
}

// The flag is set before the streams are woken, so a stream that wakes finds it and ends. In the
// other order it could miss the flag and wait again, holding its thread for up to 15 seconds more.
void WebServer::Stop() {
  stopping_.store(true);
  if (sources_.live) sources_.live->WakeAll();
  if (server_) server_->stop();
}

// Asked anew for each page, so a language changed at the panel shows at the next load.
std::string WebServer::PanelLanguage() const {
  if (!sources_.live) return "EN";
  const LiveStatus::View view = sources_.live->Current();
  return view.snapshot ? view.snapshot->languageCode : "EN";
}

// Gives the session's user, or nullopt when the cookies hold no token or the store does not accept
// it.
std::optional<std::string> WebServer::SessionUser(const std::string& cookies) {
  const std::string token = remote::SessionTokenFromCookies(cookies);
  if (token.empty()) return std::nullopt;
  return sessions_.Check(token);
}

void WebServer::Routes() {
  httplib::Server& s = *server_;
  const bool tls = settings_.tls;

  // Cache-Control is set only where a route has not chosen its own, so the default for pages, data
  // and pictures is that nothing is stored.
  s.set_post_routing_handler([tls](const httplib::Request&, httplib::Response& res) {
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("X-Frame-Options", "DENY");
    res.set_header("Referrer-Policy", "same-origin");
    res.set_header("Content-Security-Policy",
                   "default-src 'self'; img-src 'self' blob:; media-src 'self' data:; "
                   "frame-ancestors 'none'; form-action 'self'; base-uri 'none'");
    if (!res.has_header("Cache-Control")) res.set_header("Cache-Control", "no-store");
    if (tls) res.set_header("Strict-Transport-Security", "max-age=31536000");
  });

  // Everything but the login needs a live session; pages are sent to the login, data refused.
  s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    // A body too long to take, or a length that is no number, is refused before it is read.
    if (req.has_header("Content-Length")) {
      const std::string length = req.get_header_value("Content-Length");
      // At most nine digits keep the value within the range of std::stoul on any platform. "4096"
      // passes, "4097" is a number but gets 413 below, and "-1" or ten digits get 400.
      const bool number = !length.empty() && length.size() <= 9 &&
                          length.find_first_not_of("0123456789") == std::string::npos;
      if (!number) {
        Refuse(res, 400, "bad Content-Length\n");
        return httplib::Server::HandlerResponse::Handled;
      }
      if (std::stoul(length) > kBodyLimit) {
        Refuse(res, 413, "request body too long\n");
        return httplib::Server::HandlerResponse::Handled;
      }
    }
    const std::string& path = req.path;
    // These paths must stay open without a session: the login, for both GET and POST, and its
    // style sheet. Unhandled passes the request on to its route.
    if (path == "/login" || path == "/style.css")
      return httplib::Server::HandlerResponse::Unhandled;
    if (SessionUser(req.get_header_value("Cookie"))) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    // Only the page itself is redirected. A script that asks for data gets a plain 401, which it
    // can tell from an answer, where a redirect would hand it the login page.
    if (req.method == "GET" && path == "/") {
      res.status = 303;
      res.set_header("Location", "/login");
      return httplib::Server::HandlerResponse::Handled;
    }
    Refuse(res, 401, "log in first\n");
    return httplib::Server::HandlerResponse::Handled;
  });

  s.Get("/login", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(LoginPage(PanelLanguage(), ""), "text/html; charset=utf-8");
  });
  s.Get("/style.css", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(PageAsset("style.css")), "text/css; charset=utf-8");
  });

  s.Post("/login", [this](const httplib::Request& req, httplib::Response& res) {
    // The cookie is SameSite=Strict; a login posted from another site is refused as well.
    const std::string origin = req.get_header_value("Origin");
    const std::string host = req.get_header_value("Host");
    if (!origin.empty() && origin != (settings_.tls ? "https://" : "http://") + host) {
      Refuse(res, 403, "cross-site login refused\n");
      return;
    }
    const std::string address = req.remote_addr;
    remote::LoginThrottle::Decision decision;
    {
      // The lock covers only the throttle's own calls. Reading the users file and checking the
      // password run outside it, so one slow login does not hold up the others.
      std::lock_guard l(throttleLock_);
      decision = throttle_.Check(address);
    }
    // Rounds up to whole seconds, so the page never tells the user to come back too early: 1 ms
    // gives 1, 1000 ms gives 1 and 1001 ms gives 2.
    const long seconds = static_cast<long>((decision.retryAfterMillis + 999) / 1000);
    const std::string language = PanelLanguage();
    const PageTexts& texts = PageTextsFor(language);
    // This answer comes before the password is looked at, so even a correct one has to wait until
    // the throttle allows the address again.
    if (decision.verdict != remote::LoginThrottle::Verdict::kAllowed) {
      const bool locked = decision.verdict == remote::LoginThrottle::Verdict::kLockedOut;
      res.status = 429;
      res.set_header("Retry-After", std::to_string(seconds));
      res.set_content(
          LoginPage(language, PageText(texts, locked ? "locked_out" : "slowed_down", seconds)),
          "text/html; charset=utf-8");
      return;
    }
    const std::string user = req.get_param_value("user");
    const std::string password = req.get_param_value("password");
    // The users file is read anew, so that a password set meanwhile counts at once.
    std::string error;
    const auto users = remote::LoadUsersFile(settings_.usersFile, &error);
    // An unreadable users file, an unknown user and a wrong password all leave ok false and get
    // the same answer, so the page does not tell which names exist.
    bool ok = false;
    if (users) {
      const auto it = users->hashes.find(user);
      ok = it != users->hashes.end() && remote::CheckPassword(it->second, password);
    }
    if (!ok) {
      {
        std::lock_guard l(throttleLock_);
        throttle_.Failed(address);
      }
      std::fprintf(stderr, "kelvor-web: failed login from %s\n", address.c_str());
      res.status = 401;
      res.set_content(LoginPage(language, PageText(texts, "wrong_login")),
                      "text/html; charset=utf-8");
      return;
    }
    {
      std::lock_guard l(throttleLock_);
      throttle_.Succeeded(address);
    }
    // The cookie is given the store's lifetime, so browser and server count the same span from the
    // login.
    res.set_header("Set-Cookie",
                   remote::SessionCookie(sessions_.Create(user), sessions_.lifetimeSeconds()));
    // Status 303 makes the browser fetch the page with GET, so a reload does not post the password
    // again.
    res.status = 303;
    res.set_header("Location", "/");
  });

  s.Post("/logout", [this](const httplib::Request& req, httplib::Response& res) {
    // The session is ended on the server as well, since expiring the cookie alone would leave the
    // token valid.
    sessions_.End(remote::SessionTokenFromCookies(req.get_header_value("Cookie")));
    res.set_header("Set-Cookie", remote::ExpiredSessionCookie());
    res.status = 303;
    res.set_header("Location", "/login");
  });

  s.Get("/", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(LocalizedPage(PageAsset("index.html"), PanelLanguage()),
                    "text/html; charset=utf-8");
  });
  s.Get("/app.js", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(PageAsset("app.js")), "text/javascript; charset=utf-8");
  });
  s.Get("/alarm.wav", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(AlarmSound(), "audio/wav");
  });

  s.Get("/api/status", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(sources_.statusJson(sources_.live->Current()), "application/json");
  });

  s.Get("/events", [this](const httplib::Request& req, httplib::Response& res) {
    // The place is taken first and checked afterwards, so two requests cannot both take the last
    // one. The 64th stream reads 63 and goes on; the 65th reads 64, gives its place back and is
    // refused.
    if (streams_.fetch_add(1) >= kStreamLimit) {
      streams_.fetch_sub(1);
      Refuse(res, 503, "too many live pages\n");
      return;
    }
    const std::string cookies = req.get_header_value("Cookie");
    res.set_header("Cache-Control", "no-store");
    // The provider is called again and again after this handler has returned, so it owns its copy
    // of the cookies and the last version sent. The closing function gives back the place counted
    // above; without it the limit would fill up for good.
    res.set_chunked_content_provider(
        "text/event-stream",
        [this, cookies, seen = uint64_t{~0ull}](size_t, httplib::DataSink& sink) mutable {
          // A session that ends (logout, expiry) ends its stream too.
          if (stopping_.load() || !SessionUser(cookies)) return false;
          // The first call has nothing sent yet and takes the current view at once, so a new page
          // need not wait for a change. Later calls wait up to 15 seconds for a version other than
          // the last one.
          const LiveStatus::View view =
              seen == ~0ull ? sources_.live->Current()
                            : sources_.live->WaitForChange(seen, std::chrono::seconds(15));
          if (stopping_.load()) return false;
          std::string event;
          // An unchanged version means the wait ran out. A line starting with a colon is a comment
          // that the browser ignores, but writing it shows whether the client is still there.
          if (view.version == seen) {
            event = ": still here\n\n";
          } else {
            seen = view.version;
            // The blank line ends the event, so the JSON must be a single line: a raw line break
            // in it would cut the data short.
            event = "event: status\ndata: " + sources_.statusJson(view) + "\n\n";
          }
          return sink.write(event.data(), event.size());
        },
        [this](bool) { streams_.fetch_sub(1); });
  });

  s.Get("/screen.png", [this](const httplib::Request&, httplib::Response& res) {
    const std::string png = sources_.screenPng();
    if (png.empty()) return Refuse(res, 503, "no picture yet: the panel sends no status\n");
    res.set_content(png, "image/png");
  });

  s.Get("/api/history", [this](const httplib::Request& req, httplib::Response& res) {
    res.set_content(sources_.historyJson(req.get_param_value("sort")), "application/json");
  });
  s.Get("/DryerShutdownHistory.txt", [this](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Disposition", "attachment; filename=\"DryerShutdownHistory.txt\"");
    // No charset is named because the bytes are in the code page of the panel's language, not in
    // UTF-8.
    res.set_content(sources_.historyExport(), "text/plain");
  });

  // The pattern lets through just the three names, so kind can go into the source call and the
  // file name header as it is.
  s.Get(R"(/logs/(short|graph|long)\.csv)",
        [this](const httplib::Request& req, httplib::Response& res) {
          const std::string kind = req.matches[1];
          const std::string csv = sources_.logCsv(kind);
          if (csv.empty()) return Refuse(res, 404, "no such log on the panel\n");
          res.set_header("Content-Disposition", "attachment; filename=\"" + kind + "-log.csv\"");
          res.set_content(csv, "text/csv; charset=utf-8");
        });
  s.Get(R"(/graph-(8|24)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
    // The pattern matches only 8 or 24, so the conversion cannot fail.
    const std::string png = sources_.graphPng(std::stoi(req.matches[1]));
    if (png.empty()) return Refuse(res, 404, "no graph log on the panel\n");
    res.set_content(png, "image/png");
  });

  // Fills in only an empty body, such as that of an unknown path, where a 404 reads "404". The
  // texts set by Refuse and the login pages stay as they are.
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) res.set_content(std::to_string(res.status) + "\n", "text/plain");
  });
  // An exception from a route ends as a 500 with a fixed text, so its details do not reach the
  // client.
  s.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    Refuse(res, 500, "internal error\n");
  });
}

}  // namespace kelvor::web
