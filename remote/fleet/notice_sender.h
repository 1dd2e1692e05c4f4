#pragma once
// Sends notices by e-mail (an SMTP server, libcurl) and/or a webhook (a JSON POST), on a thread
// of its own so that a slow mail server never holds up the fleet's ingest. A notice that cannot
// be delivered is reported on stderr and tried again at the next repeat.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelvor::fleet {

struct NoticeSettings {
  std::string smtpUrl;  // smtp://host:port (STARTTLS required unless smtpTls is off) or smtps://
  bool smtpTls = true;
  std::string smtpUser;
  std::string smtpPassword;
  std::string mailFrom;
  std::vector<std::string> mailTo;
  std::string webhookUrl;
  std::string caFile;  // authority for the mail server and the webhook, else the system's
};

struct Notice {
  int64_t alarmId = 0;
  std::string subject;
  std::string body;  // plain text
  std::string json;  // the webhook's body
};

class NoticeSender {
 public:
  explicit NoticeSender(NoticeSettings settings);
  ~NoticeSender();
  NoticeSender(const NoticeSender&) = delete;
  NoticeSender& operator=(const NoticeSender&) = delete;

  void Send(Notice notice);
  // Notices handed over and not yet through both channels.
  size_t Queued();

 private:
  void Run();
  bool Mail(const Notice& notice);
  bool Post(const Notice& notice);

  NoticeSettings settings_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Notice> queue_;
  size_t busy_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace kelvor::fleet
