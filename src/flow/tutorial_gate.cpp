/*
 * Defines the process-wide gate pointer, null until a gate is installed.
 */
#include "flow/tutorial_gate.h"

namespace korvanta {

TutorialGate* TutorialGate::s_Current = nullptr;

}  // namespace korvanta
