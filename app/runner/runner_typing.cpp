#include "app/runner/runner.h"

namespace pb::runner {

int Runner::Type(const Command& c, const std::string& name) {
  TextEntry& entry = engine_->input().textEntry();
  // Typing with no field to take it would pass unnoticed: a script fault.
  if (!entry.active) return Fail(c, name, "no field has the focus");
  std::string why;
  auto text = ResolveTypedText(c.typed, why);
  if (!text) return Fail(c, name, why);
  entry.text = *text;
  entry.done = true;
  engine_->Step(Engine::kFixedStep);
  return kOk;
}

}  // namespace pb::runner
