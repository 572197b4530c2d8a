#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace pb {

// An actor's report to its scene manager, through the handle the scene
// builder set (the actor's eventsDelegate or manager field):
//
//   ReportTo(*this, eventsDelegate, [](ILevel7OgiSubscriber& m) { m.OgiWasPressed(); });
//
// Without a handle the report is dropped with an error naming the actor, so
// a builder that forgot to set it shows in the log.
template <class Interface, class Report>
void ReportTo(const Component& from, const Ref<Interface>& manager, Report&& report) {
  if (Interface* m = manager.get()) {
    report(*m);
    return;
  }
  Log::Error(from.classInfo().name + " on \"" + from.name() +
             "\" has no manager to report to; the report is dropped.");
}

}  // namespace pb
