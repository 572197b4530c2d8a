/*
 * Passes the start of a carry to level2Manager as LiubkaMakeMagic, and each ending as
 * LiubkaIdleStick.
 */
#include "levels/level02/level2_liubka_make_magic_behaviour.h"

#include "levels/common/actor_report.h"

namespace pb {

void LiubkaMakeMagicBehaviour::OnDragStart() {
  ReportTo(*this, level2Manager, [](auto& m) { m.LiubkaMakeMagic(); });
}

void LiubkaMakeMagicBehaviour::IdleStick() {
  ReportTo(*this, level2Manager, [](auto& m) { m.LiubkaIdleStick(); });
}

}  // namespace pb
