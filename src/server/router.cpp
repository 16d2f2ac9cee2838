/*
 * Picks a route family by the start of the raw target and hands it the rest, both for answering a
 * request and for making its target fit for the log. Both paths use Find, so a target is redacted
 * by the family that would handle it.
 */
#include "server/router.h"

namespace server {

void Router::Add(std::string prefix, std::shared_ptr<RouteFamily> family) {
  families_.emplace_back(std::move(prefix), std::move(family));
}

const std::pair<std::string, std::shared_ptr<RouteFamily>>* Router::Find(
    std::string_view target) const {
  // The first match in the order of adding wins, so a longer prefix must be added before a shorter
  // one that it starts with.
  for (const auto& family : families_)
    if (target.starts_with(family.first)) return &family;
  return nullptr;
}

void Router::Route(std::string_view target, Reply reply, std::string_view ifNoneMatch) const {
  if (target.size() > kMaxTargetBytes) return reply({414, "target too long\n"});
  if (const auto* family = Find(target)) {
    return family->second->Handle(target.substr(family->first.size()), ifNoneMatch,
                                  std::move(reply));
  }
  reply({404, "not found\n"});
}

std::string Router::Redact(std::string_view target) const {
  // An overlong target is shown by its start only.
  const bool cut = target.size() > kMaxTargetBytes;
  if (cut) target = target.substr(0, 64);
  std::string shown;
  if (const auto* family = Find(target)) {
    shown = family->first + family->second->Redact(target.substr(family->first.size()));
  } else {
    shown = std::string(target);
    // Without a matching family, the text passes through the Scrub of each family in turn.
    for (const auto& other : families_) shown = other.second->Scrub(std::move(shown));
  }
  return cut ? shown + "…" : shown;
}

}  // namespace server
