/*
 * Writes to the title and body labels and formats stat values as text. A title replaces the old
 * one while lines accumulate, so whoever reuses the body must clear it first.
 */
#include "ui/tooltip_text.h"

#include "ui/number_text.h"

namespace ui {

void TooltipText::AddTitle(const std::string& text) {
  if (title) title->text = text;
}

void TooltipText::AddLine(const std::string& text) {
  if (description) description->text += text + "\n";
}

void TooltipText::AddLine(const std::string& text, const std::string&) {
  AddLine(text);
}

void TooltipText::AddLineColumn(const std::string& text, const std::string&) {
  AddLine(text);
}

void TooltipText::AddSpacer() {
  if (description) description->text += "\n";
}

// The general form: at most 7 significant digits, no trailing zeros.
std::string TooltipText::Positive(float stat) const {
  return "+" + FormatNumber(stat, "");
}

std::string TooltipText::Negative(float stat) const {
  // The sign is put in front of the formatted value, so a loss is passed as its size: 2.5 becomes
  // "-2.5".
  return "-" + FormatNumber(stat, "");
}

std::string TooltipText::Neutral(float stat) const {
  return FormatNumber(stat, "");
}

}  // namespace ui
