/*
 * Turns a resource script into a list of typed binary resources, and packs such a list into one
 * directory block. CompileScript runs Preprocessor first, which follows includes and conditionals,
 * replaces macros and leaves one flat token list closed by an end token. Parser then walks that
 * list, while ReadImage and the ParseVersion functions produce the bytes. Errors are thrown, so a
 * caller gets a whole result or none. BuildDirectory is a separate step on finished resources.
 */
#include "rc/rc_compiler.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "internal/resource_format.h"
#include "rc/rc_lexer.h"

namespace zrrc {
namespace {

constexpr uint32_t kGroupCursor = 12, kGroupIcon = 14, kVersion = 16;

[[noreturn]] void Fail(const Token &at, const std::string &message) {
  throw std::runtime_error(at.file + ":" + std::to_string(at.line) + ": " + message);
}

bool ReadFile(const std::string &path, std::string *out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  *out = ss.str();
  return true;
}

// "res/app.rc" gives "res" and a bare "app.rc" gives ".". "/app.rc" gives an empty string, which
// still works because callers append "/" and the name.
std::string DirectoryOf(const std::string &path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Names every script may use without defining them.
const std::map<std::string, unsigned long> &BuiltinNames() {
  // Unary looks names up here when it meets an identifier, after Expand has replaced the script's
  // own macros, so a #define of the same name wins over an entry.
  static const std::map<std::string, unsigned long> names = {
      {"VS_VERSION_INFO", 1},
      {"VS_FFI_FILEFLAGSMASK", 0x3F},
      {"VS_FF_DEBUG", 1},
      {"VS_FF_PRERELEASE", 2},
      {"VS_FF_PATCHED", 4},
      {"VS_FF_PRIVATEBUILD", 8},
      {"VS_FF_SPECIALBUILD", 0x20},
      {"VOS_UNKNOWN", 0},
      {"VOS__WINDOWS32", 4},
      {"VOS_NT", 0x40000},
      {"VOS_NT_WINDOWS32", 0x40004},
      {"VFT_UNKNOWN", 0},
      {"VFT_APP", 1},
      {"VFT_DLL", 2},
      {"VFT2_UNKNOWN", 0},
      {"LANG_NEUTRAL", 0},
      {"LANG_ENGLISH", 9},
      {"LANG_CHINESE", 4},
      {"SUBLANG_NEUTRAL", 0},
      {"SUBLANG_DEFAULT", 1},
      {"SUBLANG_ENGLISH_US", 1},
      {"SUBLANG_CHINESE_SIMPLIFIED", 2},
  };
  return names;
}

class Preprocessor {
 public:
  Preprocessor(std::vector<std::string> includeDirs, const std::vector<std::string> &defines)
      : m_includeDirs(std::move(includeDirs)) {
    for (const std::string &name : defines) {
      Token one;
      one.kind = Token::kNumber;
      one.text = "1";
      one.value = 1;
      one.file = "<command line>";
      m_defines[name] = {one};
    }
  }

  // Process drops the end token of every file it reads, so the one added here is the only one in
  // the list. Parser needs it, since Parser::Next stops there instead of running off the vector.
  std::vector<Token> Run(const std::string &path, CompileResult *result) {
    std::vector<Token> out;
    Process(path, result, &out, 0);
    Token end;
    end.kind = Token::kEnd;
    end.file = path;
    out.push_back(end);
    return out;
  }

 private:
  // Calls itself for each include, so included tokens land exactly where the #include stood.
  // Macros are shared by all files of a run, while open conditionals are tracked per file.
  void Process(const std::string &path, CompileResult *result, std::vector<Token> *out, int depth) {
    std::string text;
    if (!ReadFile(path, &text)) throw std::runtime_error(path + ": cannot read");
    result->dependencies.push_back(path);
    // (active, some branch taken) for each open conditional
    std::vector<std::pair<bool, bool>> conditions;
    // A line counts only when every enclosing conditional is active. An #else inside a skipped
    // block may turn its own entry on, yet the outer false entry still keeps the text out. With no
    // open conditional, all_of on the empty vector is true.
    auto active = [&] {
      return std::all_of(conditions.begin(), conditions.end(), [](const auto &c) { return c.first; });
    };
    for (const Token &tok : Tokenise(text, path)) {
      if (tok.kind == Token::kEnd) break;
      if (tok.kind != Token::kDirective) {
        if (active()) Expand(tok, out, 0);
        continue;
      }
      std::istringstream line(tok.text);
      std::string word, rest;
      line >> word;
      std::getline(line, rest);
      rest.erase(0, rest.find_first_not_of(" \t"));
      if (word == "ifdef" || word == "ifndef") {
        const bool defined = m_defines.count(rest) != 0 || BuiltinNames().count(rest) != 0;
        const bool take = (word == "ifdef") == defined;
        conditions.push_back({take, take});
      } else if (word == "if") {
        const bool take = EvaluateLine(rest, tok) != 0;
        conditions.push_back({take, take});
      } else if (word == "else") {
        if (conditions.empty()) Fail(tok, "#else without #if");
        // The branch opens only if none was taken before. After "#if 0" the pair is (false, false)
        // and becomes (true, true); after "#if 1" it is (true, true) and becomes (false, true).
        conditions.back().first = !conditions.back().second;
        conditions.back().second = true;
      } else if (word == "endif") {
        if (conditions.empty()) Fail(tok, "#endif without #if");
        conditions.pop_back();
      } else if (!active()) {
        // The conditional directives are handled above this test so that nesting stays balanced
        // inside skipped text. Everything below it, even an unknown directive, is ignored there.
        continue;
      } else if (word == "include") {
        if (depth > 16) Fail(tok, "includes nested too deeply");
        if (rest.size() < 2 ||
            !((rest.front() == '"' && rest.back() == '"') || (rest.front() == '<' && rest.back() == '>')))
          Fail(tok, "malformed #include");
        Process(FindInclude(rest.substr(1, rest.size() - 2), DirectoryOf(path), tok), result, out, depth + 1);
      } else if (word == "define") {
        std::istringstream def(rest);
        std::string name, body;
        def >> name;
        std::getline(def, body);
        // The name is read up to the first blank, so "#define F(x) 1" yields "F(x)" and is
        // refused, while "#define A (1)" is the name A with the body "(1)".
        if (name.empty() || name.find('(') != std::string::npos) Fail(tok, "unsupported #define");
        std::vector<Token> value = Tokenise(body, tok.file);
        // Drops the end token Tokenise adds; left in, it would end the parse at the macro's first
        // use. An empty body leaves an empty list, so the name expands to nothing.
        value.pop_back();
        for (Token &v : value) v.line = tok.line;
        m_defines[name] = value;
      } else if (word == "undef") {
        m_defines.erase(rest);
      } else if (word == "pragma") {
        // code_page and the like: texts are always read as GBK
      } else {
        Fail(tok, "unsupported directive #" + word);
      }
    }
    if (!conditions.empty()) throw std::runtime_error(path + ": unterminated #if");
  }

  // Replacement is by tokens, with no brackets added. With "#define A 1+2", the text 5-A becomes
  // 5-1+2, which Expression works out as 6. Names without a macro pass through, built-in ones
  // included, for Unary to resolve.
  void Expand(const Token &tok, std::vector<Token> *out, int depth) {
    auto it = tok.kind == Token::kIdentifier ? m_defines.find(tok.text) : m_defines.end();
    if (it == m_defines.end()) {
      out->push_back(tok);
      return;
    }
    if (depth > 32) Fail(tok, "recursive #define of " + tok.text);
    for (const Token &v : it->second) Expand(v, out, depth + 1);
  }

  unsigned long EvaluateLine(const std::string &text, const Token &at);

  std::string FindInclude(const std::string &name, const std::string &fromDir, const Token &at) {
    std::vector<std::string> dirs{fromDir};
    dirs.insert(dirs.end(), m_includeDirs.begin(), m_includeDirs.end());
    for (const std::string &dir : dirs) {
      const std::string candidate = name[0] == '/' ? name : dir + "/" + name;
      if (std::ifstream(candidate)) return candidate;
    }
    Fail(at, "cannot find include file " + name);
  }

  std::vector<std::string> m_includeDirs;
  std::map<std::string, std::vector<Token>> m_defines;
};

class Parser {
 public:
  explicit Parser(const std::vector<Token> &tokens) : m_tokens(tokens) {}

  const Token &Peek() const { return m_tokens[m_pos]; }
  const Token &Next() {
    const Token &t = m_tokens[m_pos];
    // The position never passes the end token, so Peek stays in range however often Next is
    // called.
    if (t.kind != Token::kEnd) ++m_pos;
    return t;
  }
  bool AtEnd() const { return Peek().kind == Token::kEnd; }
  bool IsWord(const char *w) const { return Peek().kind == Token::kIdentifier && Peek().text == w; }
  bool IsPunct(const char *p) const { return Peek().kind == Token::kPunct && Peek().text == p; }
  void ExpectPunct(const char *p) {
    if (!IsPunct(p)) Fail(Peek(), std::string("expected '") + p + "'");
    Next();
  }
  std::string ExpectString() {
    if (Peek().kind != Token::kString) Fail(Peek(), "expected a string");
    std::string s = Next().text;
    while (Peek().kind == Token::kString) s += Next().text;  // adjacent strings join
    return s;
  }
  bool IsBegin() const { return IsWord("BEGIN") || IsPunct("{"); }
  bool IsEndOfBlock() const { return IsWord("END") || IsPunct("}"); }
  void ExpectBegin() {
    if (!IsBegin()) Fail(Peek(), "expected BEGIN");
    Next();
  }
  void ExpectEnd() {
    if (!IsEndOfBlock()) Fail(Peek(), "expected END");
    Next();
  }

  // The three operators share one precedence and group left to right, unlike C: 1 | 1 + 1 is (1 |
  // 1) + 1 = 2, where C gives 3.
  unsigned long Expression() {
    unsigned long v = Unary();
    while (IsPunct("|") || IsPunct("+") || IsPunct("-")) {
      const std::string op = Next().text;
      const unsigned long r = Unary();
      v = op == "|" ? (v | r) : op == "+" ? v + r : v - r;
    }
    // unsigned long may have 64 bits; the mask makes -1 come out as 0xFFFFFFFF there too.
    return v & 0xFFFFFFFFul;
  }

 private:
  unsigned long Unary() {
    if (IsPunct("-")) return (Next(), 0ul - Unary());
    if (IsPunct("~")) return (Next(), ~Unary());
    if (IsWord("NOT")) return (Next(), ~Unary());
    if (IsPunct("(")) {
      Next();
      const unsigned long v = Expression();
      ExpectPunct(")");
      return v;
    }
    const Token &t = Peek();
    if (t.kind == Token::kNumber) return Next().value;
    if (t.kind == Token::kIdentifier) {
      auto it = BuiltinNames().find(t.text);
      if (it != BuiltinNames().end()) return (Next(), it->second);
      Fail(t, "undefined name " + t.text);
    }
    Fail(t, "expected a number");
  }

  // Held by reference: the vector must outlive the parser and must not change, since callers also
  // keep references to tokens they have already passed.
  const std::vector<Token> &m_tokens;
  size_t m_pos = 0;
};

// Defined after Parser because it needs the complete class. A name that is neither a macro nor
// built in is an error here, where C's preprocessor would use 0.
unsigned long Preprocessor::EvaluateLine(const std::string &text, const Token &at) {
  std::vector<Token> expanded;
  for (const Token &t : Tokenise(text, at.file))
    if (t.kind != Token::kEnd) {
      Token copy = t;
      copy.line = at.line;
      Expand(copy, &expanded, 0);
    }
  Token end;
  end.kind = Token::kEnd;
  end.file = at.file;
  end.line = at.line;
  expanded.push_back(end);
  Parser p(expanded);
  const unsigned long v = p.Expression();
  if (!p.AtEnd()) Fail(at, "malformed #if");
  return v;
}

// GBK bytes to UTF-16LE code units.
std::u16string ToUtf16(const std::string &gbk, const Token &at) {
  std::u16string out;
  if (gbk.empty()) return out;
  iconv_t cd = iconv_open("UTF-16LE", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) Fail(at, "no GBK converter");
  // Two output bytes for each input byte are enough: an ASCII byte becomes one 16-bit unit, and so
  // does a two-byte GBK character.
  std::string buf(gbk.size() * 2 + 4, '\0');
  char *src = const_cast<char *>(gbk.data());
  size_t srcLeft = gbk.size();
  char *dst = &buf[0];
  size_t dstLeft = buf.size();
  const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  // Closed before the check because Fail throws and would otherwise leak the converter.
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) Fail(at, "text is not valid GBK");
  const size_t bytes = buf.size() - dstLeft;
  for (size_t i = 0; i + 1 < bytes; i += 2)
    out += static_cast<char16_t>(static_cast<uint8_t>(buf[i]) | (static_cast<uint8_t>(buf[i + 1]) << 8));
  return out;
}

void PutWord(std::vector<uint8_t> *b, uint32_t v) {
  b->push_back(static_cast<uint8_t>(v & 0xFF));
  b->push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void PutDword(std::vector<uint8_t> *b, uint32_t v) {
  PutWord(b, v & 0xFFFF);
  PutWord(b, v >> 16);
}
void Pad4(std::vector<uint8_t> *b) {
  while (b->size() % 4 != 0) b->push_back(0);
}

// One node of VS_VERSIONINFO: wLength, wValueLength (WCHARs for text, bytes
// otherwise), wType (1 text, 0 binary), key, padding, value, padding,
// children. wLength covers the node up to the end of its last child.
struct VersionNode {
  std::u16string key;
  std::vector<uint8_t> value;
  uint32_t valueLength = 0;
  bool text = false;
  std::vector<VersionNode> children;

  // Builds the node depth first. Each node is laid out from its own offset 0, and the parent
  // starts it on a multiple of 4, so local padding is also right in the finished block. For the
  // key "VS_VERSION_INFO" the header is 6 + 32 = 38 bytes, padded to 40.
  std::vector<uint8_t> Encode(const Token &at) const {
    std::vector<uint8_t> b;
    PutWord(&b, 0);
    PutWord(&b, valueLength);
    PutWord(&b, text ? 1 : 0);
    for (char16_t c : key) PutWord(&b, c);
    PutWord(&b, 0);
    Pad4(&b);
    b.insert(b.end(), value.begin(), value.end());
    for (const VersionNode &child : children) {
      // Padding goes in before a child, not after it, so it counts in the parent's length but not
      // in the previous child's.
      Pad4(&b);
      const std::vector<uint8_t> c = child.Encode(at);
      b.insert(b.end(), c.begin(), c.end());
    }
    if (b.size() > 0xFFFF) Fail(at, "version resource too large");
    b[0] = static_cast<uint8_t>(b.size() & 0xFF);
    b[1] = static_cast<uint8_t>(b.size() >> 8);
    return b;
  }
};

VersionNode TextValue(const std::string &key, const std::string &text, const Token &at) {
  VersionNode n;
  n.key = ToUtf16(key, at);
  n.text = true;
  std::u16string value = ToUtf16(text, at);
  // A value written with a trailing "\0" keeps a single NUL.
  while (!value.empty() && value.back() == 0) value.pop_back();
  // Even an empty text keeps this NUL. "1.0" gives four units, so valueLength is 4 while value
  // holds 8 bytes.
  value += char16_t(0);
  for (char16_t c : value) PutWord(&n.value, c);
  n.valueLength = static_cast<uint32_t>(value.size());
  return n;
}

// Reads one BEGIN ... END body and calls itself for each BLOCK. The outermost body has depth 0,
// which allows five BLOCKs inside one another; a sixth fails.
std::vector<VersionNode> ParseVersionBlock(Parser &p, int depth) {
  std::vector<VersionNode> nodes;
  p.ExpectBegin();
  while (!p.IsEndOfBlock()) {
    const Token &at = p.Peek();
    if (p.IsWord("BLOCK")) {
      p.Next();
      VersionNode n;
      n.key = ToUtf16(p.ExpectString(), at);
      n.text = true;
      if (depth > 4) Fail(at, "blocks nested too deeply");
      n.children = ParseVersionBlock(p, depth + 1);
      nodes.push_back(std::move(n));
    } else if (p.IsWord("VALUE")) {
      p.Next();
      const std::string key = p.ExpectString();
      p.ExpectPunct(",");
      if (p.Peek().kind == Token::kString) {
        nodes.push_back(TextValue(key, p.ExpectString(), at));
      } else {
        VersionNode n;
        n.key = ToUtf16(key, at);
        for (;;) {
          // Numbers are stored as 16-bit words and counted in bytes: 0x0804, 1200 gives 04 08 B0
          // 04 and a valueLength of 4.
          PutWord(&n.value, static_cast<uint32_t>(p.Expression() & 0xFFFF));
          if (!p.IsPunct(",")) break;
          p.Next();
        }
        n.valueLength = static_cast<uint32_t>(n.value.size());
        nodes.push_back(std::move(n));
      }
    } else {
      Fail(at, "expected BLOCK, VALUE or END");
    }
  }
  p.ExpectEnd();
  return nodes;
}

std::vector<uint8_t> ParseVersionInfo(Parser &p, const Token &at) {
  uint32_t fileVersion[4] = {0, 0, 0, 0}, productVersion[4] = {0, 0, 0, 0};
  uint32_t flagsMask = 0x3F, flags = 0, os = 4, type = 2, subtype = 0;
  // Missing trailing parts stay as they were, so "FILEVERSION 1,2" gives 1,2,0,0. A comma after
  // the fourth number is not consumed and makes the statement loop fail.
  auto versionQuad = [&](uint32_t *quad) {
    for (int i = 0; i < 4; ++i) {
      quad[i] = static_cast<uint32_t>(p.Expression() & 0xFFFF);
      if (i < 3) {
        if (!p.IsPunct(",")) break;
        p.Next();
      }
    }
  };
  while (!p.IsBegin()) {
    const Token &t = p.Peek();
    if (t.kind != Token::kIdentifier) Fail(t, "expected a VERSIONINFO statement or BEGIN");
    const std::string word = p.Next().text;
    if (word == "FILEVERSION")
      versionQuad(fileVersion);
    else if (word == "PRODUCTVERSION")
      versionQuad(productVersion);
    else if (word == "FILEFLAGSMASK")
      flagsMask = static_cast<uint32_t>(p.Expression());
    else if (word == "FILEFLAGS")
      flags = static_cast<uint32_t>(p.Expression());
    else if (word == "FILEOS")
      os = static_cast<uint32_t>(p.Expression());
    else if (word == "FILETYPE")
      type = static_cast<uint32_t>(p.Expression());
    else if (word == "FILESUBTYPE")
      subtype = static_cast<uint32_t>(p.Expression());
    else
      Fail(t, "unknown VERSIONINFO statement " + word);
  }
  VersionNode root;
  root.key = u"VS_VERSION_INFO";
  // The fields follow the order of VS_FIXEDFILEINFO, 52 bytes in all. Each version packs two parts
  // to a DWORD, high part first: 1,2,3,4 becomes 0x00010002 and 0x00030004.
  const uint32_t fixed[13] = {0xFEEF04BDu,
                              0x00010000u,
                              (fileVersion[0] << 16) | fileVersion[1],
                              (fileVersion[2] << 16) | fileVersion[3],
                              (productVersion[0] << 16) | productVersion[1],
                              (productVersion[2] << 16) | productVersion[3],
                              flagsMask,
                              flags,
                              os,
                              type,
                              subtype,
                              0,
                              0};
  for (uint32_t v : fixed) PutDword(&root.value, v);
  root.valueLength = static_cast<uint32_t>(root.value.size());
  root.children = ParseVersionBlock(p, 0);
  return root.Encode(at);
}

// A relative name is looked for in the folder of the script given to CompileScript, even when the
// statement stands in an included file.
std::vector<uint8_t> ReadImage(const std::string &name, const std::string &scriptDir, uint16_t kind, const Token &at,
                               CompileResult *result) {
  const std::string path = name.size() > 0 && name[0] == '/' ? name : scriptDir + "/" + name;
  std::string bytes;
  if (!ReadFile(path, &bytes)) Fail(at, "cannot read " + path);
  result->dependencies.push_back(path);
  // An .ico or .cur file starts with 0, its kind (1 icon, 2 cursor) and an
  // image count of at least one.
  const auto *b = reinterpret_cast<const uint8_t *>(bytes.data());
  if (bytes.size() < 6 || b[0] != 0 || b[1] != 0 || b[2] != kind || b[3] != 0 || (b[4] | b[5]) == 0)
    Fail(at, path + (kind == 1 ? " is no icon file" : " is no cursor file"));
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

CompileResult CompileScript(const std::string &path, const std::vector<std::string> &includeDirs,
                            const std::vector<std::string> &defines) {
  CompileResult result;
  Preprocessor pre(includeDirs, defines);
  const std::vector<Token> tokens = pre.Run(path, &result);
  Parser p(tokens);
  uint32_t language = 0;
  while (!p.AtEnd()) {
    const Token &at = p.Peek();
    if (p.IsWord("LANGUAGE")) {
      p.Next();
      const uint32_t primary = static_cast<uint32_t>(p.Expression());
      p.ExpectPunct(",");
      const uint32_t sub = static_cast<uint32_t>(p.Expression());
      // The sublanguage sits above the ten primary bits: LANG_CHINESE (4) with
      // SUBLANG_CHINESE_SIMPLIFIED (2) gives 2048 + 4 = 0x0804. The value holds for all following
      // resources until the next LANGUAGE.
      language = ((sub << 10) | primary) & 0xFFFF;
      continue;
    }
    const uint32_t id = static_cast<uint32_t>(p.Expression());
    if (id == 0 || id > 0xFFFF) Fail(at, "resource id out of range");
    const Token &kindTok = p.Next();
    if (kindTok.kind != Token::kIdentifier) Fail(kindTok, "expected a resource type");
    while (p.IsWord("DISCARDABLE") || p.IsWord("MOVEABLE") || p.IsWord("PURE") || p.IsWord("PRELOAD") ||
           p.IsWord("LOADONCALL") || p.IsWord("FIXED") || p.IsWord("IMPURE"))
      p.Next();
    Resource r;
    r.id = id;
    r.language = language;
    if (kindTok.text == "ICON" || kindTok.text == "CURSOR") {
      const bool icon = kindTok.text == "ICON";
      r.type = icon ? kGroupIcon : kGroupCursor;
      r.data = ReadImage(p.ExpectString(), DirectoryOf(path), icon ? 1 : 2, kindTok, &result);
    } else if (kindTok.text == "VERSIONINFO") {
      r.type = kVersion;
      r.data = ParseVersionInfo(p, kindTok);
    } else {
      Fail(kindTok, "unsupported resource type " + kindTok.text);
    }
    // Type, id and language together form the key, so one id may serve an icon and a cursor, or
    // the same type in two languages.
    for (const Resource &other : result.resources)
      if (other.type == r.type && other.id == r.id && other.language == r.language)
        Fail(at, "duplicate resource " + std::to_string(id));
    result.resources.push_back(std::move(r));
  }
  return result;
}

std::vector<uint8_t> BuildDirectory(const std::vector<Resource> &resources) {
  std::vector<uint8_t> out;
  const size_t tableEnd = sizeof(plat::ResourceHeader) + resources.size() * sizeof(plat::ResourceEntry);
  out.resize(tableEnd);
  plat::ResourceHeader header;
  std::memcpy(header.magic, plat::kResourceMagic, sizeof header.magic);
  header.count = static_cast<uint32_t>(resources.size());
  header.reserved = 0;
  std::memcpy(out.data(), &header, sizeof header);
  // Every data block starts on a multiple of 8: one ending at byte 74 is followed by six zero
  // bytes and the next begins at 80. e.size leaves the padding out, and e.offset counts from the
  // start of the returned block.
  for (size_t i = 0; i < resources.size(); ++i) {
    while (out.size() % 8 != 0) out.push_back(0);
    plat::ResourceEntry e;
    e.type = resources[i].type;
    e.id = resources[i].id;
    e.language = resources[i].language;
    e.size = static_cast<uint32_t>(resources[i].data.size());
    e.offset = static_cast<uint32_t>(out.size());
    e.index = static_cast<uint32_t>(i);
    // out.data() is asked for anew each time because the growing vector may move its storage.
    std::memcpy(out.data() + sizeof header + i * sizeof e, &e, sizeof e);
    out.insert(out.end(), resources[i].data.begin(), resources[i].data.end());
  }
  return out;
}

}  // namespace zrrc
