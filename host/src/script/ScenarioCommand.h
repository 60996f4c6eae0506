// One command of a scenario, as the parser read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnel {

enum class ScenarioVerb {
  Show,            // show SLOT
  Arrange,         // arrange SLOT WIDTH HEIGHT
  QuoteSteps,      // quote [STEPS]
  QuoteSet,        // quote CODE LATEST [REFERENCE]
  Reload,          // reload [4|5]
  Advance,         // advance DURATION
  Move,            // move X Y [@SLOT]
  Click,           // click X Y [@SLOT]
  DoubleClick,     // dblclick X Y [@SLOT]
  RightClick,      // rclick X Y [@SLOT]
  Menu,            // menu ID|none
  Snapshot,        // snapshot FILE
  Scheme,          // scheme dark|light
  ExpectLink,      // expect link PATH|none
  ExpectRequests,  // expect requests R[*N]...|none
};

struct RequestExpectation {
  int nRequest = 0;
  int nCount = 1;

  bool operator==(const RequestExpectation &other) const {
    return nRequest == other.nRequest && nCount == other.nCount;
  }
};

struct ScenarioCommand {
  int nLine = 0;
  ScenarioVerb verb = ScenarioVerb::Show;
  uint32_t nSlot = 0;  // Show, Arrange; pointer commands with bInSlot
  int nWidth = 0;      // Arrange
  int nHeight = 0;
  int nSteps = 1;       // QuoteSteps
  std::string strCode;  // QuoteSet
  double dLatest = 0.0;
  double dReference = 0.0;
  bool bHasReference = false;
  int nContracts = 0;  // Reload: 4 or 5 switches the list, 0 keeps it
  int64_t nMs = 0;     // Advance
  int nX = 0;          // pointer commands
  int nY = 0;
  bool bInSlot = false;                      // X Y are client coordinates of the view in nSlot
  int nMenuCommand = 0;                      // Menu: the command identifier, 0 for none
  bool bLight = false;                       // Scheme
  std::string strText;                       // Snapshot: the file; ExpectLink: the path
  bool bNone = false;                        // ExpectLink, ExpectRequests: "none"
  std::vector<RequestExpectation> requests;  // ExpectRequests
};

}  // namespace varnel
