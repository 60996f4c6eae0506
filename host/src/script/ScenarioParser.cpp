/*
 * Turns scenario text into commands line by line, all or nothing. ParseScenario splits a line into
 * words and hands them to a LineParser, which chooses a method by the first word and fills one
 * ScenarioCommand. A failed check stores its reason through Fail and returns false up the chain;
 * ParseScenario then adds name and line number and empties the list. The words are views into the
 * current line, so text a command keeps is copied into its own string.
 */
#include "script/ScenarioParser.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>

#include "market/Contract.h"
#include "util/EchoText.h"
#include "util/StrictNumber.h"
#include "util/TextExcerpt.h"

namespace varnel {

namespace {

// Numbers are read as int64_t, checked against these limits and then cast to int, so the limits
// for coordinates, extents and steps must themselves fit an int.
constexpr int64_t kMaxCoordinate = 100000;
constexpr int64_t kMaxExtent = 16384;
constexpr int64_t kMaxSteps = 100000;
constexpr int64_t kMaxAdvanceMs = 24LL * 3600 * 1000;
constexpr double kMaxPrice = 1e9;

// Only a '#' at the start of a word begins a comment: "show 1 # x" gives two words, "a#b" stays
// one. A carriage return counts as a blank, which lets files with Windows line ends through. The
// views are valid only while the line's text lives unchanged.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
      ++i;
    }
    if (i >= line.size() || line[i] == '#') {
      break;
    }
    const size_t nStart = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      ++i;
    }
    words.push_back(line.substr(nStart, i - nStart));
  }
  return words;
}

// Reads the words of one line into a command; on failure sets strReason.
class LineParser {
 public:
  // Keeps references only, so words, command and reason must outlive the parser.
  LineParser(const std::vector<std::string_view> &words, ScenarioCommand &command, std::string &strReason)
      : m_words(words), m_command(command), m_strReason(strReason) {}

  // Needs at least one word; ParseScenario passes over blank and comment lines before coming here.
  // Verbs are compared exactly, with case.
  bool Parse() {
    const std::string_view verb = m_words[0];
    if (verb == "show") return Show();
    if (verb == "arrange") return Arrange();
    if (verb == "quote") return Quote();
    if (verb == "reload") return Reload();
    if (verb == "advance") return Advance();
    if (verb == "move") return Pointer(ScenarioVerb::Move);
    if (verb == "click") return Pointer(ScenarioVerb::Click);
    if (verb == "dblclick") return Pointer(ScenarioVerb::DoubleClick);
    if (verb == "rclick") return Pointer(ScenarioVerb::RightClick);
    if (verb == "menu") return Menu();
    if (verb == "snapshot") return Snapshot();
    if (verb == "scheme") return Scheme();
    if (verb == "expect") return Expect();
    return Fail("unknown command '" + TextExcerpt(verb) + "'");
  }

 private:
  bool Fail(const std::string &strReason) {
    m_strReason = strReason;
    return false;
  }

  // The counts include the verb, so "show 3" has two words. It has to run before words are read by
  // index, since the readers below do not check that their word exists.
  bool Arity(size_t nMin, size_t nMax, const char *pszUsage) {
    if (m_words.size() < nMin || m_words.size() > nMax) {
      return Fail(std::string("usage: ") + pszUsage);
    }
    return true;
  }

  // The message quotes the word and the allowed range, so callers add nothing to it.
  bool Integer(size_t nWord, int64_t nMin, int64_t nMax, const char *pszWhat, int64_t &nOut) {
    if (!ParseDecimalInt(m_words[nWord], nMin, nMax, nOut)) {
      return Fail(std::string("bad ") + pszWhat + " '" + TextExcerpt(m_words[nWord]) + "' (want " +
                  std::to_string(nMin) + " to " + std::to_string(nMax) + ")");
    }
    return true;
  }

  // Slot 0 is refused, and the upper bound makes the cast to uint32_t lossless.
  bool Slot(size_t nWord) {
    int64_t nSlot = 0;
    if (!Integer(nWord, 1, UINT32_MAX, "slot", nSlot)) {
      return false;
    }
    m_command.nSlot = static_cast<uint32_t>(nSlot);
    return true;
  }

  bool Show() {
    m_command.verb = ScenarioVerb::Show;
    return Arity(2, 2, "show SLOT") && Slot(1);
  }

  bool Arrange() {
    m_command.verb = ScenarioVerb::Arrange;
    int64_t nWidth = 0, nHeight = 0;
    // The order matters: the word count is checked first, and the chain stops at the first
    // failure, so its reason is the one reported.
    if (!Arity(4, 4, "arrange SLOT WIDTH HEIGHT") || !Slot(1) || !Integer(2, 0, kMaxExtent, "width", nWidth) ||
        !Integer(3, 0, kMaxExtent, "height", nHeight)) {
      return false;
    }
    m_command.nWidth = static_cast<int>(nWidth);
    m_command.nHeight = static_cast<int>(nHeight);
    return true;
  }

  // The number of words decides the form: "quote 5" is five ticks, "quote vx2501 3100" sets a
  // price. A code without a price is therefore read as a step count and refused as one.
  bool Quote() {
    if (!Arity(1, 4, "quote [STEPS] or quote CODE LATEST [REFERENCE]")) {
      return false;
    }
    if (m_words.size() <= 2) {
      m_command.verb = ScenarioVerb::QuoteSteps;
      int64_t nSteps = 1;
      if (m_words.size() == 2 && !Integer(1, 1, kMaxSteps, "step count", nSteps)) {
        return false;
      }
      m_command.nSteps = static_cast<int>(nSteps);
      return true;
    }
    m_command.verb = ScenarioVerb::QuoteSet;
    // The length is counted in bytes. The message spells the limit out, so it has to change
    // together with kMaxCodeBytes.
    if (m_words[1].size() > kMaxCodeBytes) {
      return Fail("contract code '" + TextExcerpt(m_words[1]) + "' is longer than 10 bytes");
    }
    m_command.strCode = std::string(m_words[1]);
    if (!ParseFiniteDouble(m_words[2], kMaxPrice, m_command.dLatest)) {
      return Fail("bad latest price '" + TextExcerpt(m_words[2]) + "'");
    }
    if (m_words.size() == 4) {
      if (!ParseFiniteDouble(m_words[3], kMaxPrice, m_command.dReference)) {
        return Fail("bad reference price '" + TextExcerpt(m_words[3]) + "'");
      }
      m_command.bHasReference = true;
    }
    return true;
  }

  // Without an argument nContracts keeps its 0, which leaves the contract list as it is.
  bool Reload() {
    m_command.verb = ScenarioVerb::Reload;
    if (!Arity(1, 2, "reload [4|5]")) {
      return false;
    }
    if (m_words.size() == 2) {
      if (m_words[1] != "4" && m_words[1] != "5") {
        return Fail("reload takes 4 or 5 contracts, not '" + TextExcerpt(m_words[1]) + "'");
      }
      m_command.nContracts = m_words[1] == "4" ? 4 : 5;
    }
    return true;
  }

  bool Advance() {
    m_command.verb = ScenarioVerb::Advance;
    if (!Arity(2, 2, "advance DURATION (250, 250ms or 3s)")) {
      return false;
    }
    std::string_view amount = m_words[1];
    int64_t nScale = 1;
    // "ms" has to be tried before "s", as "250ms" ends in both. The length tests make sure that
    // something is left in front of the unit.
    if (amount.size() > 2 && amount.substr(amount.size() - 2) == "ms") {
      amount.remove_suffix(2);
    } else if (amount.size() > 1 && amount.back() == 's') {
      amount.remove_suffix(1);
      nScale = 1000;
    }
    int64_t nValue = 0;
    // The limit is divided by the scale before the multiplication, so the product cannot pass 24
    // hours: 86400s is accepted, 86401s is not.
    if (!ParseDecimalInt(amount, 0, kMaxAdvanceMs / nScale, nValue)) {
      return Fail("bad duration '" + TextExcerpt(m_words[1]) + "' (want 0 to 24 hours as 250, 250ms or 3s)");
    }
    m_command.nMs = nValue * nScale;
    return true;
  }

  // Shared by the four pointer verbs, which differ only in the verb stored. Negative coordinates
  // are accepted here; whether a point lies on the screen or view is not decided by the parser.
  bool Pointer(ScenarioVerb verb) {
    m_command.verb = verb;
    int64_t nX = 0, nY = 0;
    if (!Arity(3, 4, "move|click|dblclick|rclick X Y [@SLOT]") ||
        !Integer(1, -kMaxCoordinate, kMaxCoordinate, "x", nX) ||
        !Integer(2, -kMaxCoordinate, kMaxCoordinate, "y", nY)) {
      return false;
    }
    m_command.nX = static_cast<int>(nX);
    m_command.nY = static_cast<int>(nY);
    if (m_words.size() == 4) {
      const std::string_view slot = m_words[3];
      int64_t nSlot = 0;
      // The length is tested before the first character is read, and a lone "@" is refused by it.
      if (slot.size() < 2 || slot[0] != '@' || !ParseDecimalInt(slot.substr(1), 1, UINT32_MAX, nSlot)) {
        return Fail("bad slot '" + TextExcerpt(slot) + "' (want @SLOT, SLOT 1 to 4294967295)");
      }
      m_command.bInSlot = true;
      m_command.nSlot = static_cast<uint32_t>(nSlot);
    }
    return true;
  }

  bool Menu() {
    m_command.verb = ScenarioVerb::Menu;
    if (!Arity(2, 2, "menu ID|none")) {
      return false;
    }
    // "none" is stored as 0, which is why a numeric ID must start at 1.
    if (m_words[1] == "none") {
      m_command.nMenuCommand = 0;
      return true;
    }
    int64_t nCommand = 0;
    if (!Integer(1, 1, 65535, "menu command", nCommand)) {
      return false;
    }
    m_command.nMenuCommand = static_cast<int>(nCommand);
    return true;
  }

  bool Snapshot() {
    m_command.verb = ScenarioVerb::Snapshot;
    if (!Arity(2, 2, "snapshot FILE")) {
      return false;
    }
    // The name is a single word, so a file name with blanks cannot be given; extra words fail the
    // count above.
    m_command.strText = std::string(m_words[1]);
    return true;
  }

  bool Scheme() {
    m_command.verb = ScenarioVerb::Scheme;
    if (!Arity(2, 2, "scheme dark|light")) {
      return false;
    }
    if (m_words[1] != "dark" && m_words[1] != "light") {
      return Fail("scheme takes dark or light, not '" + TextExcerpt(m_words[1]) + "'");
    }
    m_command.bLight = m_words[1] == "light";
    return true;
  }

  bool Expect() {
    // The count is tested first, so a bare "expect" gets the usage text instead of a read past the
    // last word.
    if (m_words.size() < 2 || (m_words[1] != "link" && m_words[1] != "requests")) {
      return Fail("usage: expect link PATH|none or expect requests R[*N]...|none");
    }
    if (m_words[1] == "link") {
      m_command.verb = ScenarioVerb::ExpectLink;
      if (!Arity(3, 3, "expect link PATH|none")) {
        return false;
      }
      // The word "none" is always the keyword, so a link path of that exact text cannot be
      // expected.
      m_command.bNone = m_words[2] == "none";
      if (!m_command.bNone) {
        m_command.strText = std::string(m_words[2]);
      }
      return true;
    }
    m_command.verb = ScenarioVerb::ExpectRequests;
    if (m_words.size() < 3) {
      return Fail("usage: expect requests R[*N]...|none");
    }
    if (m_words[2] == "none") {
      // "none" must stand alone: "expect requests none 104" has four words and fails the count.
      m_command.bNone = true;
      return Arity(3, 3, "expect requests none");
    }
    for (size_t i = 2; i < m_words.size(); ++i) {
      const std::string_view word = m_words[i];
      // Without a star the position is npos, and substr then takes the whole word: "104" is
      // request 104 once, "104*3" is three times. Entries keep the order of the line and equal
      // neighbours are not merged.
      const size_t nStar = word.find('*');
      RequestExpectation expectation;
      int64_t nRequest = 0, nCount = 1;
      const bool bRequest = ParseDecimalInt(word.substr(0, nStar), 0, INT32_MAX, nRequest);
      const bool bCount = nStar == std::string_view::npos || ParseDecimalInt(word.substr(nStar + 1), 1, 100000, nCount);
      if (!bRequest || !bCount) {
        return Fail("bad request '" + TextExcerpt(word) + "' (want CODE or CODE*N)");
      }
      expectation.nRequest = static_cast<int>(nRequest);
      expectation.nCount = static_cast<int>(nCount);
      m_command.requests.push_back(expectation);
    }
    return true;
  }

  const std::vector<std::string_view> &m_words;
  ScenarioCommand &m_command;
  std::string &m_strReason;
};

}  // namespace

// Earlier contents of commands are dropped at once, also when the parse fails later.
bool ParseScenario(std::istream &in, const std::string &strName, std::vector<ScenarioCommand> &commands,
                   std::string &strError) {
  commands.clear();
  std::string strLine;
  int nLine = 0;
  while (std::getline(in, strLine)) {
    ++nLine;
    // Left in place, the mark would become part of the first word and make its verb unknown. A
    // line shorter than three bytes just compares unequal.
    if (nLine == 1 && strLine.compare(0, 3, "\xEF\xBB\xBF") == 0) {
      strLine.erase(0, 3);
    }
    const std::vector<std::string_view> words = SplitWords(strLine);
    if (words.empty()) {
      continue;
    }
    ScenarioCommand command;
    command.nLine = nLine;
    std::string strReason;
    // The words point into strLine, so it must not change before Parse returns.
    if (!LineParser(words, command, strReason).Parse()) {
      strError = strName + ":" + std::to_string(nLine) + ": " + strReason;
      commands.clear();
      return false;
    }
    commands.push_back(std::move(command));
  }
  // The loop ends at the end of the file and on a read error alike; without this test a scenario
  // cut short by an error would pass as complete.
  if (in.bad()) {
    strError = strName + ": read error";
    commands.clear();
    return false;
  }
  return true;
}

bool ParseScenarioFile(const std::string &strPath, std::vector<ScenarioCommand> &commands, std::string &strError) {
  // Opening a stream need not set errno, so it is cleared first; a value still 0 afterwards leaves
  // the system's words out of the message.
  errno = 0;
  std::ifstream in(strPath, std::ios::binary);
  if (!in) {
    // Saved at once, because the calls that build the message may change errno.
    const int nError = errno;
    strError = EchoText(strPath) + ": cannot open the scenario file" +
               (nError != 0 ? std::string(": ") + std::strerror(nError) : std::string());
    commands.clear();
    return false;
  }
  return ParseScenario(in, strPath, commands, strError);
}

}  // namespace varnel
