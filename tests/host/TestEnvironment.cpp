// Every host test, and every varnel it starts, keeps its settings in a
// folder of the test run's own, never in the user's configuration folder.
#include <cstdlib>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class PrivateConfigFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::string strFolder = ::testing::TempDir() + "varnel_config_" + std::to_string(getpid());
    setenv("XDG_CONFIG_HOME", strFolder.c_str(), 1);
  }
};

const ::testing::Environment *const g_pConfigFolder = ::testing::AddGlobalTestEnvironment(new PrivateConfigFolder);

}  // namespace
