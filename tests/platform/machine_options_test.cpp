/*
 * Checks how command-line words become a pc::CommandLine, and how a pc::HostOptions becomes a host
 * or a refusal. The first two tests go through parse(), which puts a program name before the words
 * and returns the parser's result: options sorted into host and demo settings, other words kept
 * for DOS, or an error text. The last test skips the parser and fills in the options by hand,
 * since paths are checked against the disk only when the host is made.
 */
#include <gtest/gtest.h>

#include "platform/host_factory.h"
#include "platform/options.h"

namespace {

// Takes the words by value so that it can put the program name in front, as argv has it; that name
// therefore also heads dosArguments. No null pointer follows the last word, so the count alone
// marks the end.
pc::CommandLine parse(std::vector<const char*> words) {
  words.insert(words.begin(), "lq3");
  return pc::parseCommandLine(static_cast<int>(words.size()), words.data());
}

TEST(Options, ModernOptionsComeOutWhereverTheyStand) {
  // A value may follow as its own word or after an equals sign. The bare -- ends the options, so
  // --e after it reaches the DOS arguments instead of failing as unknown.
  pc::CommandLine line = parse({"c:\\save", "--headless", "--data", "data dir", "debug", "--max-ticks=500", "--script",
                                "run.txt", "--audio-out", "a.wav", "--trace", "t.txt", "--no-music", "--", "--e"});
  ASSERT_EQ(line.error, "");
  EXPECT_EQ(line.dosArguments, (std::vector<std::string>{"lq3", "c:\\save", "debug", "--e"}));
  EXPECT_TRUE(line.host.headless);
  EXPECT_EQ(line.host.dataDir, "data dir");
  EXPECT_EQ(line.host.maxTicks, 500);
  EXPECT_EQ(line.host.scriptFile, "run.txt");
  EXPECT_EQ(line.host.audioOut, "a.wav");
  EXPECT_EQ(line.host.traceFile, "t.txt");
  EXPECT_TRUE(line.host.noMusic);
  EXPECT_FALSE(line.help);

  line = parse({"--scale", "3", "--fullscreen", "--no-aspect", "E"});
  ASSERT_EQ(line.error, "");
  EXPECT_EQ(line.host.scale, 3);
  EXPECT_TRUE(line.host.fullscreen && line.host.noAspect);
  EXPECT_FALSE(line.host.headless);
  EXPECT_TRUE(parse({"--help"}).help);
  line = parse({"--pause-unfocused", "--version"});
  ASSERT_EQ(line.error, "");
  EXPECT_TRUE(line.host.pauseUnfocused && line.version);
  EXPECT_FALSE(parse({}).host.pauseUnfocused) << "the game never paused by itself";

  line = parse({"--record-demo", "my.d4", "--demo-level=4"});
  ASSERT_EQ(line.error, "");
  EXPECT_EQ(line.demo.record, "my.d4");
  EXPECT_EQ(line.demo.level, 4);
  EXPECT_TRUE(line.demo.play.empty() && line.demo.time.empty());
}

TEST(Options, BadOptionsGiveAClearError) {
  struct Case {
    std::vector<const char*> words;
    const char* error;
  };
  // The whole message must match. A word after an option that needs a value is taken as that value
  // even with a dash in front, hence '-1' in the message. When two demo options clash, the later
  // one is named.
  for (const Case& c : std::vector<Case>{
           {{"--window"}, "unknown option --window"},
           {{"--data"}, "--data needs a directory"},
           {{"--headless", "--max-ticks", "soon"}, "--max-ticks needs a whole number of ticks, not 'soon'"},
           {{"--headless", "--max-ticks", "-1"}, "--max-ticks needs a whole number of ticks, not '-1'"},
           {{"--scale", "0"}, "--scale needs a whole number from 1 to 16, not '0'"},
           {{"--fullscreen=yes"}, "--fullscreen takes no value"},
           {{"--pause-unfocused=1"}, "--pause-unfocused takes no value"},
           {{"--script", "run.txt"}, "--script works only with --headless"},
           {{"--audio-out", "a.wav"}, "--audio-out works only with --headless"},
           {{"--trace", "t.txt"}, "--trace works only with --headless"},
           {{"--headless", "--trace"}, "--trace needs a file name"},
           {{"--play-demo"}, "--play-demo needs a demo file"},
           {{"--play-demo", "a", "--time-demo", "b"},
            "--time-demo: only one of --play-demo, --time-demo and "
            "--record-demo at a time"},
           {{"--record-demo", "a", "--demo-level", "20"}, "--demo-level needs a level from 0 to 19, not '20'"},
           {{"--demo-level", "3"}, "--demo-level works only with --play-demo, --time-demo or --record-demo"},
       }) {
    EXPECT_EQ(parse(c.words).error, c.error);
  }
}

TEST(Options, HostIsRefusedForAMissingDataDirectoryOrScript) {
  // The same options and error string serve all three refusals. Each bad path is cleared before
  // the next is set, so only one can be the cause, and makeHost must replace the old message, not
  // add to it.
  pc::HostOptions options;
  options.headless = true;
  options.dataDir = "/no/such/directory";
  std::string error;
  EXPECT_EQ(pc::makeHost(options, error), nullptr);
  EXPECT_EQ(error, "--data: /no/such/directory is not a directory");
  options.dataDir.clear();
  options.scriptFile = "/no/such/script.txt";
  EXPECT_EQ(pc::makeHost(options, error), nullptr);
  EXPECT_EQ(error, "cannot read the script /no/such/script.txt: No such file or directory");
  options.scriptFile.clear();
  // The folder itself is missing, so the trace file cannot be created there.
  options.traceFile = "/no/such/folder/trace.txt";
  EXPECT_EQ(pc::makeHost(options, error), nullptr);
  EXPECT_EQ(error, "cannot write the trace /no/such/folder/trace.txt: No such file or directory");
}

}  // namespace
