// Runs a parsed scenario on a started terminal, one command after the
// other. A failed expectation or a command that cannot be carried out stops
// the run with one line "NAME:LINE: reason".
#pragma once

#include <string>
#include <vector>

#include "script/ScenarioCommand.h"
#include "terminal/Terminal.h"

namespace varnel {

enum class ScriptResult { Passed, Failed, NoView };

class ScriptRunner {
 public:
  ScriptRunner(Terminal &terminal, std::string strName) : m_terminal(terminal), m_strName(std::move(strName)) {}

  // NoView: a show command found the plug-in showing no view
  // (ZR_ShowModule returned 0); strError says so.
  ScriptResult Run(const std::vector<ScenarioCommand> &commands, std::string &strError);

 private:
  bool Execute(const ScenarioCommand &command, std::string &strReason);
  bool Point(const ScenarioCommand &command, std::string &strReason);
  bool ExpectLink(const ScenarioCommand &command, std::string &strReason);
  bool ExpectRequests(const ScenarioCommand &command, std::string &strReason);
  // A menu answer that named no item of its menu, or that no menu used.
  bool CheckMenuAnswer(bool bEnd, int &nLine, std::string &strReason);
  std::string MenuItems() const;

  Terminal &m_terminal;
  std::string m_strName;
  size_t m_nLinksSeen = 0;
  int m_nMenuLine = 0;  // the line of the menu answer not yet checked; 0: none
  UINT m_nMenuAnswer = 0;
  bool m_bNoView = false;
};

// Request codes as a scenario writes them, runs folded: "116 104*5 117*2".
std::string FormatRequests(const std::vector<int> &codes);

}  // namespace varnel
