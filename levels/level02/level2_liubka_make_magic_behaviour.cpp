#include "levels/level02/level2_liubka_make_magic_behaviour.h"

#include "levels/level02/level2_actor_reports.h"

namespace pb {

void LiubkaMakeMagicBehaviour::OnDragStart() {
  level2::ReportLiubkaMakeMagic(*this, level2Manager);
}

void LiubkaMakeMagicBehaviour::IdleStick() { level2::ReportLiubkaIdleStick(*this, level2Manager); }

}  // namespace pb
