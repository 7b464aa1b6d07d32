/*
 * Exercises the button, image and scrollbar controls on freshly created objects by calling their
 * members directly, with no canvas or pointer in between. It pins down when a click reaches its
 * listeners, which tint wins, and how written values are held between 0 and 1. A scrollbar
 * announces changes made through SetValue, while a plain write to its value stays silent.
 */
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scrollbar.hpp"
#include "tests/support/fresh_run.hpp"

using namespace engine;

namespace {
class Controls : public testing_support::FreshRun {};
}  // namespace

TEST_F(Controls, ClickRunsOnlyOnAnInteractableEnabledActiveButton) {
  struct Case {
    bool interactable, enabled, active, parentActive, runs;
  };
  // Each row after the first turns off exactly one condition, so a failing row points at the check
  // that broke.
  const Case cases[] = {
      {true, true, true, true, true},   {false, true, true, true, false}, {true, false, true, true, false},
      {true, true, false, true, false}, {true, true, true, false, false},
  };
  for (const Case& c : cases) {
    GameObject* parent = GameObject::Create("Panel");
    GameObject* go = GameObject::Create("StartLevel", parent);
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    // The listeners add 1 and 10, so 11 means both ran once. They refer to this iteration's clicks
    // and must not run after it ends.
    button->onClick.AddListener([&] { ++clicks; });
    button->onClick.AddListener([&] { clicks += 10; });
    button->interactable = c.interactable;
    button->SetEnabled(c.enabled);
    go->SetActive(c.active);
    parent->SetActive(c.parentActive);
    EXPECT_EQ(button->Click(), c.runs);
    EXPECT_EQ(clicks, c.runs ? 11 : 0) << "every listener, in order";
    Destroy(parent);
    Frames(1);
  }
}

TEST_F(Controls, ButtonTintShowsDisabledOverPressedOverHover) {
  auto* b = GameObject::Create("B")->AddComponent<Button>();
  EXPECT_EQ(b->Tint(false, false), b->normalColor);
  EXPECT_EQ(b->Tint(true, false), b->highlightedColor);
  EXPECT_EQ(b->Tint(true, true), b->pressedColor);
  b->interactable = false;
  EXPECT_EQ(b->Tint(true, true), b->disabledColor);
}

TEST_F(Controls, FillAmountStaysWithinZeroAndOne) {
  auto* bar = GameObject::Create("fuelbar")->AddComponent<Image>();
  bar->type = Image::Type::Filled;
  bar->fillAmount = 1.7f;
  EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
  bar->fillAmount = 0.9f;
  bar->fillAmount += 0.15f;  // a gauge that steps past full reads exactly 1
  EXPECT_EQ(static_cast<float>(bar->fillAmount), 1.0f);
  bar->fillAmount -= 2.0f;
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
  bar->fillAmount = 0.25f;
  const Image::Visible v = bar->VisibleFraction();
  EXPECT_FLOAT_EQ(v.x1, 0.25f);
  bar->fillMethod = Image::FillMethod::Vertical;
  // With origin 1 the fill starts from the far end, so a quarter fill begins at 1 - 0.25 = 0.75.
  bar->fillOrigin = 1;
  EXPECT_FLOAT_EQ(bar->VisibleFraction().y0, 0.75f);
}

TEST_F(Controls, ScrollbarClampsAndNotifiesOnlyRealChanges) {
  auto* bar = GameObject::Create("HorizontalScrollBar")->AddComponent<Scrollbar>();
  std::vector<float> seen;
  bar->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // The repeated 0.4 is dropped, and 3.0 is announced as the held value 1.0, so two entries
  // remain.
  bar->SetValue(0.4f);
  bar->SetValue(0.4f);
  bar->SetValue(3.0f);
  bar->value = 0.2f;  // a silent move
  EXPECT_EQ(seen, (std::vector<float>{0.4f, 1.0f}));
  EXPECT_FLOAT_EQ(bar->value, 0.2f);
}
