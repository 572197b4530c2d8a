#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace pb {

class AdultVerificationScript;

// The gates that exist now, for AdultVerificationControl::IsGateOpen. Weak,
// so a gate freed without its hooks (an engine torn down) reads as gone.
class AdultVerificationRegistry {
 public:
  AdultVerificationRegistry() = delete;

  static void Add(AdultVerificationScript* gate) { Gates().push_back(gate); }
  static void Remove(AdultVerificationScript* gate) {
    std::erase_if(Gates(),
                  [gate](const Ref<AdultVerificationScript>& g) { return !g || g.get() == gate; });
  }
  static bool Any() {
    std::erase_if(Gates(), [](const Ref<AdultVerificationScript>& g) { return !g; });
    return !Gates().empty();
  }

 private:
  static std::vector<Ref<AdultVerificationScript>>& Gates() {
    static std::vector<Ref<AdultVerificationScript>> gates;
    return gates;
  }
};

}  // namespace pb
