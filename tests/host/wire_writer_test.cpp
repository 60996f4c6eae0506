// The host's wire writer: a text with its NUL, a code as it stands, and no
// byte written outside the field or the buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wire/ByteWriter.h"

namespace {

struct FieldCase {
  bool bAsItStands;  // Chars; else Text
  size_t nOffset;
  size_t nField;
  std::string strText;
  std::string strExpected;  // the 8-byte buffer after the write, '.' for 0
};

std::string Shown(const std::vector<unsigned char> &bytes) {
  std::string shown;
  for (unsigned char by : bytes) shown += by == 0 ? '.' : static_cast<char>(by);
  return shown;
}

TEST(WireByteWriter, TextsKeepTheirNulCodesFillTheirFieldAndNothingLeavesIt) {
  const FieldCase cases[] = {
      {false, 1, 4, "ab", "-ab..---"},                                       // NUL and zeros to the end of the field
      {false, 1, 4, "abcdef", "-abc.---"},                                   // cut to keep the NUL
      {true, 1, 4, "abcd", "-abcd---"},                                      // a full field has no NUL
      {true, 1, 4, "abcdef", "-abcd---"},                                    // never past the field
      {true, 1, 4, "", "-....---"},        {false, 1, 0, "ab", "--------"},  // no field, nothing written
      {true, 5, 4, "ab", "--------"},  // a field past the buffer's end is not written at all
      {false, 9, 1, "", "--------"},
  };
  for (const FieldCase &c : cases) {
    std::vector<unsigned char> bytes(8, '-');
    varnel::ByteWriter out(bytes.data(), bytes.size());
    if (c.bAsItStands)
      out.Chars(c.nOffset, c.nField, c.strText);
    else
      out.Text(c.nOffset, c.nField, c.strText);
    EXPECT_EQ(c.strExpected, Shown(bytes))
        << (c.bAsItStands ? "Chars " : "Text ") << c.nOffset << "+" << c.nField << " \"" << c.strText << "\"";
  }
}

}  // namespace
