#include "script/ScriptRunner.h"

namespace varnel {

namespace {

// Lists the links from nFrom on, for the messages of ExpectLink; "none" when there are no newer
// ones.
std::string JoinLinks(const std::vector<std::string> &links, size_t nFrom) {
  if (nFrom >= links.size()) {
    return "none";
  }
  std::string strText;
  for (size_t i = nFrom; i < links.size(); ++i) {
    strText += (i > nFrom ? ", " : "") + links[i];
  }
  return strText;
}

}  // namespace

// Writes runs in the scenario's own R*N notation, so that the actual and expected requests in a
// message read alike: 5, 5, 7 becomes "5*2 7".
std::string FormatRequests(const std::vector<int> &codes) {
  if (codes.empty()) {
    return "none";
  }
  std::string strText;
  for (size_t i = 0; i < codes.size();) {
    size_t nRun = 1;
    while (i + nRun < codes.size() && codes[i + nRun] == codes[i]) {
      ++nRun;
    }
    strText += (strText.empty() ? "" : " ") + std::to_string(codes[i]);
    if (nRun > 1) {
      strText += "*" + std::to_string(nRun);
    }
    // Skips the whole run. nRun is at least 1, so the loop always moves on.
    i += nRun;
  }
  return strText;
}

ScriptResult ScriptRunner::Run(const std::vector<ScenarioCommand> &commands, std::string &strError) {
  for (const ScenarioCommand &command : commands) {
    std::string strReason;
    int nLine = command.nLine;
    // A menu command would overwrite an answer still waiting, so that one is first settled as if
    // the scenario had ended. Every command is then followed by a milder check, which lets an
    // unused answer wait on. The checks may set nLine to the line of the menu command at fault.
    const bool bDone = (command.verb != ScenarioVerb::Menu || CheckMenuAnswer(true, nLine, strReason)) &&
                       Execute(command, strReason) && CheckMenuAnswer(false, nLine, strReason);
    if (!bDone) {
      strError = m_strName + ":" + std::to_string(nLine) + ": " + strReason;
      return m_bNoView ? ScriptResult::NoView : ScriptResult::Failed;
    }
  }
  std::string strReason;
  int nLine = 0;
  // An answer that no popup has taken by the end is an error too; otherwise a menu that failed to
  // open would go unnoticed.
  if (!CheckMenuAnswer(true, nLine, strReason)) {
    strError = m_strName + ":" + std::to_string(nLine) + ": " + strReason;
    return ScriptResult::Failed;
  }
  return ScriptResult::Passed;
}

bool ScriptRunner::Execute(const ScenarioCommand &command, std::string &strReason) {
  switch (command.verb) {
    case ScenarioVerb::Show:
      if (m_terminal.ShowSlot(command.nSlot) == 0) {
        m_bNoView = true;
        strReason =
            "the plug-in shows no view in slot " + std::to_string(command.nSlot) + " (ZR_ShowModule returned 0)";
        return false;
      }
      return true;
    case ScenarioVerb::Arrange:
      if (!m_terminal.HasSlot(command.nSlot)) {
        strReason = "slot " + std::to_string(command.nSlot) + " was never shown";
        return false;
      }
      m_terminal.ArrangeSlot(command.nSlot, command.nWidth, command.nHeight);
      return true;
    case ScenarioVerb::QuoteSteps: m_terminal.QuoteSteps(command.nSteps); return true;
    case ScenarioVerb::QuoteSet: {
      double dReference = command.dReference;
      const Market &market = m_terminal.Session().GetMarket();
      const Contract *pContract = market.FindByCode(command.strCode);
      if (pContract == nullptr) {
        strReason = "no contract " + command.strCode + " in the market";
        return false;
      }
      if (!command.bHasReference) {
        dReference = market.QuoteOf(pContract->strCode, pContract->nMarket)->dReference;
      }
      m_terminal.SetQuote(command.strCode, command.dLatest, dReference);
      return true;
    }
    case ScenarioVerb::Reload: {
      const ContractListKind kind =
          command.nContracts == 4 ? ContractListKind::FourMonths : ContractListKind::FiveMonths;
      m_terminal.Reload(command.nContracts != 0 ? &kind : nullptr);
      return true;
    }
    case ScenarioVerb::Advance: m_terminal.Advance(command.nMs); return true;
    case ScenarioVerb::Move:
    case ScenarioVerb::Click:
    case ScenarioVerb::DoubleClick:
    case ScenarioVerb::RightClick: return Point(command, strReason);
    case ScenarioVerb::Menu:
      m_terminal.AnswerNextMenu(static_cast<UINT>(command.nMenuCommand));
      m_nMenuLine = command.nLine;
      m_nMenuAnswer = static_cast<UINT>(command.nMenuCommand);
      return true;
    case ScenarioVerb::Snapshot: return m_terminal.SaveScreenPng(command.strText, strReason);
    case ScenarioVerb::Scheme:
      m_terminal.ApplyScheme(WithColoursOf(m_terminal.Scheme(), command.bLight ? SchemeKind::Light : SchemeKind::Dark));
      return true;
    case ScenarioVerb::ExpectLink: return ExpectLink(command, strReason);
    case ScenarioVerb::ExpectRequests: return ExpectRequests(command, strReason);
  }
  strReason = "unknown command";
  return false;
}

// Settles the outstanding answer. One that the popup did not offer fails at once, one that was
// used is forgotten, and one still pending fails only when bEnd is set. On failure nLine becomes
// the line of the menu command; otherwise it is left alone.
bool ScriptRunner::CheckMenuAnswer(bool bEnd, int &nLine, std::string &strReason) {
  if (m_nMenuLine == 0) {
    return true;
  }
  const std::string strAnswer = m_nMenuAnswer == 0 ? "none" : std::to_string(m_nMenuAnswer);
  if (m_terminal.MenuAnswerMissed()) {
    nLine = m_nMenuLine;
    strReason = "menu " + strAnswer + ": the popup menu has no item " + strAnswer + " (it has " + MenuItems() + ")";
    // Cleared on failure as well, so the same answer is not reported twice.
    m_nMenuLine = 0;
    return false;
  }
  if (!m_terminal.MenuAnswerPending()) {
    m_nMenuLine = 0;  // used
    return true;
  }
  if (bEnd) {
    nLine = m_nMenuLine;
    strReason = "menu " + strAnswer + ": no popup menu opened to take this answer";
    m_nMenuLine = 0;
    return false;
  }
  return true;
}

// Lists the command identifiers of the newest popup, the one the answer was meant for.
std::string ScriptRunner::MenuItems() const {
  const std::vector<MenuRequest> &menus = m_terminal.Menus();
  if (menus.empty() || menus.back().items.empty()) {
    return "no items";
  }
  std::string strText;
  for (const MenuItem &item : menus.back().items) {
    strText += (strText.empty() ? "" : ", ") + std::to_string(item.nCommand);
  }
  return strText;
}

bool ScriptRunner::Point(const ScenarioCommand &command, std::string &strReason) {
  POINT pt = {command.nX, command.nY};
  const std::string strPoint = std::to_string(command.nX) + "," + std::to_string(command.nY);
  if (command.bInSlot) {
    const HWND hWndView = m_terminal.ViewOf(command.nSlot);
    if (hWndView == NULL) {
      strReason = "slot " + std::to_string(command.nSlot) + " shows no view";
      return false;
    }
    RECT rcClient;
    GetClientRect(hWndView, &rcClient);
    // PtInRect leaves out the right and bottom edges: in a view 300 pixels wide the last valid x
    // is 299. The test needs client coordinates, so it comes before ClientToScreen changes pt.
    if (!PtInRect(&rcClient, pt)) {
      strReason = "point " + strPoint + " is outside the view of slot " + std::to_string(command.nSlot) + " (" +
                  std::to_string(rcClient.right) + "x" + std::to_string(rcClient.bottom) + ")";
      return false;
    }
    ClientToScreen(hWndView, &pt);
  } else if (pt.x < 0 || pt.y < 0 || pt.x >= m_terminal.Width() || pt.y >= m_terminal.Height()) {
    strReason = "point " + strPoint + " is off the screen (" + std::to_string(m_terminal.Width()) + "x" +
                std::to_string(m_terminal.Height()) + ")";
    return false;
  }
  // Buttons act where the pointer is, so the move comes first. For the Move verb it is the whole
  // action.
  m_terminal.MoveTo(pt.x, pt.y);
  switch (command.verb) {
    case ScenarioVerb::Click:
      m_terminal.Button(MOUSEEVENTF_LEFTDOWN);
      m_terminal.Button(MOUSEEVENTF_LEFTUP);
      break;
    case ScenarioVerb::DoubleClick:
      for (int i = 0; i < 2; ++i) {
        m_terminal.Button(MOUSEEVENTF_LEFTDOWN);
        m_terminal.Button(MOUSEEVENTF_LEFTUP);
      }
      break;
    case ScenarioVerb::RightClick:
      m_terminal.Button(MOUSEEVENTF_RIGHTDOWN);
      m_terminal.Button(MOUSEEVENTF_RIGHTUP);
      break;
    default: break;
  }
  return true;
}

bool ScriptRunner::ExpectLink(const ScenarioCommand &command, std::string &strReason) {
  const std::vector<std::string> &links = m_terminal.Links();
  const size_t nFrom = m_nLinksSeen;
  // Advanced before the comparison, so each link is judged by one "expect link" only.
  m_nLinksSeen = links.size();
  const bool bMatch =
      command.bNone ? links.size() == nFrom : links.size() == nFrom + 1 && links[nFrom] == command.strText;
  if (!bMatch) {
    strReason =
        "expected link " + (command.bNone ? std::string("none") : command.strText) + ", got " + JoinLinks(links, nFrom);
  }
  return bMatch;
}

bool ScriptRunner::ExpectRequests(const ScenarioCommand &command, std::string &strReason) {
  // Past the limit the record is not complete, so comparing it could give a wrong verdict.
  if (m_terminal.RequestsOverflowed()) {
    strReason =
        "more than " + std::to_string(Terminal::kMaxRecordedRequests) + " requests since the last expect requests";
    m_terminal.ClearRequests();
    return false;
  }
  std::vector<int> actual;
  for (const RequestRecord &record : m_terminal.Requests()) {
    actual.push_back(record.nRequest);
  }
  // The codes have been copied, so the next "expect requests" starts from an empty record.
  m_terminal.ClearRequests();
  // Runs are matched without being spelled out: a scenario may ask for a
  // long run of one request.
  bool bMatch = true;
  size_t nAt = 0;
  std::string strExpected;
  for (const RequestExpectation &expectation : command.requests) {
    // nAt runs on across the expectations, and the size test stops an expected run longer than the
    // record. Expecting 300*2 301 against 300, 300, 301 leaves nAt at 3.
    for (int i = 0; i < expectation.nCount && bMatch; ++i, ++nAt) {
      bMatch = nAt < actual.size() && actual[nAt] == expectation.nRequest;
    }
    // Still built after a mismatch, so the message shows the whole expectation.
    strExpected += (strExpected.empty() ? "" : " ") + std::to_string(expectation.nRequest) +
                   (expectation.nCount > 1 ? "*" + std::to_string(expectation.nCount) : "");
  }
  // The second test catches surplus requests at the end. For "none" the loop does not run, nAt
  // stays 0 and any request at all fails.
  if (!bMatch || nAt != actual.size()) {
    strReason = "expected requests " + (strExpected.empty() ? std::string("none") : strExpected) + ", got " +
                FormatRequests(actual);
    return false;
  }
  return true;
}

}  // namespace varnel
