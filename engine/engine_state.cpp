// The engine's one instance of its state.
#include "engine/engine_state.h"

namespace {
// Built when the DLL loads: a static inside Engine() would need the C++
// runtime's thread-safe guard, and with it the threads library.
EngineState state;
}  // namespace

EngineState& Engine() { return state; }
