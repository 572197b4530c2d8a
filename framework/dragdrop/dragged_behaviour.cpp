/*
 * Helpers shared by the reactions: a name lookup in the ignore list, a warning given once per
 * text, and a renderer lookup built on that warning.
 */
#include "framework/dragdrop/dragged_behaviour.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace pb {

bool DraggedBehaviour::IsIgnoredEndCompatible(std::string_view name) const {
  return std::find(ignoreEndCompatibleForTargets.begin(), ignoreEndCompatibleForTargets.end(),
                   name) != ignoreEndCompatibleForTargets.end();
}

void DraggedBehaviour::ReportMissing(const std::string& what) {
  // The insert fails for a text already told, which ends the call before it logs.
  if (!reported_.insert(what).second) return;
  // Appended, not "[" + string: GCC 12 warns falsely of overlap (-Wrestrict).
  Log::Warning(std::string("[").append(classInfo().name).append("] ") + gameObject()->name + ": " +
               what + "; skipped.");
}

// Can return null, so callers test the result before use.
Renderer* DraggedBehaviour::ItemRenderer() {
  Renderer* renderer = GetComponent<Renderer>();
  if (!renderer) ReportMissing("no renderer");
  return renderer;
}

}  // namespace pb
