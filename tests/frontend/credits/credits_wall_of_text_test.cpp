/*
 * Checks the scrolling credits column: how its lines are laid out, how it moves through the
 * window, how touch holds and drags it, and how a language switch rebuilds it. The fixture builds
 * a window with a holder inside, fills the wall's tables and steps one frame, so each test begins
 * with a column already laid out and moving. Text metrics are fixed, which makes exact heights
 * possible. The last test needs no scene and compares the credit tables of the two languages.
 */
#include "frontend/credits/credits_wall_of_text.h"

#include <gtest/gtest.h>

#include <span>

#include "content/data/credits_tables.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scene/persisted_settings.h"
#include "framework/scene/settings_store.h"
#include "tests/framework/input/touch_test_support.h"

namespace pb {
namespace {

constexpr float kWindowHeight = 600;

// The credits window (600 high, its collider over it) and the column inside,
// pinned to the window's top; measured by the fixed headless metrics.
class CreditsWallOfTextTest : public test::TouchScene {
 protected:
  static std::vector<CreditsWallOfText::TextEntry> Table(std::span<const credits::TextEntry> t) {
    return {t.begin(), t.end()};
  }
  // An empty list means the game's own English table, so a wall with no English entries cannot be
  // made here. The Bulgarian table is always the real one.
  CreditsWallOfText* MakeWall(std::vector<CreditsWallOfText::TextEntry> en = {}) {
    GameObject* window = engine.CreateObject("Window");
    window->AddComponent<RectTransform>()->SetSize({400, kWindowHeight});
    window->AddComponent<BoxCollider2D>()->size = {400, kWindowHeight};
    GameObject* holderObject = engine.CreateObject("Holder", window);
    holder = holderObject->AddComponent<RectTransform>();
    // Both anchors sit at the window's top centre, so anchoredPosition.y counts down from the top
    // edge and -600 is the window's foot.
    holder->SetAnchors({0.5f, 1}, {0.5f, 1});
    holder->SetSize({400, 100});
    wall = window->AddComponent<CreditsWallOfText>();
    wall->textHolder = holder;
    wall->credits_en = en.empty() ? Table(credits::CreditsEn()) : std::move(en);
    wall->credits_bg = Table(credits::CreditsBg());
    engine.Step(kFrame);  // Start: laid out and scrolling
    return wall;
  }
  // Local position and not anchored position: the wall's start and target are given in the same
  // space, so they compare directly.
  float HolderY() const { return holder->transform().localPosition().y; }
  std::vector<Text*> Lines() const {
    std::vector<Text*> out;
    for (Transform* child : holder->transform().children())
      out.push_back(child->gameObject()->GetComponent<Text>());
    return out;
  }

  RectTransform* holder = nullptr;
  CreditsWallOfText* wall = nullptr;
};

// Sizes 60, 43 and 53 on the fixed metrics: lines 75, 53.75 and 66.25 high.
TEST_F(CreditsWallOfTextTest, LaysOutEachEntryShapeWithItsGapsAndSizesTheColumn) {
  using Names = std::vector<std::string>;
  MakeWall({{"Title", std::nullopt, std::nullopt},
            {"Title", "Sub", std::nullopt},
            {"Title", std::nullopt, Names{"One"}},
            {"Title", "Sub", Names{"One", "Two"}},
            {"Title", std::nullopt, Names{}}});  // empty names: title only
  struct Line {
    const char* text;
    int size;
    float top;
  };
  // A line is 1.25 times its size high. The first title at -80 ends at -155, and a gap of 120 puts
  // the next entry at -275. A subtitle follows its title by 15: 275 + 75 + 15 = 365. The first
  // name follows by 25: 538.75 + 75 + 25 = 638.75. Further names are 15 apart: 993.75 + 66.25 + 15
  // = 1075.
  const Line expected[] = {
      {"Title", 60, -80},    {"Title", 60, -275},      {"Sub", 43, -365}, {"Title", 60, -538.75f},
      {"One", 53, -638.75f}, {"Title", 60, -825},      {"Sub", 43, -915}, {"One", 53, -993.75f},
      {"Two", 53, -1075},    {"Title", 60, -1261.25f},
  };
  std::vector<Text*> lines = Lines();
  // Asserted before the loop, which indexes both lists by the same i.
  ASSERT_EQ(lines.size(), std::size(expected));
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i]->text, expected[i].text);
    EXPECT_EQ(lines[i]->fontSize, expected[i].size);
    EXPECT_EQ(lines[i]->fontPath, "Fonts/ALS Dereza Regular");
    EXPECT_FLOAT_EQ(lines[i]->rectTransform()->anchoredPosition().y, expected[i].top);
    EXPECT_FLOAT_EQ(lines[i]->rectTransform()->width(), 355);
  }
  // The last title starts at 1261.25 and is 75 high, which gives 1336.25.
  EXPECT_FLOAT_EQ(holder->height(), 1336.25f);  // the last title's foot, without the last gap
  EXPECT_EQ(holder->pivot(), (Vector2{0.5f, 1}));
}

TEST_F(CreditsWallOfTextTest, ScrollsUpFromBelowTheWindowAndWrapsOutsideThePass) {
  MakeWall();
  const Vector3 start = wall->textHolderStartPos();
  // Started below the window (one frame of scrolling since).
  EXPECT_NEAR(holder->anchoredPosition().y, -kWindowHeight, 2);
  // Anchored minus local position is a fixed offset, so adding it to the local start gives the
  // anchored start without the first frame's scrolling.
  EXPECT_FLOAT_EQ(start.y - holder->transform().localPosition().y + holder->anchoredPosition().y,
                  -kWindowHeight);
  // One pass covers the column's height plus the window's, so the column comes in from below and
  // leaves completely at the top.
  EXPECT_FLOAT_EQ(wall->textHolderTargetPos().y - start.y, holder->height() + kWindowHeight);
  EXPECT_EQ(Lines().size(), 16u + 10u + 17u);  // titles, subtitles, names

  engine.RunSeconds(2);
  // The column moves 80 units a second, so two seconds give 160.
  EXPECT_NEAR(HolderY() - start.y, 160, 2);

  struct Case {
    const char* name;
    float y;
    bool restarts;
  };
  const float target = wall->textHolderTargetPos().y;
  // A position exactly on the target already restarts, while one inside the pass is kept. After
  // either, the scroll must go on at 80 a second.
  for (const Case& c :
       {Case{"below the start", start.y - 1, true}, Case{"at the target", target, true},
        Case{"between", start.y + 500, false}}) {
    SCOPED_TRACE(c.name);
    holder->transform().SetLocalPosition({start.x, c.y, start.z});
    wall->ScrollCredits();
    EXPECT_FLOAT_EQ(HolderY(), c.restarts ? start.y : c.y);
    engine.RunSeconds(1);
    EXPECT_NEAR(HolderY(), (c.restarts ? start.y : c.y) + 80, 2);
  }
}

TEST_F(CreditsWallOfTextTest, ATapResumesInPlaceADragFollowsTheFingerAPushOutRestarts) {
  MakeWall();
  const float start = wall->textHolderStartPos().y;
  engine.RunSeconds(3);
  const float before = HolderY();
  Begin({0, 0});
  // Thirty frames would carry a moving column about 40 units at 60 frames a second, far outside
  // the tolerance of 1.5.
  Idle(30);  // held: the scroll stands
  EXPECT_NEAR(HolderY(), before, 1.5f);
  End({0, 0});
  float resumed = HolderY();
  EXPECT_NEAR(resumed, before, 1.5f);
  engine.RunSeconds(1);
  EXPECT_NEAR(HolderY(), resumed + 80, 2);

  const float held = HolderY();
  Begin({0, 0});
  Move({5, 40});
  Move({5, 100});
  // The column follows the finger's full 100 units from where it went down, including the part
  // that turned the touch into a drag.
  EXPECT_NEAR(HolderY(), held + 100, 1.5f);
  Move({5, -2000});  // pushed below the start of the pass
  End({5, -2000});
  EXPECT_NEAR(HolderY(), start, 2);  // back at the start, one frame on
}

TEST_F(CreditsWallOfTextTest, ALanguageSwitchRebuildsInTheOtherLanguageFromTheBottom) {
  MakeWall();
  ASSERT_EQ(Lines().front()->text, "Developed by Quillmoss");
  engine.RunSeconds(3);
  SettingsStore::Save({.langIdx = 1});
  PersistedSettings::OnEventUpdateLang.Raise(1);
  // No frame runs between the event and these checks, so the rebuild has to happen inside the
  // event itself.
  EXPECT_EQ(Lines().front()->text, "Създадена от Quillmoss");
  // Old lines still attached to the holder would be counted here as well and give more than 43.
  EXPECT_EQ(Lines().size(), 43u);  // the old column is gone at once
  EXPECT_FLOAT_EQ(HolderY(), wall->textHolderStartPos().y);
  engine.RunSeconds(1);
  EXPECT_NEAR(HolderY() - wall->textHolderStartPos().y, 80, 2);
}

// The repeats the credits keep: one person for story, art and the first
// animator; the Dadizi voice for the other voices; the studios in Latin.
TEST(CreditsTablesTest, KeepTheirRepeatsInBothLanguages) {
  // Rows and names count from 0. value() and at() throw for a row without names or with too few,
  // but the row index itself is unchecked, which is why the sizes are asserted before the first
  // use.
  auto name = [](std::span<const credits::TextEntry> t, int row, int i = 0) {
    return t[size_t(row)].names.value().at(size_t(i));
  };
  auto en = credits::CreditsEn(), bg = credits::CreditsBg();
  ASSERT_EQ(en.size(), 16u);
  ASSERT_EQ(bg.size(), 16u);
  for (auto t : {en, bg}) {
    // The first row has a title and no names, so name() must not be called for it.
    EXPECT_FALSE(t[0].names);
    EXPECT_EQ(name(t, 1), name(t, 2));
    EXPECT_EQ(name(t, 1), name(t, 3));
    EXPECT_EQ(name(t, 6), name(en, 6));  // studios stay in Latin
    EXPECT_EQ(name(t, 8), name(en, 8));
  }
  // The repeated voice stands in different rows in the two tables: 15 and 12 in English, 13 and 10
  // in Bulgarian. A row moved in either table needs its index changed here.
  EXPECT_EQ(name(en, 15), name(en, 12));
  EXPECT_EQ(name(bg, 13), name(bg, 10));
  EXPECT_EQ(en[5].title, "Original Music and song \"Gloamwick?\"");
  EXPECT_EQ(bg[9].title, "Zovedoruvi");
}

}  // namespace
}  // namespace pb
