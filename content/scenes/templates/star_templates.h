#pragma once

namespace pb {

// "Prefabs/lv04_star" (a tappable, blinking star of the night sky) and
// "Prefabs/star_shine_particle_system" (the shine a tapped star plays).
void RegisterStarTemplates();

}  // namespace pb
