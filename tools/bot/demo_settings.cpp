/*
 * Keeps the demo settings as a text table, one line a demo, with a fixed word before each value
 * after the name. The reader passes over empty lines and '#' lines, so the header that the writer
 * puts first reads back as nothing.
 */
#include "demo_settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bot {
namespace {

constexpr const char* kHeader =
    "# The demo recordings of this episode: for each, the level, the bot's settings that made it\n"
    "# (lqbot remake writes the recordings and these ends again) and the end its replay comes to,\n"
    "# which the data build checks.\n";

[[noreturn]] void refuse(const std::string& path, int line, const std::string& why) {
  std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, why.c_str());
  std::exit(2);
}

}  // namespace

std::vector<DemoSetting> readDemoSettings(const std::string& path) {
  std::ifstream in(path);
  if (!in) refuse(path, 0, "cannot be read");
  std::vector<DemoSetting> settings;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    DemoSetting setting;
    std::string level, seed, budget, end;
    // Once one of these reads fails the later ones do nothing, so a single test of the stream
    // covers them all.
    words >> setting.name >> level >> setting.level >> seed >> setting.seed >> budget >> setting.budget >> end;
    if (!words || level != "level" || seed != "seed" || budget != "budget" || end != "end" || setting.level < 0 ||
        setting.level > 19 || setting.budget < 1 || setting.name.find('/') != std::string::npos)
      refuse(path, number, "not NAME level N seed N budget N end TEXT");
    // The end text has spaces in it, so it takes the rest of the line.
    std::getline(words >> std::ws, setting.end);
    settings.push_back(setting);
  }
  return settings;
}

void writeDemoSettings(const std::string& path, const std::vector<DemoSetting>& settings) {
  // The old file is replaced whole: comment lines added by hand are lost.
  std::ofstream out(path, std::ios::trunc);
  out << kHeader;
  for (const DemoSetting& s : settings)
    out << s.name << " level " << s.level << " seed " << s.seed << " budget " << s.budget << " end " << s.end << "\n";
}

}  // namespace bot
