// A session record: what a terminal and the plug-in said to each other,
// line by line, each with its time (host/RECORD.md describes the format).
// Written by the recording proxy on Windows, read by varnel replay-session.
// Plain C++ only: no platform header, so that both sides build it.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

constexpr int kRecordVersion = 1;
constexpr char kRecordMagic[] = "zr-session-record";

enum class RecordKind {
  Call,     // an export called: strName, values (its plain arguments), bytes
  Return,   // the result of the last call that has one: values[0]
  Request,  // a data request made and answered: strText (code), values, bytes
  Link,     // a link sent: strText, values[0] (the callback's result)
  Message,  // a message a view window received: values, strPath
  Slot,     // a slot window's place in its top-level window: values
  Screen,   // the top-level window's client size: values
  End,      // the record was closed (the plug-in unloaded)
};

// values, by kind:
//   Call ArrangeWnd: width, height, slot; ExitModule: slot; ProcMsg: message,
//     wParam, lParam, slot; ShowModule: slot; the others none. bytes: the
//     colour block then the font block (SetScheme, 160 + 126), the module
//     information written (GetModuleInfo, 345).
//   Request: market, request, mode, buffer (0: null), result; bytes: what
//     the terminal wrote into the buffer.
//   Message: slot, message, wParam, lParam; strPath: the window under the
//     slot window, "0" its first child (the view), "0.1" that one's second.
//   Slot: slot, x, y, width, height. Screen: width, height.
struct RecordEntry {
  int nLine = 0;  // in the file, from 1
  int64_t nMs = 0;
  RecordKind kind = RecordKind::End;
  std::string strName;
  std::string strText;
  std::string strPath;
  std::vector<int64_t> values;
  std::vector<uint8_t> bytes;
};

struct SessionRecord {
  int nVersion = kRecordVersion;
  std::vector<RecordEntry> entries;
  bool Ended() const { return !entries.empty() && entries.back().kind == RecordKind::End; }
};

// The record's first line.
std::string RecordHeader();
// One line, without its newline.
std::string FormatRecordEntry(const RecordEntry &entry);

// Reads a whole record. A damaged line, a record of a newer version or no
// header at all give false and one line "NAME:LINE: reason".
bool ReadSessionRecord(std::istream &in, const std::string &strName, SessionRecord &record, std::string &strError);
bool ReadSessionRecordFile(const std::string &strPath, SessionRecord &record, std::string &strError);

// A text as one word of a line: bytes 0x21 to 0x7E stand for themselves but
// '%', every other byte is %XX; the empty text is "-" (and "-" is %2D).
std::string EncodeRecordWord(std::string_view text);
bool DecodeRecordWord(std::string_view word, std::string &text);
// Bytes as lowercase hex pairs; none is "-".
std::string EncodeRecordHex(const uint8_t *pBytes, size_t nBytes);
bool DecodeRecordHex(std::string_view word, std::vector<uint8_t> &bytes);

}  // namespace varnel
