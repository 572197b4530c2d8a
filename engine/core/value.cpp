/*
 * Builds a Value from a raw GameObject pointer, with GameObject's full definition included.
 */
#include "engine/core/value.h"

#include "engine/core/game_object.h"

namespace pb {

Value::Value(GameObject* v) : v_(Ref<GameObject>(v)) {}

}  // namespace pb
