#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/dragdrop/drag_manager.h"
#include "framework/dragdrop/draggable_item.h"
#include "framework/dragdrop/drop_target.h"
#include "framework/dragdrop/move_around_behaviour.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb::test {

// Every hook of drag and drop, written as "Who:Hook" into one journal. A
// line or a pair of lines written again at once is dropped, so a stretch of
// carrying reads once.
struct DragJournal {
  std::vector<std::string> lines;
  void Write(const std::string& line) {
    if (!lines.empty() && lines.back() == line) return;
    lines.push_back(line);
    const size_t n = lines.size();
    if (n >= 4 && lines[n - 1] == lines[n - 3] && lines[n - 2] == lines[n - 4]) lines.resize(n - 2);
  }
};

class RecordingReaction : public DraggedBehaviour {
  PB_COMPONENT(RecordingReaction, DraggedBehaviour)
 public:
  DragJournal* journal = nullptr;
  void OnDragStart() override { Write("OnDragStart"); }
  void OnDragged(Vector2) override { Write("OnDragged"); }
  void OnDraggedOverCompatibleTarget(Vector2, Draggable::DropTarget& t) override {
    Write("OnDraggedOverCompatibleTarget " + t.gameObject()->name);
  }
  void OnDragEndCompatible(Draggable::DropTarget& t) override {
    Write("OnDragEndCompatible " + t.gameObject()->name);
  }
  void OnDragEndNotCompatible() override { Write("OnDragEndNotCompatible"); }
  void OnDragEndedNotOnTarget() override { Write("OnDragEndedNotOnTarget"); }
  void OnTouch(Vector2) override { Write("OnTouch"); }

 private:
  void Write(const std::string& hook) { journal->Write(gameObject()->name + ":" + hook); }
};

class RecordingTargetReaction : public DropTargetBehaviour {
  PB_COMPONENT(RecordingTargetReaction, DropTargetBehaviour)
 public:
  DragJournal* journal = nullptr;
  void OnDropped(Draggable::DraggableItem& item) override {
    journal->Write(gameObject()->name + ":OnDropped " + item.gameObject()->name);
  }
};

class RecordingSubscriber : public Component,
                            public IDragManagerSubscriber,
                            public IDraggableItemSubscriber {
  PB_COMPONENT(RecordingSubscriber, Component)
 public:
  DragJournal* journal = nullptr;
  void OnStartDragging(Draggable::DraggableItem& i) override { Write("OnStartDragging", i); }
  void OnDragging(Vector2) override { journal->Write("sub:OnDragging"); }
  void OnDraggingItem(Draggable::DraggableItem& i, Vector2) override { Write("OnDraggingItem", i); }
  void OnStopDragging(Draggable::DraggableItem& i) override { Write("OnStopDragging", i); }
  void DraggableItemWasDroppedOnCorrectSpot(Draggable::DraggableItem& i) override {
    Write("DroppedOnCorrectSpot", i);
  }

 private:
  void Write(const char* hook, Draggable::DraggableItem& i) {
    journal->Write(std::string("sub:") + hook + " " + i.gameObject()->name);
  }
};

// A touch scene (one pixel per world unit, origin at the screen centre)
// with an enabled drag manager and a subscriber to it and to every item.
class DragDropScene : public TouchScene {
 public:
  DragDropScene() {
    manager = engine.CreateObject("DragManager")->AddComponent<DragManager>();
    manager->SetIsEnabled(true);
    subscriber = engine.CreateObject("Sub")->AddComponent<RecordingSubscriber>();
    subscriber->journal = &journal;
    manager->AddSubscriber(subscriber);
  }

  // A 100 x 100 item tagged "Draggable" that follows the finger, accepting
  // targets named `accepts`, recorded after its move reaction.
  Draggable::DraggableItem* AddItem(const std::string& name, Vector2 at,
                                    std::vector<std::string> accepts = {"Box"},
                                    int sortingOrder = 0) {
    GameObject* object = engine.CreateObject(name);
    object->tag = "Draggable";
    object->transform().SetPosition({at.x, at.y, 0});
    object->AddComponent<BoxCollider2D>()->size = {100, 100};
    object->AddComponent<SpriteRenderer>()->sortingOrder = sortingOrder;
    object->AddComponent<MoveAroundBehaviour>();
    object->AddComponent<RecordingReaction>()->journal = &journal;
    auto* item = object->AddComponent<Draggable::DraggableItem>();
    item->canBeDroppedOnTypes = std::move(accepts);
    item->eventsDelegate = subscriber;
    manager->items.emplace_back(item);
    return item;
  }

  // A 200 x 200 target; a sorting order gives it a renderer.
  Draggable::DropTarget* AddTarget(const std::string& name, Vector2 at,
                                   const std::string& targetName = "Box", int sortingOrder = -1) {
    GameObject* object = engine.CreateObject(name);
    object->transform().SetPosition({at.x, at.y, 0});
    object->AddComponent<BoxCollider2D>()->size = {200, 200};
    if (sortingOrder >= 0) object->AddComponent<SpriteRenderer>()->sortingOrder = sortingOrder;
    object->AddComponent<RecordingTargetReaction>()->journal = &journal;
    auto* target = object->AddComponent<Draggable::DropTarget>();
    target->targetName = targetName;
    return target;
  }

  // Down at `from`, then in 20-unit steps to `to`, then up there.
  void Drag(Vector2 from, Vector2 to) {
    Begin(from);
    const float length = Vector2::Distance(from, to);
    const int steps = std::max(1, int(length / 20));
    for (int i = 1; i <= steps; ++i) Move(Vector2::Lerp(from, to, float(i) / float(steps)));
    End(to);
  }
  void Tap(Vector2 at) {
    Begin(at);
    End(at);
  }

  DragJournal journal;
  DragManager* manager = nullptr;
  RecordingSubscriber* subscriber = nullptr;
};

}  // namespace pb::test
