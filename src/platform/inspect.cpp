#include "platform/inspect.h"

#include <map>
#include <variant>

namespace pc {
namespace {

using Reader = std::variant<std::function<long long()>, std::function<std::string()>>;

std::map<std::string, Reader>& registry() {
  static std::map<std::string, Reader> values;
  return values;
}

void appendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          // DOS text is bytes, not UTF-8: keep every byte visible and valid.
          static const char* hex = "0123456789abcdef";
          out += "\\u00";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

}  // namespace

void inspectNumber(const std::string& name, std::function<long long()> read) { registry()[name] = std::move(read); }

void inspectNumber(const std::string& name, const int16_t* variable) {
  inspectNumber(name, [variable] { return *variable; });
}

void inspectText(const std::string& name, std::function<std::string()> read) { registry()[name] = std::move(read); }

std::vector<std::pair<std::string, std::string>> inspectValues() {
  std::vector<std::pair<std::string, std::string>> values;
  values.reserve(registry().size());
  for (const auto& [name, reader] : registry()) {
    std::string value;
    if (const auto* number = std::get_if<std::function<long long()>>(&reader)) {
      value = std::to_string((*number)());
    } else {
      appendJsonString(value, std::get<std::function<std::string()>>(reader)());
    }
    values.emplace_back(name, std::move(value));
  }
  return values;
}

std::string inspectJson() {
  std::string out = "{";
  bool first = true;
  for (const auto& [name, value] : inspectValues()) {
    if (!first) out += ",";
    first = false;
    out += "\n  ";
    appendJsonString(out, name);
    out += ": " + value;
  }
  out += "\n}\n";
  return out;
}

void clearInspect() { registry().clear(); }

}  // namespace pc
