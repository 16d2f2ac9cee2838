/*
 * Checks that a Template parsed from JSON can be copied into a scene, and that malformed or too
 * deeply nested JSON is refused with a reason. Stats is registered under a type name, which lets a
 * template create it, fill it through ReadFields and then wake it. A bad shape makes FromJson fail
 * as a whole, while an unknown component type or a wrongly typed field is only logged when a copy
 * is made.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/template.h"

namespace platform {
namespace {

// Records what it saw in Awake: by then the whole copy, children included, exists.
class Stats : public Component {
 public:
  // A value of the wrong type leaves the member as it was: the number 7 for "name" keeps `label`
  // at "none", while "hp" is still read.
  void ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "hp", hp);
    ReadField(fields, "name", label);
  }
  void Awake() override { sawChild = gameObject().Find("GroundCheck") != nullptr; }
  float hp = 5;
  std::string label = "none";
  bool sawChild = false;
};

TEST(TemplateTest, CopyBuildsComponentsChildrenAndPositionFromData) {
  // Must come before Instantiate, or "Stats" would be an unknown type just like "Nope".
  ComponentRegistry::Register<Stats>("Stats");
  std::string error;
  auto t = Template::FromJson(nlohmann::json::parse(R"({
      "name":"Goblin","tag":"Enemy","look":{"shape":"box"},
      "components":[{"type":"Stats","fields":{"hp":12.5,"name":7}},{"type":"Nope"}],
      "children":[{"name":"GroundCheck","position":[0,-1]}]})"),
                              &error);
  ASSERT_TRUE(t) << error;
  Runtime runtime;
  // Begins after parsing, so the lines counted below come from the two copies alone.
  Log::BeginCapture();
  GameObject& a = runtime.scene().Instantiate(*t, {4, 2, 0});
  GameObject& b = runtime.scene().Instantiate(*t, {8, 2, 0});
  auto lines = Log::EndCapture();
  EXPECT_EQ(lines.size(), 4u);  // the unknown type and the wrongly typed field, twice
  Stats* stats = a.GetComponent<Stats>();
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->hp, 12.5f);
  EXPECT_EQ(stats->label, "none");
  EXPECT_TRUE(stats->sawChild);
  EXPECT_EQ(a.tag(), "Enemy");
  // A child's position is relative to its copy, and a missing third number counts as zero: (4, 2,
  // 0) plus (0, -1, 0) is (4, 1, 0).
  EXPECT_EQ(a.Find("GroundCheck")->Position(), (Vec3{4, 1, 0}));
  EXPECT_NE(a.InstanceId(), b.InstanceId());
  EXPECT_EQ(Template::FromJson(t->ToJson(), &error)->ToJson(), t->ToJson());
}

TEST(TemplateTest, BadShapesAreRejectedWithAReason) {
  // In order: not an object, no name, a position with one number, a component without a type, and
  // a child whose name is not a string. The last shows that children are checked as well.
  for (const char* text : {R"([1,2])", R"({"tag":"Enemy"})", R"({"name":"x","position":[1]})",
                           R"({"name":"x","components":[{"fields":{}}]})",
                           R"({"name":"x","children":[{"name":5}]})"}) {
    std::string error;
    EXPECT_FALSE(Template::FromJson(nlohmann::json::parse(text), &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(TemplateTest, ChildrenNestedTooDeepAreRefused) {
  auto nested = [](int depth) {
    nlohmann::json j = {{"name", "leaf"}};
    // Each turn wraps the previous value as the only child of a new parent, so depth 2 gives n, n,
    // leaf.
    for (int i = 0; i < depth; ++i) j = {{"name", "n"}, {"children", {j}}};
    return j;
  };
  std::string error;
  EXPECT_TRUE(Template::FromJson(nested(Template::kMaxDepth), &error)) << error;
  // One level more than the depth accepted just above, which pins the limit from both sides.
  EXPECT_FALSE(Template::FromJson(nested(Template::kMaxDepth + 1), &error));
  EXPECT_NE(error.find("deep"), std::string::npos);
}

}  // namespace
}  // namespace platform
