#include "platform/widgets/input_field.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace platform {
namespace {

class InputFieldTest : public testing::Test {
 protected:
  InputField& AddField() {
    auto& field = runtime.scene().CreateObject("field").AddComponent<InputField>();
    field.characterLimit = 5;
    field.refused = "|";
    return field;
  }
  Runtime runtime;
};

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
      if (std::string_view(typed) == "\b")
        field.Backspace();
      else
        field.Insert(typed);
    }
    EXPECT_EQ(field.text(), c.text);
    EXPECT_LE(CountCharacters(field.text()), 5u);
  }
}

TEST_F(InputFieldTest, OneFieldHasTheFocusAndEnterOrLosingItEndsTheEdit) {
  InputField& first = AddField();
  InputField& second = AddField();
  int changes = 0;
  int ends = 0;
  first.onValueChanged.Add([&] { ++changes; });
  first.onEndEdit.Add([&] { ++ends; });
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
