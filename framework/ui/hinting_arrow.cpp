#include "framework/ui/hinting_arrow.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace pb {
namespace {

constexpr float kRadToDeg = 57.29578f;

// Counter-clockwise positive, in degrees.
float SignedAngle(Vector2 from, Vector2 to) {
  float cross = from.x * to.y - from.y * to.x;
  float dot = Vector2::Dot(from, to);
  return std::atan2(cross, dot) * kRadToDeg;
}

}  // namespace

void HintingArrow::Describe(ClassBuilder<HintingArrow>& c) {
  c.method("SegmentWasHidden", &HintingArrow::SegmentWasHidden)
      .method("Show", &HintingArrow::Show)
      .method("Hide", &HintingArrow::Hide)
      .method("ReCalculate", &HintingArrow::ReCalculate);
}

void HintingArrow::SetStartPos(Vector3 position) {
  _startPos = position;
  CalculateBezier();
}

void HintingArrow::SetEndPos(Vector3 position) {
  _endPos = position;
  CalculateBezier();
}

void HintingArrow::SetSortingLayerName(std::string name) {
  _sortingLayerName = std::move(name);
  for (auto& s : _arrowSegments)
    if (s)
      if (auto* r = s->GetComponent<SpriteRenderer>()) r->sortingLayerName = _sortingLayerName;
}

void HintingArrow::SetSortingOrder(int order) {
  _sortingOrder = order;
  for (auto& s : _arrowSegments)
    if (s)
      if (auto* r = s->GetComponent<SpriteRenderer>()) r->sortingOrder = _sortingOrder;
}

void HintingArrow::DestroySegments() {
  for (auto& s : _arrowSegments)
    if (s) engine().Destroy(s.get());
  _arrowSegments.clear();
  circle.Reset();
}

GameObject* HintingArrow::MakePiece(const char* name, const char* sprite, Vector3 position) {
  GameObject* piece = engine().CreateObject(std::string(name));
  auto* r = piece->AddComponent<SpriteRenderer>();
  r->sortingLayerName = _sortingLayerName.empty() ? "Default" : _sortingLayerName;
  r->sortingOrder = _sortingOrder;
  r->SetColor(_color);
  r->SetSprite(sprite);
  r->SetOpacity(0);
  piece->transform().SetPosition(position);
  _arrowSegments.push_back(piece);
  return piece;
}

void HintingArrow::CalculateBezier() {
  const Vector3 start = _startPos, end = _endPos;
  // Zero when start and end meet; the curve is then too short below.
  Vector3 normal = Vector3(-(end.y - start.y), end.x - start.x, 0).normalized();
  Vector3 mid(start.x + (end.x - start.x) * 0.5f, start.y + (end.y - start.y) * 0.5f, 0);
  float dist = Vector3::Distance(start, end);

  FastBezier::Bezier2 curve(start, mid + normal * (dist / 3), end);
  float length = curve.Length();
  if (!(length > circleWidth / 2 + _segmentLength + _minEmptySpace)) {
    Log::Warning(
        "WARNING! Hinting arrow curve length is less than a single segment length for object " +
        gameObject()->name);
    return;
  }

  DestroySegments();

  GameObject* c = MakePiece("HintingArrowCircle", kCircleSprite, start);
  auto* cr = c->GetComponent<SpriteRenderer>();
  if (cr->sprite() && cr->sprite()->width > 0 && cr->sprite()->height > 0) {
    c->transform().SetLocalScale(
        {circleWidth / float(cr->sprite()->width), circleWidth / float(cr->sprite()->height), 1});
  } else {
    // No picture: the placeholder box is the circle's size.
    cr->size = {circleWidth, circleWidth};
  }
  circle = c;

  int bodies = int(std::floor((length - _segmentLength - circleWidth / 2 - _minEmptySpace) /
                              (_segmentLength + _minEmptySpace)));
  if (bodies <= 0) {
    bodies = 0;
    curve = FastBezier::Bezier2(start, mid, end);
    length = curve.Length();
  }
  _curve = curve;

  const int pieces = bodies + 1;
  const float gap = (length - float(pieces) * _segmentLength - circleWidth / 2) / float(pieces);
  const float t0 = (circleWidth / 2 + gap) / length;
  const float tSeg = _segmentLength / length;
  const float step = (1 - t0) / float(pieces);

  for (int i = 0; i <= bodies; ++i) {
    float tMin = t0 + step * float(i);
    float tMid = tMin + tSeg / 2;
    float tMax = tMin + tSeg;
    bool over = false;
    for (auto [t, line] :
         {std::pair{tMin, "tMin is > 1.0f !!!"}, std::pair{tMid, "tMid is > 1.0f !!!"},
          std::pair{tMax, "tMax is > 1.0f !!!"}}) {
      if (t > 1) {
        Log::Info(line);
        over = true;
      }
    }
    if (over) Log::Info("============================");

    Vector2 direction = (curve.P(tMax) - curve.P(tMin)).xy();
    float angle = SignedAngle(_initialReferenceVector, direction);
    bool tip = i == bodies;
    GameObject* piece = MakePiece(tip ? "HintingArrowTip" : "HintingArrowBody",
                                  tip ? kTipSprite : kBodySprite, curve.P(tMid));
    piece->transform().SetEulerAngles({0, 0, angle});
    auto* r = piece->GetComponent<SpriteRenderer>();
    if (!r->sprite()) r->size = {_segmentLength, _segmentLength / 3};
  }
}

void HintingArrow::Show() {
  if (_arrowSegments.empty()) CalculateBezier();
  for (std::size_t i = 0; i < _arrowSegments.size(); ++i) {
    GameObject* piece = _arrowSegments[i].get();
    if (!piece) continue;
    piece->SetActive(true);
    tween::Stop(piece);
    tween::fadeTo(piece, 1)
        .time(_fadeInSegmentDuration)
        .delay(float(i) * _fadeInSegmentDuration / 3 + 0.001f)
        .start();
  }
}

void HintingArrow::Hide() {
  for (auto& s : _arrowSegments) {
    GameObject* piece = s.get();
    if (!piece) continue;
    tween::Stop(piece);
    tween::fadeTo(piece, 0)
        .time(_fadeOutDuration)
        .delay(0.001f)
        .onComplete(gameObject(), "SegmentWasHidden", Value(piece))
        .start();
  }
}

void HintingArrow::SegmentWasHidden(GameObject* segment) {
  if (segment) segment->SetActive(false);
}

}  // namespace pb
