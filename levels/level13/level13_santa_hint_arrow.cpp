/*
 * Builds a dashed arrow from Santa to a target and fades it in and out. Start makes the ring, the
 * tip and a fixed supply of invisible dashes; ShowHint then lays out as many as fit from where
 * Santa stands at that moment, and HideHint fades out the parts that were used. LateUpdate moves
 * only the ring with Santa, so dashes and tip stay put until the next ShowHint. Before Start has
 * run, or without Santa, ShowHint does nothing.
 */
#include "levels/level13/level13_santa_hint_arrow.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace pb {
namespace {

// A missing picture has no width; this keeps the dash supply finite.
constexpr float kFallbackWidth = 40;

float WidthOf(const SpriteRenderer* s) {
  const float w = s->drawSize().x;
  return w > 0 ? w : kFallbackWidth;
}

void FadePiece(SpriteRenderer* piece, float alpha, float seconds, float delay) {
  tween::fadeTo(piece->gameObject(), alpha).time(seconds).delay(delay).ease(Ease::Linear).start();
}

}  // namespace

SpriteRenderer* Level13SantaHintArrow::MakePiece(const char* name, const char* sprite, int order,
                                                 Color color) {
  // The pieces become Santa's siblings, not his children, so his moves and scaling don't drag the
  // whole arrow along.
  Transform* parent = santa ? santa->transform().parent() : nullptr;
  GameObject* o = engine().CreateObject(name, parent ? parent->gameObject() : nullptr);
  auto* s = o->AddComponent<SpriteRenderer>();
  s->SetSprite(sprite);
  s->sortingLayerName = baseSortingLayerName;
  s->sortingOrder = order;
  s->SetColor(color);
  s->SetOpacity(0);
  return s;
}

void Level13SantaHintArrow::Start() {
  if (!santa) {
    Log::Error("[Level13SantaHintArrow] no Santa: the hint is left out.");
    return;
  }
  _hintBase = MakePiece("SantaHintBase", kBaseSprite, baseSortingOrder,
                        {_color.r, _color.g, _color.b, 1});
  _hintTip = MakePiece("SantaHintTip", kTipSprite, baseSortingOrder - 1, _color);
  _tipWidth = WidthOf(_hintTip.get());
  const float length = (targetPosition - _refInitialSantaPos).magnitude();
  float w = _tipWidth;
  // Running the body at least once guarantees one dash, and with it a positive _bodyPieceWidth for
  // the division in ShowHint. With the target at (0, 0) the length is 1280; at widths of 40 each
  // dash adds 90, so w reaches 1300 after 14 dashes.
  do {
    auto* dash = MakePiece(("SantaHintDash" + std::to_string(_hintBodyPieces.size())).c_str(),
                           kBodySprite, baseSortingOrder - 1, _color);
    _hintBodyPieces.emplace_back(dash);
    _bodyPieceWidth = WidthOf(dash);
    w += _bodyPieceWidth + kMinDistanceBetweenParts;
  } while (w < length);
}

void Level13SantaHintArrow::LateUpdate() {
  if (!santa || !_hintBase) return;
  const Vector3 s = santa->transform().localScale();
  GameObject* ring = _hintBase->gameObject();
  ring->transform().SetLocalScale({kBaseScaleFactor * s.x, kBaseScaleFactor * s.y, 1});
  // The offset grows with his scale to keep the ring under him: at scale 1 it is 47.5 units down,
  // at 0.5 half that.
  ring->transform().SetPosition(santa->transform().position() +
                                Vector3{0, -5 * kBaseScaleFactor * s.y, 0});
}

void Level13SantaHintArrow::StopFades() {
  // A fresh layout's delayed fade-ins would otherwise outlive a hide.
  if (_hintBase) tween::Stop(_hintBase->gameObject());
  if (_hintTip) tween::Stop(_hintTip->gameObject());
  for (auto& dash : _hintBodyPieces)
    if (dash) tween::Stop(dash->gameObject());
}

void Level13SantaHintArrow::ShowHint() {
  if (!santa || !_hintBase || !_hintTip) return;
  StopFades();
  for (auto& dash : _hintBodyPieces)
    if (dash) dash->SetOpacity(0);
  _hintTip->SetOpacity(0);
  const Vector3 from = santa->transform().position();
  const Vector3 v = targetPosition - from;
  const float length = v.magnitude();
  const float angle = std::atan2(v.y, v.x);
  // The half turn fits pictures that point left when unrotated: a target straight to the left
  // gives 0 degrees, one to the right -180.
  const Vector3 euler{0, 0, (angle - Mathf::PI) * Mathf::Rad2Deg};
  _parts.clear();

  // Never more dashes than were made; none when not one fits.
  int n = int(std::floor((length - _tipWidth) / (_bodyPieceWidth + kMinDistanceBetweenParts)));
  if (n < 0) n = 0;
  // The supply was sized from a fixed start position, so a Santa farther away gets wider gaps
  // instead of an index past the end.
  if (n > int(_hintBodyPieces.size())) n = int(_hintBodyPieces.size());
  Log::Info("numPieces: " + std::to_string(n));
  _shownDashes = n;

  _parts.push_back(_hintBase);
  FadePiece(_hintBase.get(), 1, kFadeInSeconds, 0);
  Vector3 tipAt = targetPosition;
  if (n >= 1) {
    // One step as a fraction of the whole way: a dash plus an equal share of the spare length. For
    // length 1280, widths 40 and n = 13 the step is about 95.4 units, and 13 steps put the tip at
    // 1240, one tip width short of the target.
    const float f = (_bodyPieceWidth + (length - _tipWidth - float(n) * _bodyPieceWidth) / float(n)) /
                    length;
    for (int i = 0; i < n; ++i) {
      SpriteRenderer* dash = _hintBodyPieces[size_t(i)].get();
      dash->transform().SetPosition(from + v * (f * float(i)));
      dash->transform().SetLocalEulerAngles(euler);
      _parts.push_back(_hintBodyPieces[size_t(i)]);
      FadePiece(dash, 1, kFadeInSeconds, kFadeInStagger * float(i));
    }
    tipAt = from + v * (f * float(n));
  }
  _hintTip->transform().SetPosition(tipAt);
  _hintTip->transform().SetLocalEulerAngles(euler);
  _parts.push_back(_hintTip);
  FadePiece(_hintTip.get(), 1, kFadeInSeconds, kFadeInStagger * float(n));
  shown = true;
}

void Level13SantaHintArrow::HideHint() {
  StopFades();
  for (auto& part : _parts)
    if (part && part != _hintBase) FadePiece(part.get(), 0, 0.2f, 0);
  if (_hintBase) FadePiece(_hintBase.get(), 0, 0.4f, 0);
  shown = false;
}

}  // namespace pb
