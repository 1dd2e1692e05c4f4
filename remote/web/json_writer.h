#pragma once
// Writing JSON text for the page: objects and arrays built by appending, strings escaped.

#include <string>
#include <string_view>

#include "remote/common/text_escape.h"

namespace kelvor::web {

using remote::JsonString;
// A number as JSON: whole values without a fraction, others with up to 3 decimals.
std::string JsonNumber(double value);

class JsonObject {
 public:
  JsonObject& Raw(std::string_view key, std::string_view json);
  JsonObject& Text(std::string_view key, std::string_view text) {
    return Raw(key, JsonString(text));
  }
  JsonObject& Number(std::string_view key, double v) { return Raw(key, JsonNumber(v)); }
  JsonObject& Bool(std::string_view key, bool v) { return Raw(key, v ? "true" : "false"); }
  std::string str() const { return "{" + body_ + "}"; }

 private:
  std::string body_;
};

class JsonArray {
 public:
  JsonArray& Raw(std::string_view json);
  std::string str() const { return "[" + body_ + "]"; }

 private:
  std::string body_;
};

}  // namespace kelvor::web
