/*
 * Picks name and value pairs out of JSON text with a regular expression, not a parser, and answers
 * lookups from the resulting map.
 */
#include "dump.h"

#include <regex>

#include "built_game.h"

namespace lqtest {

Dump::Dump(const std::filesystem::path& file) {
  const std::string json = readAll(file);
  // The value keeps its quotes, by which number() and text() tell the two kinds apart: "ann" is
  // stored as five characters.
  const std::regex entry("\"([^\"]+)\"\\s*:\\s*(\"[^\"]*\"|-?\\d+)");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), entry); it != std::sregex_iterator(); ++it)
    values_[(*it)[1]] = (*it)[2];
}

long Dump::number(const std::string& name) const {
  auto found = values_.find(name);
  if (found == values_.end() || found->second.empty() || found->second[0] == '"') return -1000;
  return std::stol(found->second);
}

std::string Dump::text(const std::string& name) const {
  auto found = values_.find(name);
  if (found == values_.end() || found->second.size() < 2 || found->second[0] != '"') return "";
  return found->second.substr(1, found->second.size() - 2);
}

}  // namespace lqtest
