#include "framework/ui/gated_link.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace pb {

void OpenLink(const std::string& url) {
  if (auto& browser = Platform::Get().browser) {
    browser->OpenURL(url);
  } else {
    Log::Error("[OpenLink] no browser to open " + url + ".");
  }
}

AdultVerificationScript* OpenLinkAfterGate(Component& owner, std::string url) {
  Ref<Component> self(&owner);
  return AdultVerificationControl::Present(
      [self, url = std::move(url)](bool passed) {
        if (passed && self) OpenLink(url);
      },
      &owner.transform(), kGateSortingLayer, kGateSortingOrder);
}

}  // namespace pb
