/*
 * Pumps the platform on each input poll, ignoring the engine argument.
 */
#include "engine/backend/headless/headless_backend.h"

#include "engine/platform/platform.h"

namespace pb {

void HeadlessBackend::PollInput(Engine&) { Platform::Get().Pump(); }

}  // namespace pb
