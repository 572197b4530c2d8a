#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "framework/ui/adult_verification_control.h"

namespace pb {

class AdultVerificationScript;

// Where every caller draws the parental gate.
inline constexpr const char* kGateSortingLayer = "OverAll";
inline constexpr int kGateSortingOrder = 400;

// Opens `url` in the device browser; an empty URL or no browser is logged.
void OpenLink(const std::string& url);

// Presents the gate over `owner` and hands its answer to `answer`, but only
// while `owner` lives: the gate may outlive the component that asked.
template <class T>
AdultVerificationScript* AskGate(T& owner, void (T::*answer)(bool passed)) {
  Ref<T> self(&owner);
  return AdultVerificationControl::Present(
      [self, answer](bool passed) {
        if (T* o = self.get()) (o->*answer)(passed);
      },
      &owner.transform(), kGateSortingLayer, kGateSortingOrder);
}

// Presents the gate over `owner` and opens `url` once it is passed, while
// `owner` lives; a failed gate opens nothing.
AdultVerificationScript* OpenLinkAfterGate(Component& owner, std::string url);

}  // namespace pb
