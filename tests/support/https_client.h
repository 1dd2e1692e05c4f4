#pragma once
// A browser stand-in for the tests' plain HTTP checks: HTTPS with the test's certificate
// authority (libcurl), keeping the cookies a site sets.

#include <curl/curl.h>

#include <string>

namespace kelvor::testing {

struct HttpAnswer {
  long status = 0;
  std::string body;
};

class HttpsClient {
 public:
  explicit HttpsClient(std::string caFile) : caFile_(std::move(caFile)), curl_(curl_easy_init()) {
    curl_easy_setopt(curl_, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(curl_, CURLOPT_CAINFO, caFile_.c_str());
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &HttpsClient::Append);
  }
  ~HttpsClient() { curl_easy_cleanup(curl_); }
  HttpsClient(const HttpsClient&) = delete;
  HttpsClient& operator=(const HttpsClient&) = delete;

  HttpAnswer Get(const std::string& url) { return Perform(url, nullptr); }
  HttpAnswer Post(const std::string& url, const std::string& form) { return Perform(url, &form); }
  std::string Escape(const std::string& text) {
    char* escaped = curl_easy_escape(curl_, text.c_str(), static_cast<int>(text.size()));
    std::string out = escaped;
    curl_free(escaped);
    return out;
  }

 private:
  static size_t Append(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
  }
  HttpAnswer Perform(const std::string& url, const std::string* form) {
    HttpAnswer answer;
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &answer.body);
    if (form) {
      curl_easy_setopt(curl_, CURLOPT_POST, 1L);
      curl_easy_setopt(curl_, CURLOPT_COPYPOSTFIELDS, form->c_str());
    } else {
      curl_easy_setopt(curl_, CURLOPT_HTTPGET, 1L);
    }
    if (curl_easy_perform(curl_) == CURLE_OK)
      curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
  }

  std::string caFile_;
  CURL* curl_;
};

}  // namespace kelvor::testing
