/*
 * Creates an empty folder under the system's temporary directory and deletes it with the object.
 * The process id in the name keeps test programs running side by side apart.
 */
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace lqtest {
namespace {

// A slash, as in parameterised test names, would otherwise make nested folders.
std::string safe(std::string name) {
  for (char& c : name)
    if (c == '/' || c == ' ') c = '_';
  return name;
}

}  // namespace

TempFolder::TempFolder(const std::string& tag) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "lq_" + std::to_string(::getpid());
  if (test) name.append("_").append(safe(test->test_suite_name())).append("_").append(safe(test->name()));
  if (!tag.empty()) name.append("_").append(safe(tag));
  path_ = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure instead of throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace lqtest
