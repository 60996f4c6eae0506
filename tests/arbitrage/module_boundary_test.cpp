/*
 * Exercises the border between the arbitrage module and its host program, from both sides. At
 * compile time the table of exports is compared type by type with the module's declarations; at
 * run time the tests call the exports and their helpers and look at the bytes, the current MFC
 * module state, the debug text and the callback arguments that result. The callbacks and the
 * display scheme live in the module between calls, and the recording callbacks write to one global
 * record, so the callback fixture clears that record before each test and unregisters the
 * callbacks after it.
 */
#include <afxwin.h>
#include <stdlib.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "module/ArbitrageExports.h"
#include "module/DisplayScheme.h"
#include "module/ExportGuard.h"
#include "module/HostCallbacks.h"
#include "module/ModuleInfo.h"
#include "module/WindowRegistry.h"
#include "module/ZR_Arbitrage.h"

namespace {

// The terminals' table of the exports, in the module's own types, has the
// very types of the module's declarations.
typedef ArbitrageExports<HostRequestFunc, HostLinkFunc, SchemeColourBlock, SchemeFontBlock> ModuleExportTable;
// The comparison is exact: return type, parameters and, where the platform tells them apart,
// calling convention must all agree. A mismatch stops the build with the function's name as the
// message.
#define ZR_SAME_TYPE(member, function) \
  static_assert(std::is_same<decltype(ModuleExportTable::member), decltype(&function)>::value, #function)
ZR_SAME_TYPE(ArrangeWnd, ZR_ArrangeWnd);
ZR_SAME_TYPE(ExitModule, ZR_ExitModule);
ZR_SAME_TYPE(GetCurrentGPInfo, ZR_GetCurrentGPInfo);
ZR_SAME_TYPE(GetModuleInfo, ZR_GetModuleInfo);
ZR_SAME_TYPE(InitModule, ZR_InitModule);
ZR_SAME_TYPE(ProcMsg, ZR_ProcMsg);
ZR_SAME_TYPE(RegisterCallBack, ZR_RegisterCallBack);
ZR_SAME_TYPE(SetCurrentGPCode, ZR_SetCurrentGPCode);
ZR_SAME_TYPE(SetScheme, ZR_SetScheme);
ZR_SAME_TYPE(ShowFunc, ZR_ShowFunc);
ZR_SAME_TYPE(ShowModule, ZR_ShowModule);
ZR_SAME_TYPE(UnInitModule, ZR_UnInitModule);
#undef ZR_SAME_TYPE

// The 0xFF filling makes each byte visible: the zeros between the texts must really be written
// within the first 345 bytes, and the 55 bytes behind them must stay as they were.
TEST(ModuleInfo, WritesExactlyTheRecordIntoAFilledBuffer) {
  std::vector<BYTE> buf(400, 0xFF);
  ZR_GetModuleInfo(buf.data());
  std::vector<BYTE> expected(345, 0);
  // Copies the text without its NUL; the terminator and the padding come from the zeroed vector.
  // The texts start 41 bytes apart (4, 45, 86, 127), which leaves room for 40 bytes and a NUL.
  auto put = [&](size_t at, const char *text) { std::copy(text, text + std::strlen(text), expected.begin() + at); };
  put(4, "Arbitrage");
  put(45, "\xCC\xD7\xC0\xFB\xBE\xD8\xD5\xF3");  // 套利矩阵
  put(86, "Varnel");
  put(127, "V1.00");
  // 168 is 127 + 41, the first byte behind the last text. The neighbouring bytes are expected to
  // be zero.
  expected[168] = 4;
  expected[176] = 1;
  EXPECT_EQ(std::vector<BYTE>(buf.begin(), buf.begin() + 345), expected);
  for (size_t i = 345; i < buf.size(); ++i) ASSERT_EQ(buf[i], 0xFF) << "byte " << i;
}

// The caller's state is a local object that differs from the module's static one, so both the
// switch on entry and the return to the caller's state can be observed by address.
TEST(ExportGuard, ModuleStateIsCurrentInsideAndRestoredOnEveryWayOut) {
  AFX_MODULE_STATE caller = {};
  AFX_MANAGE_STATE(&caller);
  AFX_MODULE_STATE *inside = nullptr;
  // The first argument is the result used when the callable throws; here it returns normally, so
  // its own 5 must come through instead of -1.
  EXPECT_EQ(CallGuarded(-1,
                        [&] {
                          inside = AfxGetModuleState();
                          return 5;
                        }),
            5);
  EXPECT_EQ(inside, AfxGetStaticModuleState());
  EXPECT_NE(inside, &caller);
  EXPECT_EQ(AfxGetModuleState(), &caller);

  EXPECT_EQ(CallGuarded(-1, []() -> int { throw std::runtime_error("inside"); }), -1);
  EXPECT_EQ(AfxGetModuleState(), &caller);
  // The form without a fallback serves callables that return nothing. An int is not derived from
  // std::exception, so this passes only if the guard also stops foreign types.
  CallGuarded([] { throw 42; });
  EXPECT_EQ(AfxGetModuleState(), &caller);
}

// Both branches replace an existing value and return 0 on success, which is what the caller
// asserts.
int SetEnv(const char *pszName, const char *pszValue) {
#if defined(_WIN32)
  return _putenv_s(pszName, pszValue);
#else
  return setenv(pszName, pszValue, 1);
#endif
}

// With a debugger listening (here: ZR_DEBUG_OUTPUT set), each stopped
// exception is reported once, naming the export and what the exception says.
// (The variable is read once per process; that nothing is written without it
// is the platform's own test.)
TEST(ExportGuard, StoppedExceptionsAreReportedThroughOutputDebugString) {
  ASSERT_EQ(0, SetEnv("ZR_DEBUG_OUTPUT", "1"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(CallGuarded(
                -1, []() -> int { throw std::runtime_error("no room"); }, "ZR_ProcMsg"),
            -1);
  CallGuarded([] { throw 42; }, "ZR_ExitModule");
  // A call that does not throw must leave no trace in the captured text, so the expected output
  // below holds two lines for three calls.
  EXPECT_EQ(CallGuarded(
                7, [] { return 7; }, "ZR_InitModule"),
            7);
  EXPECT_EQ(
      "ZR_Arbitrage: ZR_ProcMsg stopped an exception: no room\n"
      "ZR_Arbitrage: ZR_ExitModule stopped an exception: an exception of no standard type\n",
      testing::internal::GetCapturedStderr());

  // By default the report names the function that called the guard.
  testing::internal::CaptureStderr();
  // TestBody is the method that the TEST macro wraps around this code, hence the name in the
  // expected line.
  CallGuarded([] { throw std::runtime_error("inside"); });
  EXPECT_EQ("ZR_Arbitrage: TestBody stopped an exception: inside\n", testing::internal::GetCapturedStderr());
}

// The state is compared once, after the last call: a guard puts back whatever state it found on
// entry, so one leaked by an earlier export would still be current at the end.
TEST(Exports, EveryGuardedExportRestoresTheCallersState) {
  AFX_MODULE_STATE caller = {};
  AFX_MANAGE_STATE(&caller);
  SchemeColourBlock colours = {};
  SchemeFontBlock fonts = {};
  EXPECT_EQ(ZR_InitModule(), 1);
  EXPECT_EQ(ZR_SetCurrentGPCode(), 1);
  EXPECT_EQ(ZR_ShowFunc(), 1);
  ZR_RegisterCallBack(nullptr, nullptr);
  ZR_SetScheme(colours, fonts);
  // No window comes of a NULL first argument, and the calls that follow still pass the same 9, so
  // they must cope with a slot that has nothing to show.
  EXPECT_EQ(ZR_ShowModule(NULL, 0, 9), 0);
  ZR_ArrangeWnd(300, 200, 9);
  // Message and arguments equal those of the next call except for the last one: 9 gives 0 and 0
  // gives 1.
  EXPECT_EQ(ZR_ProcMsg(3033, 1, 0, 9), 0);
  EXPECT_EQ(ZR_ProcMsg(3033, 1, 0, 0), 1);
  ZR_ExitModule(9);
  ZR_GetCurrentGPInfo();
  ZR_UnInitModule();
  EXPECT_EQ(AfxGetModuleState(), &caller);
}

// Slot 7 is looked up twice and must appear once. As a signed number 0x80000000 would be negative
// and come first; in unsigned order it comes last. Entries that hold a null window are visited
// too.
TEST(WindowRegistry, LookupInsertsNullAndIterationIsInUnsignedOrder) {
  WindowRegistry registry;
  EXPECT_EQ(registry.LookupOrInsert(7), nullptr);
  registry.LookupOrInsert(0x80000000u);
  registry.LookupOrInsert(5);
  registry.LookupOrInsert(7);
  std::vector<UINT> order;
  registry.ForEach([&](UINT slot, CArbMatrixWnd *) { order.push_back(slot); });
  EXPECT_EQ(order, (std::vector<UINT>{5, 7, 0x80000000u}));
}

TEST(DisplayScheme, StoredByteForByteAndReadByName) {
  SchemeColourBlock colours;
  SchemeFontBlock fonts;
  // 7 and 256 have no common factor, so these 160 bytes all differ and a copy that is shifted or
  // cut short cannot compare equal.
  for (int i = 0; i < 160; ++i) colours.abyData[i] = static_cast<BYTE>(i * 7 + 1);
  for (int i = 0; i < 126; ++i) fonts.abyData[i] = static_cast<BYTE>(0x41 + i % 26);
  // A slot is four bytes wide, so slot 11 covers bytes 44 to 47.
  auto setSlot = [&](int slot, COLORREF c) { std::memcpy(colours.abyData + 4 * slot, &c, 4); };
  setSlot(0, RGB(1, 2, 3));
  setSlot(2, RGB(4, 5, 6));
  setSlot(5, RGB(255, 0, 0));
  setSlot(7, RGB(0, 255, 0));
  setSlot(8, RGB(7, 8, 9));
  setSlot(11, RGB(10, 11, 12));
  // A font entry takes 42 bytes: 40 for the face and 2 for the height. The fifth byte copied is
  // the NUL, without which the letters filled in above would become part of the name.
  std::memcpy(fonts.abyData, "\xCB\xCE\xCC\xE5", 5);  // 宋体
  fonts.abyData[40] = 0xF4;                           // -12, little-endian
  fonts.abyData[41] = 0xFF;
  // The list font's face fills all 40 bytes without a NUL.
  fonts.abyData[82] = 14;
  fonts.abyData[83] = 0;

  ZR_SetScheme(colours, fonts);
  const DisplayScheme &scheme = GetDisplayScheme();
  EXPECT_EQ(std::memcmp(&scheme.Colours(), &colours, 160), 0);
  EXPECT_EQ(std::memcmp(&scheme.Fonts(), &fonts, 126), 0);
  EXPECT_EQ(scheme.BackColor(), RGB(1, 2, 3));
  EXPECT_EQ(scheme.TextColor(), RGB(4, 5, 6));
  EXPECT_EQ(scheme.UpColor(), RGB(255, 0, 0));
  EXPECT_EQ(scheme.DownColor(), RGB(0, 255, 0));
  EXPECT_EQ(scheme.FlatColor(), RGB(7, 8, 9));
  EXPECT_EQ(scheme.SelectColor(), RGB(10, 11, 12));
  EXPECT_STREQ(scheme.MatrixFont().szFaceName, "\xCB\xCE\xCC\xE5");
  EXPECT_EQ(scheme.MatrixFont().nHeight, -12);
  // The string constructor reads up to a NUL, so equality shows that the returned face ends after
  // its 40 bytes (42 to 81 of the block) and does not run on into the height.
  EXPECT_EQ(std::string(scheme.ListFont().szFaceName), std::string(fonts.abyData + 42, fonts.abyData + 82));
  EXPECT_EQ(scheme.ListFont().nHeight, 14);
}

// The font rule seen through what GDI made of it: the height's sign decides
// between character and cell height, 0 is the face's default size, and every
// other field is fixed whatever the entry holds.
TEST(DisplayScheme, SchemeFontFollowsTheHeightRuleAndFixedFields) {
  HDC hdc = CreateCompatibleDC(NULL);
  ASSERT_NE(hdc, nullptr);
  // Creates the font, reads back its LOGFONT if asked and measures it in the memory DC. The
  // previous font is selected again before the deletion, because a font must not be deleted while
  // a DC holds it.
  auto metricsOf = [&](short nHeight, LOGFONTA *pLogFont) {
    SchemeFont entry = {};
    std::memcpy(entry.szFaceName, "\xCB\xCE\xCC\xE5", 5);  // 宋体
    entry.nHeight = nHeight;
    HFONT hFont = CreateSchemeFont(entry);
    EXPECT_NE(hFont, nullptr);
    if (pLogFont != nullptr) {
      EXPECT_EQ(GetObjectA(hFont, sizeof *pLogFont, pLogFont), static_cast<int>(sizeof *pLogFont));
    }
    HGDIOBJ hOld = SelectObject(hdc, hFont);
    TEXTMETRICA tm = {};
    EXPECT_TRUE(GetTextMetricsA(hdc, &tm));
    SelectObject(hdc, hOld);
    EXPECT_TRUE(DeleteObject(hFont));
    return tm;
  };
  LOGFONTA lf = {};
  const TEXTMETRICA minus12 = metricsOf(-12, &lf);
  // Character height is cell height without internal leading; a negative height asks for exactly
  // that, so -12 must give 12.
  EXPECT_EQ(minus12.tmHeight - minus12.tmInternalLeading, 12);
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(lf.lfWidth | lf.lfEscapement | lf.lfOrientation, 0);
  EXPECT_EQ(lf.lfWeight, 400);
  EXPECT_EQ(lf.lfItalic | lf.lfUnderline | lf.lfStrikeOut | lf.lfCharSet, 0);
  EXPECT_EQ(lf.lfOutPrecision | lf.lfClipPrecision | lf.lfQuality, 0);
  // 0x20 is FF_SWISS with the default pitch.
  EXPECT_EQ(lf.lfPitchAndFamily, 0x20);
  EXPECT_STREQ(lf.lfFaceName, "\xCB\xCE\xCC\xE5");

  const TEXTMETRICA plus12 = metricsOf(12, nullptr);
  EXPECT_LE(plus12.tmHeight, 12);
  // A positive height limits the whole cell, so once the leading is taken off fewer than 12 units
  // remain.
  EXPECT_LT(plus12.tmHeight - plus12.tmInternalLeading, 12);

  const TEXTMETRICA zero = metricsOf(0, &lf);
  EXPECT_EQ(lf.lfHeight, 0);
  EXPECT_GT(zero.tmHeight, 0);
  DeleteDC(hdc);
}

// What the test callbacks received.
struct Received {
  int nCalls = 0;
  std::string strCode, strLink;
  short nMarket = 0;
  // The members checked for 0 start at -5, and the reserved blocks at 1, so that a zero found
  // later was really delivered by a callback.
  int nRequest = 0, nMode = 0, nOne = -5, nZero = -5, nLength = 0, nKind = 0, nLinkMarket = 0, nR1 = -5, nR2 = -5;
  void *pBuffer = nullptr;
  HostReserved r1 = {1, 1, 1}, r2 = {1, 1, 1};
};
// Global because the callbacks are plain functions whose parameters carry no pointer to a test.
Received g_received;

int CALLBACK RecordRequest(LPCSTR pszCode, short nMarket, int nRequest, void *pBuffer, int nMode, HostReserved r1,
                           HostReserved r2, int nOne, int nZero) {
  Received &r = g_received;
  ++r.nCalls;
  // Copied into a string, so the checks do not depend on how long the caller keeps its text alive.
  r.strCode = pszCode;
  r.nMarket = nMarket;
  r.nRequest = nRequest;
  r.pBuffer = pBuffer;
  r.nMode = nMode;
  r.r1 = r1;
  r.r2 = r2;
  r.nOne = nOne;
  r.nZero = nZero;
  // An arbitrary value that shows the callback's result reaching the caller of CallHostRequest.
  return 321;
}

int CALLBACK RecordLink(LPCSTR pszCode, int nMarket, LPCSTR pszLink, int nLength, int nKind, int nR1, int nR2) {
  Received &r = g_received;
  ++r.nCalls;
  r.strCode = pszCode;
  r.nLinkMarket = nMarket;
  r.strLink.assign(pszLink, static_cast<size_t>(nLength));
  // The length leaves out the terminator, yet the terminator must stand right behind the text.
  EXPECT_EQ(pszLink[nLength], '\0');
  r.nLength = nLength;
  r.nKind = nKind;
  r.nR1 = nR1;
  r.nR2 = nR2;
  return 0;
}

class HostCallbacks : public ::testing::Test {
 protected:
  void SetUp() override { g_received = Received(); }
  void TearDown() override { ZR_RegisterCallBack(nullptr, nullptr); }
};

TEST_F(HostCallbacks, WithoutCallbacksRequestsGetNothingAndLinksAreDropped) {
  ZR_RegisterCallBack(nullptr, nullptr);
  BYTE buf[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(CallHostRequest("", -1, 116, buf, 1), 0);
  for (BYTE b : buf) EXPECT_EQ(b, 9);
  SendHostLink("TLCFG");
  SendHostLink("tlcancel_%d", 3);
  EXPECT_EQ(g_received.nCalls, 0);
}

TEST_F(HostCallbacks, RequestPassesEveryArgument) {
  ZR_RegisterCallBack(RecordRequest, RecordLink);
  int buffer = 0;
  EXPECT_EQ(CallHostRequest("IF2409", 47, 104, &buffer, 1), 321);
  EXPECT_EQ(g_received.strCode, "IF2409");
  EXPECT_EQ(g_received.nMarket, 47);
  EXPECT_EQ(g_received.nRequest, 104);
  EXPECT_EQ(g_received.pBuffer, &buffer);
  EXPECT_EQ(g_received.nMode, 1);
  EXPECT_EQ(g_received.r1.dwValue | g_received.r1.wValue | g_received.r1.byValue, 0u);
  EXPECT_EQ(g_received.r2.dwValue | g_received.r2.wValue | g_received.r2.byValue, 0u);
  EXPECT_EQ(g_received.nOne, 1);
  EXPECT_EQ(g_received.nZero, 0);
  // Negative values must keep their sign on the way through the short market parameter and the
  // mode.
  CallHostRequest("", -1, 117, nullptr, -1);
  EXPECT_EQ(g_received.nMarket, -1);
  EXPECT_EQ(g_received.nMode, -1);
}

TEST_F(HostCallbacks, LinksArePrefixedWithTheirLengthAndValuesTakenWhole) {
  ZR_RegisterCallBack(RecordRequest, RecordLink);
  const std::string prefix = HostLinkPrefix;
  ASSERT_GT(prefix.size(), 3u);
  EXPECT_EQ(prefix.back(), '/');
  EXPECT_NE(prefix.find("://"), std::string::npos);

  SendHostLink("TLCFG");
  EXPECT_EQ(g_received.strLink, prefix + "TLCFG");
  EXPECT_EQ(g_received.nLength, static_cast<int>(prefix.size()) + 5);
  EXPECT_EQ(g_received.strCode, "");
  EXPECT_EQ(g_received.nLinkMarket, -1);
  EXPECT_EQ(g_received.nKind, 15);
  EXPECT_EQ(g_received.nR1, 0);
  EXPECT_EQ(g_received.nR2, 0);

  SendHostLink("tlfinish_%d", -2147483647 - 1);
  EXPECT_EQ(g_received.strLink, prefix + "tlfinish_-2147483648");
  // Outside text is a value, never a format; long values arrive whole.
  const std::string code(70000, 'x');
  SendHostLink("tloverlap_%d#%s_%d#%s", 1, "%s%n%d", 2, code.c_str());
  EXPECT_EQ(g_received.strLink, prefix + "tloverlap_1#%s%n%d_2#" + code);
  EXPECT_EQ(g_received.nLength, static_cast<int>(g_received.strLink.size()));
}

}  // namespace
