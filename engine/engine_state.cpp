// The engine's one instance of its state.
#include "engine/engine_state.h"

EngineState& Engine() {
    static EngineState state;
    return state;
}
