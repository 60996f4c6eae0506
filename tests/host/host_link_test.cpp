// Link texts as the terminal's handler receives them, prefix included.
#include <gtest/gtest.h>

#include <cstring>

#include "answers/LinkReceiver.h"
#include "orders/HostLink.h"

namespace varnel {
namespace {

// Checks how a link text becomes a HostLink and how LinkReceiver decides whether a handler gets
// it. The parser tests call ParseHostLink directly and look at the kind, the fields and the reason
// for a refusal. The receiver tests go in either through the static callback, which reaches the
// installed receiver, or through Receive, which returns the verdict. A link must pass the checks
// on its length and prefix and then find a handler before it is accepted.
constexpr const char kPrefix[] = "http://varnel.local/";

// Both ends of the int32 range are accepted. A settings link carries no number, so the field is
// expected to be 0.
TEST(HostLink, AcceptsTheFourPaths) {
  struct Case {
    const char *pszPath;
    HostLinkKind kind;
    int32_t nNumber;
  } const cases[] = {
      {"tlfinish_123", HostLinkKind::Finish, 123},
      {"tlcancel_0", HostLinkKind::Cancel, 0},
      {"tlcancel_-5", HostLinkKind::Cancel, -5},
      {"tlfinish_2147483647", HostLinkKind::Finish, INT32_MAX},
      {"tlfinish_-2147483648", HostLinkKind::Finish, INT32_MIN},
      {"TLCFG", HostLinkKind::Settings, 0},
  };
  for (const Case &c : cases) {
    HostLink link;
    std::string strReason;
    ASSERT_TRUE(ParseHostLink(std::string(kPrefix) + c.pszPath, kPrefix, link, strReason))
        << c.pszPath << ": " << strReason;
    EXPECT_EQ(link.kind, c.kind) << c.pszPath;
    EXPECT_EQ(link.nNumber, c.nNumber) << c.pszPath;
  }
}

// An underscore ends the short code where a market number and '#' follow it. In
// "-1#a_b_-32768#c#d" the first one is followed by "b", so it belongs to the code "a_b"; the
// second is followed by -32768 and '#', and the last '#' is then part of the code "c#d".
TEST(HostLink, PairLinkNamesShortLegFirstAndCodesMayHoldSeparators) {
  struct Case {
    const char *pszPath;
    int16_t nShortMarket;
    const char *pszShort;
    int16_t nLongMarket;
    const char *pszLong;
  } const cases[] = {
      {"tloverlap_3#B_2#A", 3, "B", 2, "A"},
      {"tloverlap_30#vx2503_30#vx2501", 30, "vx2503", 30, "vx2501"},
      {"tloverlap_-1#a_b_-32768#c#d", -1, "a_b", -32768, "c#d"},
      {"tloverlap_32767#ABCDEFGHIJ_0#N/A", 32767, "ABCDEFGHIJ", 0, "N/A"},
  };
  for (const Case &c : cases) {
    HostLink link;
    std::string strReason;
    ASSERT_TRUE(ParseHostLink(std::string(kPrefix) + c.pszPath, kPrefix, link, strReason))
        << c.pszPath << ": " << strReason;
    EXPECT_EQ(link.kind, HostLinkKind::PairAnalysis);
    EXPECT_EQ(link.nShortMarket, c.nShortMarket) << c.pszPath;
    EXPECT_EQ(link.strShortCode, c.pszShort) << c.pszPath;
    EXPECT_EQ(link.nLongMarket, c.nLongMarket) << c.pszPath;
    EXPECT_EQ(link.strLongCode, c.pszLong) << c.pszPath;
  }
}

// Numbers have one accepted spelling: a plus sign, leading zeros and "-0" are refused although
// their values would fit. Paths are matched by case, so "tlcfg" is not "TLCFG".
TEST(HostLink, RefusesMalformedLinks) {
  const char *const links[] = {
      "tlfinish_123",                       // no prefix
      "https://varnel.local/tlfinish_123",  // another prefix
      "http://varnel.local",                // prefix without its '/'
      "http://varnel.local/",               // no path
      "http://varnel.local/tlfinish_",      // no number
      "http://varnel.local/tlfinish_12x",   // trailing junk
      "http://varnel.local/tlfinish_ 12",   // space
      "http://varnel.local/tlfinish_+12",   // sign printf does not write
      "http://varnel.local/tlfinish_007",   // leading zeros
      "http://varnel.local/tlcancel_-0",
      "http://varnel.local/tlfinish_2147483648",  // one past int32
      "http://varnel.local/tlcancel_-2147483649",
      "http://varnel.local/tlfinish_99999999999999999999999",
      "http://varnel.local/TLCFG/",
      "http://varnel.local/tlcfg",
      "http://varnel.local/tlclose_12",
      "http://varnel.local/tloverlap_3#B",                // one leg
      "http://varnel.local/tloverlap_3#B_2#",             // empty code
      "http://varnel.local/tloverlap_3B_2#A",             // no '#'
      "http://varnel.local/tloverlap_32768#B_2#A",        // market beyond int16
      "http://varnel.local/tloverlap_3#ABCDEFGHIJK_2#A",  // 11-byte code
  };
  for (const char *pszLink : links) {
    HostLink link;
    // A value no link here carries, so that a parser which stores a number before it finds the
    // error is caught.
    link.nNumber = 42;
    std::string strReason;
    EXPECT_FALSE(ParseHostLink(pszLink, kPrefix, link, strReason)) << pszLink;
    EXPECT_FALSE(strReason.empty()) << pszLink;
    EXPECT_EQ(link.nNumber, 42) << pszLink << ": a refused link leaves the result alone";
  }
}

// Installs a receiver whose handler accepts and records what it is given. GoogleTest builds a new
// fixture for each test, so m_handled starts empty. The handler captures this, so it must not be
// called once the fixture is gone.
class LinkReceiverTest : public ::testing::Test {
 protected:
  LinkReceiverTest() {
    m_receiver.Install();
    m_receiver.SetHandler([this](const HostLink &link) {
      m_handled.push_back(link);
      return LinkVerdict{true, "handled"};
    });
  }

  // Enters through the static callback, as the host does, so the link arrives only because the
  // constructor has called Install.
  int Send(const char *pszLink, int nLength) { return LinkReceiver::Callback("", -1, pszLink, nLength, 15, 0, 0); }

  LinkReceiver m_receiver{kPrefix};
  std::vector<HostLink> m_handled;
};

TEST_F(LinkReceiverTest, HandsWellFormedLinksToTheHandler) {
  const char szLink[] = "http://varnel.local/tlfinish_123";
  Send(szLink, static_cast<int>(std::strlen(szLink)));
  ASSERT_EQ(m_handled.size(), 1u);
  EXPECT_EQ(m_handled[0].kind, HostLinkKind::Finish);
  EXPECT_EQ(m_handled[0].nNumber, 123);
}

TEST_F(LinkReceiverTest, RefusesLinksWhoseArgumentsDisagree) {
  const char szLink[] = "http://varnel.local/TLCFG";
  const int nLength = static_cast<int>(std::strlen(szLink));
  // Longer than the limit by the 20 bytes of the prefix, so the length agrees with the text and
  // the limit alone is exceeded.
  const std::string strHuge = std::string(kPrefix) + std::string(kMaxLinkBytes, 'x');
  // The text ends after 25 bytes, but the length passed is 36; what lies behind the NUL must not
  // count as part of the link.
  const char szWithNul[] = "http://varnel.local/TLCFG\0tlfinish_1";
  struct Case {
    const char *pszWhat;
    const char *pszLink;
    int nLength;
  } const cases[] = {
      {"null text", nullptr, 0},
      {"length one short", szLink, nLength - 1},
      {"length one long", szLink, nLength + 1},
      {"negative length", szLink, -1},
      {"longer than the limit", strHuge.c_str(), static_cast<int>(strHuge.size())},
      {"length reaching past a NUL", szWithNul, static_cast<int>(sizeof szWithNul - 1)},
  };
  std::vector<LinkRecord> records;
  // The observer is told of refused links too, which is why there is one record per case although
  // the handler gets none.
  m_receiver.SetObserver([&](const LinkRecord &record) { records.push_back(record); });
  for (const Case &c : cases) {
    const LinkVerdict verdict = m_receiver.Receive(c.pszLink, c.nLength);
    EXPECT_FALSE(verdict.bAccepted) << c.pszWhat;
    EXPECT_FALSE(verdict.strReason.empty()) << c.pszWhat;
  }
  EXPECT_TRUE(m_handled.empty());
  ASSERT_EQ(records.size(), std::size(cases));
  // Case 4 is the overlong text: its record is cut to the limit.
  EXPECT_EQ(records[4].strText.size(), kMaxLinkBytes);
}

TEST_F(LinkReceiverTest, ConfiguredPrefixIsTheOnlyOneAccepted) {
  // Not installed, so the fixture's receiver stays the callback's target; Receive works without
  // that. The lengths passed count the text without its NUL: 11 + 5 = 16 and 20 + 5 = 25.
  LinkReceiver other("app://desk/");
  other.SetHandler([](const HostLink &) { return LinkVerdict{true, ""}; });
  EXPECT_TRUE(other.Receive("app://desk/TLCFG", 16).bAccepted);
  EXPECT_FALSE(other.Receive("http://varnel.local/TLCFG", 25).bAccepted);
}

// The link is well formed and has the default prefix, so the lack of a handler is what refuses it.
TEST(LinkReceiverDefaults, BuildDefaultPrefixAndNoHandler) {
  LinkReceiver receiver;
  EXPECT_EQ(receiver.Prefix(), "http://varnel.local/");
  const LinkVerdict verdict = receiver.Receive("http://varnel.local/TLCFG", 25);
  EXPECT_FALSE(verdict.bAccepted);
}

}  // namespace
}  // namespace varnel
