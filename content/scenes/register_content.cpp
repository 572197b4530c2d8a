#include "content/register_content.h"

namespace pb {

void RegisterContent() {}

}  // namespace pb
