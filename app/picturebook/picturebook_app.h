#pragma once
#include "app/picturebook/options.h"

namespace pb::app {

// Opens the window and plays until it is closed; the process exit code.
int RunPicturebook(const Options& options);

}  // namespace pb::app
