/*
 * Keeps a registry of named readers and turns their current values into text. Registering stores a
 * function, not a value, so a dump calls the readers afresh. inspectValues does the reading and
 * formatting, and inspectJson wraps its result in an object. The map sorts by name, which gives
 * dumps a fixed order.
 */
#include "platform/inspect.h"

#include <map>
#include <stdexcept>
#include <variant>

namespace pc {
namespace {

using Reader = std::variant<std::function<long long()>, std::function<std::string()>>;

struct Entry {
  Reader reader;
  std::string place;  // "file:line" of the registration
};

std::map<std::string, Entry>& registry() {
  // Built on first use, so a registration made during static initialisation finds it ready.
  static std::map<std::string, Entry> values;
  return values;
}

void enter(const std::string& name, Reader reader, const char* file, int line) {
  std::string place = std::string(file) + ":" + std::to_string(line);
  auto found = registry().find(name);
  // The same place may register again and replaces the old reader; another file or line throws
  // before anything is changed.
  if (found != registry().end() && found->second.place != place) {
    throw std::logic_error("two values of the state dump are named \"" + name + "\": " + found->second.place + " and " +
                           place);
  }
  registry()[name] = Entry{std::move(reader), std::move(place)};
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

void inspectNumber(const std::string& name, std::function<long long()> read, const char* file, int line) {
  enter(name, std::move(read), file, line);
}

void inspectNumber(const std::string& name, const int16_t* variable, const char* file, int line) {
  // The pointer is captured, so the variable must live as long as its entry can be read.
  enter(name, std::function<long long()>([variable] { return *variable; }), file, line);
}

void inspectText(const std::string& name, std::function<std::string()> read, const char* file, int line) {
  enter(name, std::move(read), file, line);
}

std::vector<std::pair<std::string, std::string>> inspectValues() {
  std::vector<std::pair<std::string, std::string>> values;
  values.reserve(registry().size());
  for (const auto& [name, entry] : registry()) {
    const Reader& reader = entry.reader;
    std::string value;
    if (const auto* number = std::get_if<std::function<long long()>>(&reader)) {
      value = std::to_string((*number)());
    } else {
      // Text is quoted and escaped here, so inspectJson can append any value as it stands.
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
