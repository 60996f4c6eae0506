#include "commands/CommandOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>
#include <string_view>

#include <zr_version.h>

#include "util/EchoText.h"
#include "util/StrictNumber.h"

namespace varnel {

namespace {

constexpr int64_t kMinScreen = 64;
constexpr int64_t kMaxScreen = 8192;
// A window surface keeps at most 2^24 pixels; a larger screen could not be
// shown whole, so it is refused rather than cut.
constexpr int64_t kMaxScreenPixels = int64_t(1) << 24;

std::string Quoted(const std::string &strValue) { return "'" + strValue + "'"; }

// A validator that takes what `accepts` takes and otherwise says, in
// words, what the value should have been.
CLI::Validator Rule(std::function<bool(const std::string &)> accepts, const std::string &strWanted) {
  // CLI11 takes an empty string from a validator as acceptance and anything else as the error
  // text, so a refused "7" for --contracts reads "'7' is not 4 or 5".
  return CLI::Validator(
      [accepts, strWanted](std::string &strValue) {
        return accepts(strValue) ? std::string() : Quoted(strValue) + " is not " + strWanted;
      },
      "", "");
}

// Both bounds are inclusive. The parsed number is dropped here, because CLI11 converts the text
// again when it stores the value.
CLI::Validator IntegerIn(int64_t nMin, int64_t nMax, const std::string &strWanted) {
  return Rule(
      [nMin, nMax](const std::string &strValue) {
        int64_t n = 0;
        return ParseDecimalInt(strValue, nMin, nMax, n);
      },
      strWanted);
}

// The comparison is on the text as typed, even for options stored as numbers: "4" passes for
// --contracts, but "04" does not.
CLI::Validator OneOf(std::vector<std::string> values, const std::string &strWanted) {
  return Rule(
      [values](const std::string &strValue) {
        for (const std::string &strAllowed : values) {
          if (strValue == strAllowed) return true;
        }
        return false;
      },
      strWanted);
}

// Splits at the first 'x' and sets nWidth and nHeight only when the whole text is acceptable, so a
// refused size leaves the caller's values as they were.
bool ParseSize(const std::string &strValue, int &nWidth, int &nHeight) {
  const size_t nX = strValue.find('x');
  if (nX == std::string::npos) {
    return false;
  }
  int64_t nW = 0, nH = 0;
  // The product is reached only after both sides have parsed within range, and as int64_t it
  // cannot overflow. 4096x4096 is exactly 16777216 pixels and passes; 8192x8192 has sides in range
  // but 67108864 pixels and is refused.
  if (!ParseDecimalInt(std::string_view(strValue).substr(0, nX), kMinScreen, kMaxScreen, nW) ||
      !ParseDecimalInt(std::string_view(strValue).substr(nX + 1), kMinScreen, kMaxScreen, nH) ||
      nW * nH > kMaxScreenPixels) {
    return false;
  }
  nWidth = static_cast<int>(nW);
  nHeight = static_cast<int>(nH);
  return true;
}

// The options every command may take, each with the commands that take it.
struct OptionTable {
  // Options write straight into this object, whichever command they were given to. Sharing the
  // fields between commands works because only one command is accepted per run.
  CommandArgs &args;
  // Size and scheme have no field of their own type to bind to, so their text waits here until the
  // parse has succeeded. Empty means the option was not given.
  std::string strSize;
  std::string strScheme;

  void Add(CLI::App &app, unsigned nAllowed) {
    Value(app, nAllowed, kOptPlugin, "--plugin", args.strPlugin, "PATH",
          "the plug-in (default: " VARNEL_PLUGIN_FILE " beside varnel)");
    Value(app, nAllowed, kOptOut, "--out", args.strOut, "FILE.png", "where the picture goes",
          Rule([](const std::string &s) { return !s.empty(); }, "a file name"));
    Value(app, nAllowed, kOptSize, "--size", strSize, "WxH",
          "the screen, 64x64 to 8192x8192, at most 2^24 pixels (default 1280x800)",
          Rule(
              [](const std::string &s) {
                int w = 0, h = 0;
                return ParseSize(s, w, h);
              },
              "WIDTHxHEIGHT from 64x64 to 8192x8192 of at most 16777216 pixels"));
    Value(app, nAllowed, kOptScheme, "--scheme", strScheme, "dark|light",
          "the colours; both red for a rise, green for a fall (default dark)",
          OneOf({"dark", "light"}, "dark or light"));
    Value(app, nAllowed, kOptContracts, "--contracts", args.nContracts, "4|5",
          "the contract list: a five- or six-wide matrix (default 5)", OneOf({"4", "5"}, "4 or 5"));
    Value(app, nAllowed, kOptOrders, "--orders", args.nOrders, "N", "sample orders in the book, 0 to 200 (default 6)",
          IntegerIn(0, 200, "a count from 0 to 200"));
    Value(app, nAllowed, kOptSeed, "--seed", args.nSeed, "S", "the market's random walk, 0 to 2^63-1 (default 1)",
          IntegerIn(0, INT64_MAX, "a seed from 0 to 9223372036854775807"));
    Value(app, nAllowed, kOptRate, "--rate", args.nRate, "R", "quote ticks a second, 0 (none) to 100 (default 2)",
          IntegerIn(0, 100, "a rate from 0 to 100 quotes a second"));
    Value(app, nAllowed, kOptReplay, "--replay", args.strReplay, "FILE.csv",
          "quotes from a replay file at the quote ticks");
    Value(app, nAllowed, kOptSlots, "--slots", args.nSlots, "N", "slots shown, 1 to 9 (default 2)",
          IntegerIn(1, 9, "a slot count from 1 to 9"));
    Value(app, nAllowed, kOptScale, "--scale", args.nScale, "1|2",
          "every pixel shown this many times as large (default 1; varnel.exe takes only 1)",
          OneOf({"1", "2"}, "1 or 2"));
    Value(app, nAllowed, kOptFrames, "--frames", args.nFrames, "N",
          "present N frames (fewer once the screen is still), save the last to --out, end",
          IntegerIn(1, 100000, "a frame count from 1 to 100000"));
    Value(app, nAllowed, kOptMeasure, "--measure", args.nMeasureSeconds, "SECONDS",
          "run this long, then print frames a second and CPU used (1 to 3600)",
          IntegerIn(1, 3600, "a duration from 1 to 3600 seconds"));
    Value(app, nAllowed, kOptUntil, "--until", args.nUntilMs, "MS",
          "stop at this time of the record, in milliseconds from its start",
          IntegerIn(0, int64_t(1) << 50, "a time in milliseconds from 0"));
    Flag(app, nAllowed, kOptSettings, "--settings", args.bSettings, "start from the saved settings (run always does)");
    Flag(app, nAllowed, kOptVerbose, "--verbose", args.bVerbose, "log every request, link and menu");
  }

  // Registers one option that takes a value, if the command's mask has its bit. An option left out
  // here is unknown to the command, which is what CheckOptionWords relies on to refuse it.
  template <typename T>
  void Value(CLI::App &app, unsigned nAllowed, CommandOption bit, const char *pszName, T &value, const char *pszType,
             const char *pszHelp, const CLI::Validator &check = CLI::Validator()) {
    if ((nAllowed & bit) == 0) return;
    CLI::Option *pOption = app.add_option(pszName, value, pszHelp)->type_name(pszType)->check(check);
    pOption->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    // Records that the option was given, which the value alone cannot show: "--rate 2" stores the
    // default but still sets kOptRate in nGiven.
    pOption->each([this, bit](const std::string &) { args.nGiven |= bit; });
  }

  // Works as Value does for an option without a value. The callback runs during the parse, long
  // after this call has returned, so value must refer to a field that is still alive then, as the
  // fields of args are.
  void Flag(CLI::App &app, unsigned nAllowed, CommandOption bit, const char *pszName, bool &value,
            const char *pszHelp) {
    if ((nAllowed & bit) == 0) return;
    app.add_flag_callback(
           pszName,
           [this, bit, &value] {
             value = true;
             args.nGiven |= bit;
           },
           pszHelp)
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  }
};

// The options shared by run, snapshot and script; info takes none of them.
const unsigned kTerminalOptions =
    kOptSize | kOptScheme | kOptContracts | kOptOrders | kOptSeed | kOptRate | kOptReplay | kOptVerbose;

// One line from a parse error: CLI11's own words, with our option names.
std::string ErrorLine(const CLI::ParseError &error) {
  std::string strLine = error.what();
  // An error text may span several lines; only the first is kept, so that the caller can add its
  // hint on the same line.
  const size_t nNewline = strLine.find('\n');
  if (nNewline != std::string::npos) strLine.erase(nNewline);
  return strLine;
}

// The mistakes the parser words least clearly, found before it runs: an
// option the command does not take, and an option given twice. Empty when
// there is neither.
std::string CheckOptionWords(const CLI::App &command, const std::vector<std::string> &words) {
  std::vector<std::string> seen;
  for (const std::string &strWord : words) {
    // Skips values, short options such as -h, and a bare "--", leaving them to CLI11.
    if (strWord.size() < 3 || strWord.compare(0, 2, "--") != 0) continue;
    // The name ends before any '=', so "--seed=3" and "--seed 3" both give "--seed", and using
    // both forms counts as giving it twice.
    const std::string strName = strWord.substr(0, strWord.find('='));
    const CLI::Option *pOption = nullptr;
    for (const CLI::Option *pCandidate : command.get_options()) {
      if (pCandidate->check_lname(strName.substr(2))) pOption = pCandidate;
    }
    // This test precedes the one for repeats, so an unknown option is reported at its first
    // appearance.
    if (pOption == nullptr) return "unknown option " + EchoText(strName) + " for " + command.get_name();
    if (std::find(seen.begin(), seen.end(), strName) != seen.end() && strName != "--help") {
      return strName + " given twice";
    }
    seen.push_back(strName);
  }
  return "";
}

}  // namespace

const char *VarnelVersion() { return VARNEL_VERSION " (commit " ZR_COMMIT ")"; }

int ParseCommandLine(int argc, const char *const *argv, CommandArgs &args, std::ostream &out, std::ostream &err) {
  args = CommandArgs();
  CLI::App app(
      "varnel, the terminal stand-in: loads the ZR_Arbitrage plug-in, answers its data requests from a "
      "market of its own and shows its views",
      "varnel");
  app.set_version_flag("--version", std::string("varnel ") + VarnelVersion());
  app.require_subcommand(1);
  app.fallthrough(false);
  // The same options on every system: on Windows too "/path" is a file,
  // not an option (the commands made below inherit this).
  app.allow_windows_style_options(false);

  OptionTable table{args, "", ""};
  CLI::App *pInfo = app.add_subcommand("info", "print a plug-in's module information and version resource");
  pInfo->add_option("PLUGIN", args.strPositional, "the plug-in (default: " VARNEL_PLUGIN_FILE " beside varnel)");

  CLI::App *pRun = app.add_subcommand("run", "the terminal in a desktop window (without a display: a snapshot)");
  pRun->add_option("PLUGIN", args.strPositional, "the plug-in (default: " VARNEL_PLUGIN_FILE " beside varnel)");
  table.Add(*pRun, kTerminalOptions | kOptPlugin | kOptOut | kOptScale | kOptFrames | kOptSlots | kOptMeasure);

  CLI::App *pSnapshot = app.add_subcommand("snapshot", "slots shown, 1.5 s on the platform clock, the screen saved");
  table.Add(*pSnapshot, kTerminalOptions | kOptPlugin | kOptOut | kOptSlots | kOptSettings);
  pSnapshot->get_option("--out")->required();

  CLI::App *pScript = app.add_subcommand("script", "runs a scenario file");
  pScript->add_option("FILE", args.strPositional, "the scenario")->required();
  table.Add(*pScript, kTerminalOptions | kOptPlugin | kOptSettings);

  CLI::App *pReplaySession =
      app.add_subcommand("replay-session", "plays a session record against the plug-in and reports where it diverges");
  pReplaySession->add_option("FILE", args.strPositional, "the session record")->required();
  table.Add(*pReplaySession, kOptPlugin | kOptOut | kOptUntil | kOptVerbose);

  for (CLI::App *pCommand : {pInfo, pRun, pSnapshot, pScript, pReplaySession}) {
    pCommand->set_help_flag("-h,--help", "print this help and exit");
  }
  app.set_help_flag("-h,--help", "print this help and exit");

  const std::vector<CLI::App *> commands = {pInfo, pRun, pSnapshot, pScript, pReplaySession};
  const std::string strFirst = argc > 1 ? argv[1] : "";
  if (strFirst.empty()) {
    err << "varnel: no command; varnel --help lists the commands and their options\n";
    return kExitBadInput;
  }
  if (strFirst[0] != '-') {
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [&](const CLI::App *pCommand) { return pCommand->get_name() == strFirst; });
    if (it == commands.end()) {
      err << "varnel: unknown command '" << EchoText(strFirst) << "'; varnel --help lists the commands\n";
      return kExitBadInput;
    }
    const std::string strMistake = CheckOptionWords(**it, std::vector<std::string>(argv + 2, argv + argc));
    if (!strMistake.empty()) {
      err << "varnel " << strFirst << ": " << strMistake << " (varnel " << strFirst << " --help lists its options)\n";
      return kExitBadInput;
    }
  }
  std::vector<std::string> words;
  for (int i = argc - 1; i >= 1; --i) words.emplace_back(argv[i]);
  try {
    app.parse(words);
  } catch (const CLI::CallForHelp &) {
    const CLI::App *pAsked = &app;
    for (CLI::App *pCommand : commands) {
      if (pCommand->parsed()) pAsked = pCommand;
    }
    out << (pAsked == &app ? app.help("", CLI::AppFormatMode::All) : pAsked->help("varnel"));
    return kExitDone;
  } catch (const CLI::CallForVersion &) {
    out << "varnel " << VarnelVersion() << "\n";
    return kExitDone;
  } catch (const CLI::ParseError &error) {
    std::string strWhere = "varnel";
    for (CLI::App *pCommand : commands) {
      if (pCommand->parsed()) strWhere += " " + pCommand->get_name();
    }
    err << strWhere << ": " << ErrorLine(error) << " (" << strWhere << " --help lists the options)\n";
    return kExitBadInput;
  }
  args.kind = pInfo->parsed()            ? CommandKind::Info
              : pSnapshot->parsed()      ? CommandKind::Snapshot
              : pScript->parsed()        ? CommandKind::Script
              : pReplaySession->parsed() ? CommandKind::ReplaySession
                                         : CommandKind::Run;
  if (!table.strSize.empty()) ParseSize(table.strSize, args.nWidth, args.nHeight);
  args.bLight = table.strScheme == "light";
  return -1;
}

}  // namespace varnel
