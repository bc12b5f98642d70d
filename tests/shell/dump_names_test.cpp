// Every variable a program header declares has a name in the state dump, so
// a new one without its registration fails here instead of going unseen in
// the end-to-end traces. A record counts when each of its fields has a name
// ("Var.field", "Var.N.field" for a table's entries, or the field's own
// name); a whole value written as one text counts under its own name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/inspect.h"
#include "shell/entry.h"

namespace {

// Pictures, memory and library handles: buffers, not state worth a dump.
const std::set<std::string> kExempt = {
    "pictureLibrary", "mainLibrary",  "residentMemory", "residentBuffers", "largeSprites",
    "tallSprites",    "smallSprites", "tileSprites",    "heroSprites",
};

struct Declared {
  std::string name;
  std::string type;
  std::string header;
};

std::string withoutComments(const std::string& text) {
  return std::regex_replace(std::regex_replace(text, std::regex(R"(//[^\n]*)"), ""), std::regex(R"(/\*[\s\S]*?\*/)"),
                            "");
}

// Splits at the commas outside <>, [], () and {}.
std::vector<std::string> topLevelPieces(const std::string& text) {
  std::vector<std::string> pieces(1);
  int depth = 0;
  for (char c : text) {
    if (c == '<' || c == '[' || c == '(' || c == '{') ++depth;
    if (c == '>' || c == ']' || c == ')' || c == '}') --depth;
    if (c == ',' && depth == 0) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// "type name[4] = x" -> name
std::string declaredName(std::string piece) {
  piece = std::regex_replace(piece, std::regex(R"(\s*(=[\s\S]*|\{[\s\S]*\})$)"), "");
  piece = std::regex_replace(piece, std::regex(R"((\s*\[[^\]]*\])+\s*$)"), "");
  std::smatch name;
  return std::regex_search(piece, name, std::regex(R"((\w+)\s*$)")) ? name[1].str() : "";
}

std::vector<Declared> externsOf(const std::filesystem::path& header, const std::string& text) {
  std::vector<Declared> found;
  const std::regex statement(R"(\bextern\s+(?!"C")([^;]+);)");
  for (std::sregex_iterator it(text.begin(), text.end(), statement), end; it != end; ++it) {
    const std::string body = (*it)[1].str();
    if (std::regex_search(body, std::regex(R"(^\s*(const|constexpr)\b)")) || body.find('(') != std::string::npos)
      continue;  // constants and functions
    const std::vector<std::string> pieces = topLevelPieces(body);
    const std::string first = declaredName(pieces[0]);
    std::string type = pieces[0].substr(0, pieces[0].rfind(first));
    type = std::regex_replace(type, std::regex(R"(^\s+|\s+$)"), "");
    for (const std::string& piece : pieces) found.push_back({declaredName(piece), type, header.filename().string()});
  }
  return found;
}

// Field names of every struct the headers define.
std::map<std::string, std::vector<std::string>> structFields(const std::string& text) {
  std::map<std::string, std::vector<std::string>> structs;
  const std::regex definition(R"(\bstruct\s+(\w+)\s*\{([^{}]*(\{[^{}]*\}[^{}]*)*)\};)");
  for (std::sregex_iterator it(text.begin(), text.end(), definition), end; it != end; ++it) {
    std::vector<std::string>& fields = structs[(*it)[1].str()];
    std::stringstream body((*it)[2].str());
    std::string member;
    while (std::getline(body, member, ';')) {
      if (member.find('(') != std::string::npos || std::regex_search(member, std::regex(R"(^\s*(static|using)\b)")))
        continue;
      if (std::regex_match(member, std::regex(R"(\s*)"))) continue;
      for (const std::string& piece : topLevelPieces(member)) fields.push_back(declaredName(piece));
    }
  }
  return structs;
}

// The record type a declaration holds: T, or the T of std::array<T, N>.
std::string recordType(const std::string& type) {
  std::smatch table;
  if (std::regex_match(type, table, std::regex(R"(std::array<\s*(\w+)\s*,[^>]*>)"))) return table[1].str();
  return type;
}

TEST(DumpNames, EveryVariableAProgramHeaderDeclaresIsInTheDump) {
  std::string allHeaders;
  std::vector<Declared> declared;
  for (const auto& folder : std::filesystem::directory_iterator(LQ_SOURCE_DIR)) {
    const std::string name = folder.path().filename().string();
    if (!folder.is_directory() || name == "platform" || name == "kits") continue;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
      if (file.path().extension() != ".h") continue;
      std::ifstream in(file.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string plain = withoutComments(text.str());
      allHeaders += plain + "\n";
      for (Declared& d : externsOf(file.path(), plain)) declared.push_back({d.name, d.type, name + "/" + d.header});
    }
  }
  ASSERT_GT(declared.size(), 50u) << "the headers were not found under " << LQ_SOURCE_DIR;
  const auto structs = structFields(allHeaders);

  resetEverything();
  std::set<std::string> keys;
  for (const auto& [key, value] : pc::inspectValues()) keys.insert(key);
  auto hasKey = [&keys](const std::string& name) { return keys.count(name) > 0; };
  auto hasPrefix = [&keys](const std::string& prefix) {
    auto at = keys.lower_bound(prefix);
    return at != keys.end() && at->compare(0, prefix.size(), prefix) == 0;
  };
  auto fieldDumped = [&](const std::string& variable, const std::string& field) {
    if (hasKey(variable + "." + field) || hasKey(field)) return true;
    const std::regex entry(std::regex_replace(variable, std::regex(R"(\W)"), "") + R"(\.\d+\.)" + field);
    for (auto at = keys.lower_bound(variable + "."); at != keys.end() && at->rfind(variable + ".", 0) == 0; ++at)
      if (std::regex_match(*at, entry)) return true;
    return false;
  };

  for (const Declared& d : declared) {
    if (kExempt.count(d.name)) continue;
    SCOPED_TRACE(d.header + ": " + d.type + " " + d.name);
    if (hasKey(d.name)) continue;  // the whole value under its own name
    const auto record = structs.find(recordType(d.type));
    if (record == structs.end()) {
      EXPECT_TRUE(hasPrefix(d.name + ".")) << "no name in the state dump";
      continue;
    }
    for (const std::string& field : record->second) EXPECT_TRUE(fieldDumped(d.name, field)) << "field " << field;
  }
}

}  // namespace
