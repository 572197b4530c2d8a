/*
 * Checks that the early-stopping search in a hierarchy agrees with searching the complete
 * collected list. One lambda asks for the first match directly, the other collects the marks and
 * scans them, and both run over the same small tree. The tree is tried with different objects
 * switched off, with and without inactive ones, and for several thresholds.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

class Mark : public Component {
  PB_COMPONENT(Mark, Component)
 public:
  int value = 0;
};

// The first-match walk must pick what the front of the full collection is,
// in the same order: the object, then its children depth first, skipping
// inactive subtrees unless asked.
TEST(ComponentLookupTest, FirstInChildrenIsTheFrontOfTheCollection) {
  Engine engine;
  auto* root = engine.CreateObject("Root");
  auto* a = engine.CreateObject("A", root);
  auto* a1 = engine.CreateObject("A1", a);
  auto* b = engine.CreateObject("B", root);
  auto mark = [](GameObject* o, int v) { o->AddComponent<Mark>()->value = v; };
  mark(a1, 1);
  mark(b, 2);
  mark(b, 3);
  auto first = [&](bool includeInactive, int atLeast) {
    Mark* m = root->FindInChildren<Mark>([&](Mark* x) { return x->value >= atLeast; },
                                         includeInactive);
    return m ? m->value : 0;
  };
  // The reference answer. Marks start at 1, so 0 can stand for no match, as it does for threshold
  // 4.
  auto front = [&](bool includeInactive, int atLeast) {
    for (Mark* m : root->GetComponentsInChildren<Mark>(includeInactive))
      if (m->value >= atLeast) return m->value;
    return 0;
  };
  struct Case {
    const char* what;
    GameObject* inactive;
  } cases[] = {{"all active", nullptr}, {"a grandchild's parent off", a}, {"a child off", b},
               {"the root off", root}};
  for (const Case& c : cases) {
    if (c.inactive) c.inactive->SetActive(false);
    for (bool includeInactive : {false, true})
      for (int atLeast : {0, 2, 3, 4})
        EXPECT_EQ(first(includeInactive, atLeast), front(includeInactive, atLeast))
            << c.what << ", includeInactive " << includeInactive << ", at least " << atLeast;
    EXPECT_EQ(root->GetComponentInChildren<Mark>(true)->value, 1) << c.what;
    // Switched back on so that the next case has just its own object off.
    if (c.inactive) c.inactive->SetActive(true);
  }
}

}  // namespace
}  // namespace pb
