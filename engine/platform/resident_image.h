#pragma once

namespace pb {

// The program's own code and fixed data, mapped in at start-up. A page of
// them first reached in a frame (the first subtitle, the first panel) cost
// that frame a fault, several times its work. Called once by a program's
// main. False where the system cannot be told: pages then come as used.
bool KeepImageResident();

}  // namespace pb
