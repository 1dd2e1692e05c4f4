/*
 * Queues notices and delivers them one at a time on a worker thread that lives as long as the
 * object. Send appends under the mutex and wakes Run, which takes the oldest notice, releases the
 * lock and hands it to Mail and Post, each only when its URL is set. A failure is logged and the
 * notice is not queued again. The queue, busy_ and stopping_ are shared between threads and need
 * the mutex; settings_ stays unchanged after construction.
 */
#include "remote/fleet/notice_sender.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "remote/common/text_escape.h"

namespace kelvor::fleet {

using remote::HeaderSafe;
namespace {

// Limits one whole transfer, so a notice using both channels can hold the worker for about 40
// seconds.
constexpr long kTimeoutSeconds = 20;

// Holds a reference, so the message must outlive the transfer and stay unchanged meanwhile.
struct Reader {
  const std::string& text;
  size_t at = 0;
};

// libcurl calls this until it returns 0, which ends the message: 20 bytes with room for 16 go out
// as 16, 4, then 0.
size_t ReadMessage(char* buffer, size_t size, size_t count, void* user) {
  auto* reader = static_cast<Reader*>(user);
  const size_t n = std::min(size * count, reader->text.size() - reader->at);
  std::memcpy(buffer, reader->text.data() + reader->at, n);
  reader->at += n;
  return n;
}

// Claims every byte as taken: a smaller count would make libcurl abort the transfer.
size_t Discard(char*, size_t size, size_t count, void*) {
  return size * count;
}

std::string MailDate() {
  char buffer[64];
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S +0000", &utc);
  return buffer;
}

void CommonOptions(CURL* curl, const NoticeSettings& settings) {
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
  // Transfers run off the main thread, so timeouts must not use signals.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  if (!settings.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps,http,https");
}

}  // namespace

NoticeSender::NoticeSender(NoticeSettings settings) : settings_(std::move(settings)) {
  // Global set-up comes before the thread exists, so no transfer here can race with it.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  thread_ = std::thread([this] { Run(); });
}

// Waits for the notice in progress; those still queued are dropped, because Run checks stopping_
// first.
NoticeSender::~NoticeSender() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void NoticeSender::Send(Notice notice) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(notice));
  }
  wake_.notify_all();
}

size_t NoticeSender::Queued() {
  std::lock_guard lock(mutex_);
  return queue_.size() + busy_;
}

void NoticeSender::Run() {
  while (true) {
    Notice notice;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      notice = std::move(queue_.front());
      queue_.pop_front();
      // Raised under the same lock as the pop, so Queued cannot miss a notice between queue and
      // delivery.
      ++busy_;
    }
    if (!settings_.smtpUrl.empty() && !Mail(notice))
      std::fprintf(stderr, "kelvor-fleet: the mail of alarm %lld was not accepted\n",
                   static_cast<long long>(notice.alarmId));
    if (!settings_.webhookUrl.empty() && !Post(notice))
      std::fprintf(stderr, "kelvor-fleet: the webhook refused alarm %lld\n",
                   static_cast<long long>(notice.alarmId));
    std::lock_guard lock(mutex_);
    --busy_;
  }
}

bool NoticeSender::Mail(const Notice& notice) {
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  std::string message =
      "Date: " + MailDate() + "\r\nFrom: " + HeaderSafe(settings_.mailFrom) + "\r\nTo: ";
  for (size_t i = 0; i < settings_.mailTo.size(); ++i)
    message += (i ? ", " : "") + HeaderSafe(settings_.mailTo[i]);
  message += "\r\nSubject: " + HeaderSafe(notice.subject) +
             "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n"
             "Content-Transfer-Encoding: 8bit\r\n\r\n";
  for (char c : notice.body) {
    if (c == '\n') message += '\r';
    message += c;
  }
  message += "\r\n";
  Reader reader{message};
  curl_slist* recipients = nullptr;
  for (const std::string& to : settings_.mailTo)
    recipients = curl_slist_append(recipients, to.c_str());
  CommonOptions(curl, settings_);
  curl_easy_setopt(curl, CURLOPT_URL, settings_.smtpUrl.c_str());
  // CURLUSESSL_ALL fails the transfer when TLS cannot be had, before the password is sent.
  curl_easy_setopt(curl, CURLOPT_USE_SSL, settings_.smtpTls ? CURLUSESSL_ALL : CURLUSESSL_NONE);
  if (!settings_.smtpUser.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings_.smtpUser.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings_.smtpPassword.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, settings_.mailFrom.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadMessage);
  curl_easy_setopt(curl, CURLOPT_READDATA, &reader);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  const CURLcode rc = curl_easy_perform(curl);
  curl_slist_free_all(recipients);
  curl_easy_cleanup(curl);
  return rc == CURLE_OK;
}

bool NoticeSender::Post(const Notice& notice) {
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  CommonOptions(curl, settings_);
  curl_easy_setopt(curl, CURLOPT_URL, settings_.webhookUrl.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // libcurl keeps this pointer without copying, so the notice must live until the transfer ends.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, notice.json.c_str());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(notice.json.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
  const CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  // An HTTP error still gives CURLE_OK, so the status decides: 204 passes, while 500 and an
  // unfollowed 302 fail.
  return rc == CURLE_OK && status >= 200 && status < 300;
}

}  // namespace kelvor::fleet
