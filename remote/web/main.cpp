// kelvor-web: a read-only page of the dryer for a phone, beside the panel. It reads the panel's
// status stream, shutdown history and data logs, and never talks to the dryer.

#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>

#include "common/status_stream/stream_reader.h"
#include "panel/model/history/shutdown_history.h"
#include "panel/model/language/language_texts.h"
#include "platform/ce_path.h"
#include "platform/clock.h"
#include "platform/widgets/fonts.h"
#include "remote/common/passwd_command.h"
#include "remote/common/server_settings.h"
#include "remote/common/users_file.h"
#include "remote/web/panel_files.h"
#include "remote/web/screen_picture.h"
#include "remote/web/status_json.h"
#include "remote/web/web_server.h"

namespace {

using namespace kelvor;

constexpr const char* kDefaultSettings = "/etc/kelvor-web/kelvor-web.conf";
constexpr const char* kUsage = R"(Usage: kelvor-web [--settings FILE]
       kelvor-web passwd USER [--settings FILE]

Serves a read-only page of the dryer (status, alarms, the panel's picture, the shutdown
history, the data logs) for a browser, beside KelvorDryer on the same storage root
(KELVOR_ROOT). It reads the panel's status stream and files and changes nothing.

  --settings FILE   the server's settings (default /etc/kelvor-web/kelvor-web.conf):
                    address, port, tls (on/off; off only on a loopback address),
                    certificate, key, users, sessions, session_hours, login_free_failures,
                    login_delay_ms, lockout_failures, lockout_minutes
  passwd USER       sets USER's password in the users file (read without echo from a
                    terminal, or one line from standard input)

Exit status: 0 stopped by SIGTERM/SIGINT or password set, 1 cannot start, 2 bad usage.
)";

std::atomic<bool> stopRequested{false};

void OnStopSignal(int) {
  stopRequested.store(true);
}

// Runs `work` on the Qt main thread, where the panel's windows are drawn, and waits for it.
template <typename Work>
auto OnMainThread(Work work) {
  decltype(work()) result{};
  QMetaObject::invokeMethod(
      qApp, [&] { result = work(); }, Qt::BlockingQueuedConnection);
  return result;
}

// The main screen's picture, drawn again at most every two seconds.
class PictureCache {
 public:
  explicit PictureCache(std::filesystem::path root) : root_(std::move(root)) {}
  std::string Get(const web::LiveStatus::View& view) {
    if (!view.snapshot) return {};
    std::lock_guard l(lock_);
    const auto now = std::chrono::steady_clock::now();
    if (png_.empty() || (version_ != view.version && now - drawn_ > std::chrono::seconds(2))) {
      const QByteArray png =
          OnMainThread([&] { return web::MainScreenPng(root_, *view.snapshot); });
      png_.assign(png.constData(), static_cast<size_t>(png.size()));
      version_ = view.version;
      drawn_ = now;
    }
    return png_;
  }

 private:
  std::filesystem::path root_;
  std::mutex lock_;
  std::string png_;
  uint64_t version_ = 0;
  std::chrono::steady_clock::time_point drawn_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string settingsFile = kDefaultSettings;
  std::string passwdUser;
  bool passwd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--settings" && i + 1 < argc) {
      settingsFile = argv[++i];
    } else if (arg == "passwd" && !passwd && i + 1 < argc) {
      passwd = true;
      passwdUser = argv[++i];
    } else {
      std::fprintf(stderr, "kelvor-web: unknown argument %s\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }

  std::string error;
  const auto settings = remote::LoadServerSettings(settingsFile, &error);
  if (!settings) {
    std::fprintf(stderr, "kelvor-web: %s\n", error.c_str());
    return 1;
  }
  if (passwd)
    return remote::RunPasswdCommand(settings->usersFile, passwdUser, 0, std::cout, std::cerr);

  // No user, no service: there is no built-in login to fall back on.
  const auto users = remote::LoadUsersFile(settings->usersFile, &error);
  if (!users || users->hashes.empty()) {
    std::fprintf(stderr,
                 "kelvor-web: not started: %s; add a user with: kelvor-web passwd USER%s%s\n",
                 users ? ("no user in " + settings->usersFile).c_str() : error.c_str(),
                 settingsFile == kDefaultSettings ? "" : " --settings ",
                 settingsFile == kDefaultSettings ? "" : settingsFile.c_str());
    return 1;
  }
  if (settings->tls && !remote::CheckTlsFiles(*settings, &error)) {
    std::fprintf(stderr, "kelvor-web: not started: %s\n", error.c_str());
    return 1;
  }
  const auto root = platform::StorageRootFromEnvironment(&error);
  if (!root) {
    std::fprintf(stderr, "kelvor-web: %s\n", error.c_str());
    return 1;
  }

  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // Each picture opens and closes the panel's windows; that is no reason to stop.
  app.setQuitOnLastWindowClosed(false);
  platform::LoadPanelFonts();

  const platform::CeFileSystem fs(*root);
  platform::SystemClock clock;
  history::ShutdownHistory history(fs, clock);
  language::LanguageTexts texts(fs);
  std::mutex textsLock;  // the texts are not for two threads at once
  int textsLanguage = -1;
  const auto withTexts = [&](int languageIndex, const auto& work) {
    std::lock_guard l(textsLock);
    if (languageIndex != textsLanguage) {
      texts.UseLanguage(languageIndex);
      textsLanguage = languageIndex;
    }
    return work(texts);
  };

  web::LiveStatus live;
  status_stream::StreamReader reader(
      status_stream::SocketPathInRoot(root->string()),
      [&](const status_stream::Message& m) { live.OnMessage(m); },
      [&](bool connected, const std::string& why) {
        if (!connected) std::fprintf(stderr, "kelvor-web: status stream: %s\n", why.c_str());
        live.OnConnection(connected);
      });
  PictureCache picture(*root);
  const auto languageOf = [&](const web::LiveStatus::View& v) {
    return v.snapshot ? v.snapshot->languageIndex : 0;
  };

  web::WebSources sources;
  sources.live = &live;
  sources.statusJson = [&](const web::LiveStatus::View& v) {
    return withTexts(languageOf(v), [&](language::LanguageTexts& t) {
      return web::StatusJson(v, [&](unsigned n) { return t.Text(n); });
    });
  };
  sources.screenPng = [&] { return picture.Get(live.Current()); };
  sources.historyJson = [&](std::string_view sort) { return web::HistoryJson(history, sort); };
  sources.historyExport = [&] { return web::HistoryExport(history, languageOf(live.Current())); };
  sources.logCsv = [&](std::string_view kind) { return web::LogCsv(*root, kind); };
  sources.graphPng = [&](int hours) {
    constexpr unsigned kTextHours = 460;
    const QString hoursText = withTexts(languageOf(live.Current()), [](language::LanguageTexts& t) {
      return QString::fromStdU16String(t.Text(kTextHours));
    });
    const QByteArray png = OnMainThread([&] { return web::GraphPng(*root, hours, hoursText); });
    return std::string(png.constData(), static_cast<size_t>(png.size()));
  };

  web::WebServer server(*settings, sources);
  if (!server.Bind(&error)) {
    std::fprintf(stderr, "kelvor-web: not started: %s\n", error.c_str());
    return 1;
  }
  std::printf("kelvor-web: serving %s://%s:%d/ for the panel in %s\n",
              settings->tls ? "https" : "http", settings->address.c_str(), server.port(),
              root->c_str());
  std::fflush(stdout);
  reader.Start();
  std::thread serving([&] { server.Serve(); });

  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGPIPE, SIG_IGN);
  QTimer stopCheck;
  QObject::connect(&stopCheck, &QTimer::timeout, [&] {
    if (!stopRequested.load()) return;
    stopCheck.stop();
    server.Stop();
    // The request threads may wait for a picture on this thread: keep drawing until they end.
    while (serving.joinable()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      if (!server.running()) serving.join();
    }
    app.quit();
  });
  stopCheck.start(100);
  app.exec();
  if (serving.joinable()) {
    server.Stop();
    serving.join();
  }
  reader.Stop();
  return 0;
}
