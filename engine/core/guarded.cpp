/*
 * Builds the text of error lines about failed calls.
 */
#include "engine/core/guarded.h"

#include <exception>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace pb {

void LogCaughtException(std::string_view where) {
  std::string line = "Exception in " + std::string(where);
  try {
    // Rethrows the exception being handled to reach its what(); other types leave the line without
    // detail.
    throw;
  } catch (const std::exception& e) {
    line += ": ";
    line += e.what();
  } catch (...) {
  }
  Log::Error(line);
}

std::string DescribeComponent(const Component& c) {
  return c.classInfo().name + " on '" + (c.gameObject() ? c.gameObject()->name : "?") + "'";
}

}  // namespace pb
