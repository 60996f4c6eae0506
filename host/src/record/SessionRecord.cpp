/*
 * Turns a recorded session into text lines and back. Reading starts by opening the file, checks
 * the header line, then splits every later entry line into fields and has a short-lived parser
 * fill one RecordEntry from them, which is appended to the record. The first bad line ends the
 * read with an error that names the line, and the entries gathered so far are dropped. Writing
 * goes through FormatRecordEntry, one entry at a time. Both directions use the same call table and
 * matching encode and decode pairs, so a change to the field order on one side must be made on the
 * other.
 */
#include "record/SessionRecord.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "util/EchoText.h"
#include "util/StrictNumber.h"
#include "wire/ModuleInfoLayout.h"
#include "wire/SchemeLayout.h"

namespace varnel {

namespace {

// The expected form of one "call" line. The parser derives the line's field count from it, and the
// writer asks it whether a bytes field follows the values.
struct CallShape {
  const char *pszName;
  size_t nValues;
  size_t nBytes;  // 0: none; otherwise the exact count
};

// Every export, its plain arguments and its bytes. ZR_SetScheme's two
// blocks are one run of bytes; then the information block.
constexpr size_t kSchemeBytes = varnel::kColourBlockBytes + varnel::kFontBlockBytes;
const CallShape kCalls[] = {
    {"ZR_ArrangeWnd", 3, 0},           {"ZR_ExitModule", 1, 0},
    {"ZR_GetCurrentGPInfo", 0, 0},     {"ZR_GetModuleInfo", 0, varnel::kModuleInfoBytes},
    {"ZR_InitModule", 0, 0},           {"ZR_ProcMsg", 4, 0},
    {"ZR_RegisterCallBack", 0, 0},     {"ZR_SetCurrentGPCode", 0, 0},
    {"ZR_SetScheme", 0, kSchemeBytes}, {"ZR_ShowFunc", 0, 0},
    {"ZR_ShowModule", 1, 0},           {"ZR_UnInitModule", 0, 0},
};

// The result points into the static table, so it stays valid for the whole run. Null means the
// name is not a known export.
const CallShape *FindCall(std::string_view name) {
  for (const CallShape &shape : kCalls) {
    if (name == shape.pszName) return &shape;
  }
  return nullptr;
}

const char kHexDigits[] = "0123456789abcdef";
const char kEscapeDigits[] = "0123456789ABCDEF";

// Takes both cases, because byte runs are written in lowercase and the escapes of words in
// uppercase. Returns -1 for a character that is no hex digit.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The fields are views into the caller's line and hold only as long as that text is unchanged.
// Carriage returns count as blanks, so lines ending in CR LF read the same as plain ones. No empty
// field is ever returned, which lets callers look at a field's first character.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t nStart = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > nStart) fields.push_back(line.substr(nStart, i - nStart));
  }
  return fields;
}

// Numbers of 32-bit message parameters are written in hex ("0x1f"), all
// others in decimal.
bool ParseValue(std::string_view field, int64_t nMin, int64_t nMax, int64_t &nOut) {
  if (field.size() > 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X')) {
    // Ten characters are "0x" and eight digits, so the sum below stays within 32 bits and cannot
    // overflow.
    if (field.size() > 10) return false;
    uint64_t n = 0;
    for (size_t i = 2; i < field.size(); ++i) {
      const int d = HexValue(field[i]);
      if (d < 0) return false;
      n = n * 16 + static_cast<uint64_t>(d);
    }
    nOut = static_cast<int64_t>(n);
    return nOut >= nMin && nOut <= nMax;
  }
  return ParseDecimalInt(field, nMin, nMax, nOut);
}

// Keeps the low 32 bits, so -1 becomes "0xffffffff". Read back, that is 4294967295 and not -1: the
// same 32 bits, but a different int64_t.
std::string Hex32(int64_t n) {
  char sz[16];
  std::snprintf(sz, sizeof sz, "0x%x", static_cast<unsigned>(static_cast<uint32_t>(n)));
  return sz;
}

// Together with the minimum below, this admits a 32-bit value in its signed or its unsigned
// reading, from -2147483648 to 4294967295.
constexpr int64_t kUint32Max = 0xFFFFFFFFLL;
constexpr int64_t kInt32Min = -0x80000000LL;
constexpr int64_t kMaxMs = int64_t(1) << 50;

// Reads the fields after the time and the verb into entry; false with the
// reason.
class EntryParser {
 public:
  // Keeps references only, so the fields, the entry and the reason must outlive the parser. The
  // reason is written only on failure, when the entry may be left half filled.
  EntryParser(const std::vector<std::string_view> &fields, RecordEntry &entry, std::string &strReason)
      : m_fields(fields), m_entry(entry), m_strReason(strReason) {}

  bool Parse(std::string_view verb) {
    if (verb == "call") return Call();
    if (verb == "return") return Kind(RecordKind::Return, 1, "return RESULT") && Values(2, 1, kInt32Min, kUint32Max);
    if (verb == "request") return Request();
    if (verb == "link") return Link();
    if (verb == "message") return Message();
    if (verb == "slot") return Kind(RecordKind::Slot, 5, "slot SLOT X Y WIDTH HEIGHT") && Slot();
    if (verb == "screen") return Kind(RecordKind::Screen, 2, "screen WIDTH HEIGHT") && Values(2, 2, 0, 1 << 24);
    if (verb == "end") return Kind(RecordKind::End, 0, "end");
    return Fail("unknown entry '" + EchoText(verb, 40) + "'");
  }

 private:
  bool Fail(const std::string &strReason) {
    m_strReason = strReason;
    return false;
  }

  // The kind, and exactly nArgs fields after the time and the verb.
  bool Kind(RecordKind kind, size_t nArgs, const char *pszUsage) {
    // The count includes the time and the verb: "5 return 0" has three fields for nArgs 1. This
    // check has to come first in each chain, since the readers after it index m_fields without a
    // bounds check.
    m_entry.kind = kind;
    if (m_fields.size() != nArgs + 2) return Fail(std::string("want ") + pszUsage);
    return true;
  }

  // Appends in the order of the fields, and that order is what gives each index in entry.values
  // its meaning. Calls must therefore run from left to right.
  bool Values(size_t nFrom, size_t nCount, int64_t nMin, int64_t nMax) {
    for (size_t i = nFrom; i < nFrom + nCount; ++i) {
      int64_t n = 0;
      if (!ParseValue(m_fields[i], nMin, nMax, n)) {
        return Fail("bad number '" + EchoText(m_fields[i], 40) + "' (want " + std::to_string(nMin) + " to " +
                    std::to_string(nMax) + ")");
      }
      m_entry.values.push_back(n);
    }
    return true;
  }

  // nExact 0 accepts any number of bytes, including none. The error message counts fields from 1,
  // hence nField + 1.
  bool Bytes(size_t nField, size_t nExact) {
    if (!DecodeRecordHex(m_fields[nField], m_entry.bytes))
      return Fail("bad hex bytes in field " + std::to_string(nField + 1));
    if (nExact != 0 && m_entry.bytes.size() != nExact) {
      return Fail(std::to_string(m_entry.bytes.size()) + " bytes where " + m_entry.strName + " has " +
                  std::to_string(nExact));
    }
    return true;
  }

  bool Word(size_t nField) {
    if (!DecodeRecordWord(m_fields[nField], m_entry.strText))
      return Fail("bad text '" + EchoText(m_fields[nField], 40) + "'");
    return true;
  }

  bool Call() {
    m_entry.kind = RecordKind::Call;
    if (m_fields.size() < 3) return Fail("want call NAME ARGUMENTS");
    const CallShape *pShape = FindCall(m_fields[2]);
    if (pShape == nullptr) return Fail("no export '" + EchoText(m_fields[2], 40) + "'");
    m_entry.strName = pShape->pszName;
    // Three fields are the time, the verb and the name. ZR_ProcMsg has four values and no bytes,
    // so it wants 7; ZR_SetScheme has no values but one bytes field, so it wants 4.
    const size_t nWant = 3 + pShape->nValues + (pShape->nBytes != 0 ? 1 : 0);
    if (m_fields.size() != nWant) {
      return Fail(m_entry.strName + " takes " + std::to_string(nWant - 3) + " fields, not " +
                  std::to_string(m_fields.size() - 3));
    }
    if (!Values(3, pShape->nValues, kInt32Min, kUint32Max)) return false;
    return pShape->nBytes == 0 || Bytes(3 + pShape->nValues, pShape->nBytes);
  }

  // request CODE MARKET REQUEST MODE BUFFER RESULT ANSWER
  bool Request() {
    // Field 2 is the code and field 8 the answer; fields 3 to 7 become values[0] to values[4]. The
    // market must fit a signed 16-bit number, and the buffer is a flag, 0 or 1.
    return Kind(RecordKind::Request, 7, "request CODE MARKET REQUEST MODE BUFFER RESULT ANSWER") && Word(2) &&
           Values(3, 1, -32768, 32767) && Values(4, 2, kInt32Min, kUint32Max) && Values(6, 1, 0, 1) &&
           Values(7, 1, kInt32Min, kUint32Max) && Bytes(8, 0);
  }

  bool Link() {
    return Kind(RecordKind::Link, 2, "link TEXT RESULT") && Word(2) && Values(3, 1, kInt32Min, kUint32Max);
  }

  // message SLOT PATH MESSAGE WPARAM LPARAM
  bool Message() {
    // The slot is read before the path and the other three numbers after it, so values holds slot,
    // message, wParam, lParam without a gap.
    if (!Kind(RecordKind::Message, 5, "message SLOT PATH MESSAGE WPARAM LPARAM") || !Values(2, 1, 0, kUint32Max)) {
      return false;
    }
    const std::string_view path = m_fields[3];
    bool bGood = !path.empty() && path.size() <= 64 && path.front() != '.' && path.back() != '.';
    for (size_t i = 0; bGood && i < path.size(); ++i) {
      // Looking at path[i - 1] is in bounds because a leading dot was already refused above. "0.1"
      // passes; ".1", "0." and "0..1" do not.
      bGood = (path[i] >= '0' && path[i] <= '9') || (path[i] == '.' && path[i - 1] != '.');
    }
    if (!bGood) return Fail("bad window path '" + EchoText(path, 40) + "' (want 0, 0.1, ...)");
    m_entry.strPath = std::string(path);
    return Values(4, 3, kInt32Min, kUint32Max);
  }

  bool Slot() { return Values(2, 1, 0, kUint32Max) && Values(3, 2, -100000, 100000) && Values(5, 2, 0, 100000); }

  const std::vector<std::string_view> &m_fields;
  RecordEntry &m_entry;
  std::string &m_strReason;
};

}  // namespace

std::string RecordHeader() { return std::string(kRecordMagic) + " " + std::to_string(kRecordVersion); }

std::string EncodeRecordWord(std::string_view text) {
  // An empty text would otherwise leave no field at all and shift the count. Since "-" stands for
  // it, a text that is just "-" has to be escaped.
  if (text.empty()) return "-";
  if (text == "-") return "%2D";
  std::string word;
  for (const char c : text) {
    const unsigned char b = static_cast<unsigned char>(c);
    // Blanks and control bytes are escaped, so the word survives SplitFields as one field: "a b"
    // becomes "a%20b".
    if (b > 0x20 && b < 0x7F && b != '%') {
      word += c;
    } else {
      word += '%';
      word += kEscapeDigits[b >> 4];
      word += kEscapeDigits[b & 15];
    }
  }
  return word;
}

bool DecodeRecordWord(std::string_view word, std::string &text) {
  text.clear();
  if (word == "-") return true;
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      text += word[i];
      continue;
    }
    // An escape cut off by the end of the word yields -1 here and fails, without reading past the
    // end. "%41" gives 'A', and the index then skips both digits.
    const int nHigh = i + 1 < word.size() ? HexValue(word[i + 1]) : -1;
    const int nLow = i + 2 < word.size() ? HexValue(word[i + 2]) : -1;
    if (nHigh < 0 || nLow < 0) return false;
    text += static_cast<char>(nHigh * 16 + nLow);
    i += 2;
  }
  return true;
}

std::string EncodeRecordHex(const uint8_t *pBytes, size_t nBytes) {
  if (nBytes == 0) return "-";
  std::string hex(nBytes * 2, '0');
  for (size_t i = 0; i < nBytes; ++i) {
    hex[2 * i] = kHexDigits[pBytes[i] >> 4];
    hex[2 * i + 1] = kHexDigits[pBytes[i] & 15];
  }
  return hex;
}

bool DecodeRecordHex(std::string_view word, std::vector<uint8_t> &bytes) {
  bytes.clear();
  // Must precede the length check, because "-" has an odd length.
  if (word == "-") return true;
  if (word.size() % 2 != 0) return false;
  bytes.reserve(word.size() / 2);
  for (size_t i = 0; i < word.size(); i += 2) {
    const int nHigh = HexValue(word[i]), nLow = HexValue(word[i + 1]);
    if (nHigh < 0 || nLow < 0) return false;
    bytes.push_back(static_cast<uint8_t>(nHigh * 16 + nLow));
  }
  return true;
}

std::string FormatRecordEntry(const RecordEntry &entry) {
  std::string line = std::to_string(entry.nMs);
  auto add = [&line](const std::string &strField) { line += " " + strField; };
  // Stops at the end of entry.values, so an entry with too few values gives a shorter line, not a
  // read past the vector.
  auto addValues = [&](size_t nFrom, size_t nCount, bool bHex) {
    for (size_t i = nFrom; i < nFrom + nCount && i < entry.values.size(); ++i) {
      add(bHex ? Hex32(entry.values[i]) : std::to_string(entry.values[i]));
    }
  };
  switch (entry.kind) {
    case RecordKind::Call: {
      add("call");
      add(entry.strName);
      const bool bProcMsg = entry.strName == "ZR_ProcMsg";
      // For ZR_ProcMsg the message and its two parameters go out in hex and the slot, the fourth
      // value, in decimal. Other calls write all their values in decimal.
      addValues(0, bProcMsg ? 3 : entry.values.size(), bProcMsg);
      if (bProcMsg) addValues(3, 1, false);
      const CallShape *pShape = FindCall(entry.strName);
      if (pShape != nullptr && pShape->nBytes != 0) add(EncodeRecordHex(entry.bytes.data(), entry.bytes.size()));
      break;
    }
    case RecordKind::Return:
      add("return");
      addValues(0, 1, false);
      break;
    case RecordKind::Request:
      add("request");
      add(EncodeRecordWord(entry.strText));
      addValues(0, 5, false);
      add(EncodeRecordHex(entry.bytes.data(), entry.bytes.size()));
      break;
    case RecordKind::Link:
      add("link");
      add(EncodeRecordWord(entry.strText));
      addValues(0, 1, false);
      break;
    case RecordKind::Message:
      add("message");
      addValues(0, 1, false);
      add(entry.strPath);
      addValues(1, 3, true);
      break;
    case RecordKind::Slot:
      add("slot");
      addValues(0, 5, false);
      break;
    case RecordKind::Screen:
      add("screen");
      addValues(0, 2, false);
      break;
    case RecordKind::End: add("end"); break;
  }
  return line;
}

bool ReadSessionRecord(std::istream &in, const std::string &strName, SessionRecord &record, std::string &strError) {
  record = SessionRecord();
  const std::string strShown = EchoText(strName);
  std::string strLine;
  int nLine = 0;
  bool bHeader = false;
  int64_t nLastMs = 0;
  // Clears the record on every failure, so a caller never sees the entries before the damaged
  // line. Returning false lets callers write "return fail(...)".
  auto fail = [&](const std::string &strReason) {
    strError = strShown + ":" + std::to_string(nLine) + ": " + strReason;
    record = SessionRecord();
    return false;
  };
  while (std::getline(in, strLine)) {
    ++nLine;
    // Drops a UTF-8 byte order mark, which would otherwise stick to the first field and make the
    // header comparison fail.
    if (nLine == 1 && strLine.compare(0, 3, "\xEF\xBB\xBF") == 0) strLine.erase(0, 3);
    const std::vector<std::string_view> fields = SplitFields(strLine);
    // Blank and comment lines are skipped before any other check, so they may also stand ahead of
    // the header or after the end entry. They still count in line numbers.
    if (fields.empty() || fields[0][0] == '#') continue;
    if (!bHeader) {
      int64_t nVersion = 0;
      if (fields.size() != 2 || fields[0] != kRecordMagic || !ParseDecimalInt(fields[1], 1, 1000000, nVersion)) {
        return fail("not a session record (its first line should be \"" + RecordHeader() + "\")");
      }
      if (nVersion > kRecordVersion) {
        return fail("a record of version " + std::to_string(nVersion) + ", newer than this varnel reads (" +
                    std::to_string(kRecordVersion) + "); replay it with a newer varnel");
      }
      record.nVersion = static_cast<int>(nVersion);
      bHeader = true;
      continue;
    }
    if (record.Ended()) return fail("an entry after the end");
    RecordEntry entry;
    entry.nLine = nLine;
    if (fields.size() < 2 || !ParseDecimalInt(fields[0], 0, kMaxMs, entry.nMs)) {
      return fail("want TIME ENTRY ..., TIME in milliseconds");
    }
    // Equal times are accepted; only a step backwards is refused.
    if (entry.nMs < nLastMs) return fail("time " + std::to_string(entry.nMs) + " before the last entry's");
    nLastMs = entry.nMs;
    std::string strReason;
    if (!EntryParser(fields, entry, strReason).Parse(fields[1])) return fail(strReason);
    record.entries.push_back(std::move(entry));
  }
  // getline also stops at the normal end of the file, so only bad() tells a read error from that.
  if (in.bad()) {
    strError = strShown + ": read error";
    record = SessionRecord();
    return false;
  }
  if (!bHeader) {
    strError = strShown + ": empty, not a session record";
    return false;
  }
  // A record without an "end" entry is still a success; Ended() tells the caller whether it was
  // closed.
  return true;
}

bool ReadSessionRecordFile(const std::string &strPath, SessionRecord &record, std::string &strError) {
  // Cleared first so that an old error is not reported if the failed open sets none. The value is
  // copied at once, before the string work below can change it.
  errno = 0;
  std::ifstream in(strPath, std::ios::binary);
  if (!in) {
    const int nError = errno;
    strError = EchoText(strPath) + ": cannot open the record" +
               (nError != 0 ? std::string(": ") + std::strerror(nError) : std::string());
    return false;
  }
  return ReadSessionRecord(in, strPath, record, strError);
}

}  // namespace varnel
