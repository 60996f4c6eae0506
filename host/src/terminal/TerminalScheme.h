// The terminal's colour and font scheme; EncodeScheme (wire/SchemeLayout.h)
// makes the two blocks ZR_SetScheme hands a plug-in.
#pragma once

#include "PluginModule.h"
#include "wire/SchemeLayout.h"

namespace varnel {

enum class SchemeKind { Dark, Light };

typedef SchemeFields TerminalScheme;

// Both presets follow the Chinese convention: red for a rise, green for a
// fall.
TerminalScheme MakeScheme(SchemeKind kind);

// The colours of kind with the faces and heights of scheme: the settings
// panel's scheme choice.
TerminalScheme WithColoursOf(const TerminalScheme &scheme, SchemeKind kind);

}  // namespace varnel
