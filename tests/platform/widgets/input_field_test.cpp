/*
 * Checks the editing, caret and focus rules of a text field. Tables of typed strings and keys are
 * fed into a new field for each case, and the resulting text and caret are compared. The length
 * limit counts characters while the caret is a byte offset, so letters of several bytes such as
 * "ë" and "€" appear throughout. Focus is common to the fields, so the last test uses two of them
 * to show that focusing one ends the edit of the other.
 */
#include "platform/widgets/input_field.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace platform {
namespace {

class InputFieldTest : public testing::Test {
 protected:
  // Each call adds another field to the same scene, with the limit of 5 and the refused "|" that
  // the expected texts rely on.
  InputField& AddField() {
    auto& field = runtime.scene().CreateObject("field").AddComponent<InputField>();
    field.characterLimit = 5;
    field.refused = "|";
    return field;
  }
  Runtime runtime;
};

// An insertion is cut to the room left, not refused as a whole: "An" leaves room for three, so "n
// Marie" adds "n M". "Zoë" has four bytes but counts as three characters, so two of "!!!" fit.
// Control characters and the refused "|" vanish without using up room.
TEST_F(InputFieldTest, TypingPastingAndBackspaceKeepToTheLimitAndDropWhatTheFieldRefuses) {
  const struct {
    std::vector<const char*> typed;  // "\b" is a backspace
    const char* text;
  } cases[] = {
      {{"Ann"}, "Ann"},
      {{"An", "n Marie"}, "Ann M"},
      {{"Zoë", "!!!"}, "Zoë!!"},
      {{"a|b\n\tc\x7f"}, "abc"},
      {{"Zoë", "\b"}, "Zo"},
      {{"\b", "\b"}, ""},
      {{"abcde", "\b", "€€"}, "abcd€"},
  };
  for (const auto& c : cases) {
    InputField& field = AddField();
    for (const char* typed : c.typed) {
      // Compared as a string_view because `==` on two char pointers would compare addresses, not
      // text.
      if (std::string_view(typed) == "\b")
        field.Backspace();
      else
        field.Insert(typed);
    }
    EXPECT_EQ(field.text(), c.text);
    EXPECT_LE(CountCharacters(field.text()), 5u);
  }
}

TEST_F(InputFieldTest, EditsHappenAtTheCaretWhichStaysBetweenWholeCharacters) {
  // "<" ">" move the caret, "H" "E" are Home and End, "\b" backspace, "D" delete; the
  // rest is typed.
  const struct {
    std::vector<const char*> keys;
    const char* text;
    // A byte offset. For "Zoë" with two moves left and a backspace it goes 4, 2, 1, 0: the first
    // move crosses both bytes of "ë", and the backspace removes "Z".
    std::size_t caret;
  } cases[] = {
      {{"Ann", "H", "Z"}, "ZAnn", 1},
      {{"abc", "H", ">", "X"}, "aXbc", 2},
      {{"ab", "H", "E", "c"}, "abc", 3},
      {{"Zoë", "<", "<", "\b"}, "oë", 0},
      {{"Zoë", "<", "D"}, "Zo", 2},
      {{"€a", "H", ">", "\b"}, "a", 0},
      {{"ab", "<", "<", "<", "\b"}, "ab", 0},
      {{"ab", ">", "D"}, "ab", 2},
      // At the limit only what fits goes in, and the text after the caret stays.
      {{"abc", "H", "xyz12"}, "xyabc", 2},
      {{"abcde", "H", "Z"}, "abcde", 0},
  };
  for (const auto& c : cases) {
    InputField& field = AddField();
    for (const std::string_view key : c.keys) {
      if (key == "<") {
        field.MoveCaret(CaretMove::kLeft);
      } else if (key == ">") {
        field.MoveCaret(CaretMove::kRight);
      } else if (key == "H") {
        field.MoveCaret(CaretMove::kHome);
      } else if (key == "E") {
        field.MoveCaret(CaretMove::kEnd);
      } else if (key == "\b") {
        field.Backspace();
      } else if (key == "D") {
        field.Delete();
      } else {
        field.Insert(key);
      }
    }
    EXPECT_EQ(field.text(), c.text) << c.keys.front();
    EXPECT_EQ(field.caret(), c.caret) << c.keys.front();
  }
}

TEST_F(InputFieldTest, ACaretPlacedByOffsetOrByPositionLandsBetweenCharacters) {
  InputField& field = AddField();
  field.SetTextWithoutNotify("Zoë");
  EXPECT_EQ(field.caret(), 4u) << "a set text puts the caret at its end";
  // Offset 3 lies between the two bytes of "ë", where a cut would break the character, so the
  // caret goes back to 2.
  field.PlaceCaret(3);
  EXPECT_EQ(field.caret(), 2u) << "inside a character: before it";
  field.PlaceCaret(99);
  EXPECT_EQ(field.caret(), 4u);
  // Ten pixels a character.
  const auto widthOf = [](std::string_view prefix) {
    return 10.0f * static_cast<float>(CountCharacters(prefix));
  };
  // The possible carets 0, 1, 2 and 4 lie at 0, 10, 20 and 30 pixels, and the nearest wins: 14 is
  // closer to 10, 16 to 20, and 26 to 30, which is byte 4. Positions beyond either end take that
  // end.
  for (const auto& [x, caret] : std::vector<std::pair<float, std::size_t>>{
           {-5, 0}, {4, 0}, {6, 1}, {14, 1}, {16, 2}, {26, 4}, {100, 4}}) {
    EXPECT_EQ(NearestCaret("Zoë", x, widthOf), caret) << x;
  }
  EXPECT_EQ(NearestCaret("", 50, widthOf), 0u);
}

TEST_F(InputFieldTest, OneFieldHasTheFocusAndEnterOrLosingItEndsTheEdit) {
  InputField& first = AddField();
  InputField& second = AddField();
  int changes = 0;
  int ends = 0;
  first.onValueChanged.Add([&] { ++changes; });
  first.onEndEdit.Add([&] { ++ends; });
  // The limit holds for text set from code too, but no change is reported.
  first.SetTextWithoutNotify("Preset name");
  EXPECT_EQ(first.text(), "Prese");
  EXPECT_EQ(changes, 0);

  first.Click();
  EXPECT_TRUE(first.IsFocused());
  first.Backspace();
  EXPECT_EQ(changes, 1);
  second.Click();
  EXPECT_EQ(ends, 1) << "moving the focus ends the edit";
  EXPECT_EQ(InputField::Focused(), &second);

  // Takes the focus back from `second`, so that Submit has an edit to end. Submit counts as one
  // end, although it also drops the focus.
  first.Focus();
  first.Submit();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(InputField::Focused(), nullptr);

  second.Focus();
  second.gameObject().SetActive(false);
  EXPECT_EQ(InputField::Focused(), nullptr) << "a hidden field takes no typing";
}

}  // namespace
}  // namespace platform
