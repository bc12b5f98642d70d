/*
 * Makes a fresh directory under /tmp for each test and removes it afterwards, with helpers that
 * reach its files by host calls rather than DOS ones.
 */
#pragma once
// A scratch directory that is the DOS current directory for one test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos.h"
#include "shell/entry.h"

class DosDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array, because mkdtemp() writes the real name over the X's.
    char pattern[] = "/tmp/lq-dos-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    pc::setDosCurrentDirectory(root_);
  }
  void TearDown() override {
    resetEverything();
    pc::setDosCurrentDirectory(".");
    std::filesystem::remove_all(root_);
  }

  std::string path(const std::string& name) const { return root_ + "/" + name; }
  void writeFile(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are there for the next
    // call.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string root_;
};
