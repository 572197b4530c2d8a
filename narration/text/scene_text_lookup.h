#pragma once

namespace pb {

// Lets the scene layer show texts of the text table (the parental gate's).
void InstallSceneTextLookup();

}  // namespace pb
