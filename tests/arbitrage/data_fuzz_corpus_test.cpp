// Replays every input of the answer fuzzer's corpus through the same entry
// function the fuzzer calls.
#include <dirent.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../fuzz/AnswerFeed.h"

TEST(AnswerCorpusTest, EveryCorpusInputKeepsTheModelSound) {
  const std::string dir = std::string(ZR_SOURCE_DIR) + "/fuzz/corpus/answers";
  DIR *pDir = opendir(dir.c_str());
  ASSERT_NE(nullptr, pDir) << dir;
  int nFiles = 0;
  while (dirent *pEntry = readdir(pDir)) {
    if (pEntry->d_name[0] == '.') continue;
    std::ifstream in(dir + "/" + pEntry->d_name, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(answer_feed::FeedAnswers(data.data(), data.size())) << pEntry->d_name;
    ++nFiles;
  }
  closedir(pDir);
  EXPECT_GT(nFiles, 0);
}
