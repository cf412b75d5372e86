/*
 * Checks what WireWriter writes, both in the compact wire form and, through readWireTree, in the
 * expanded form a display reads, where every node has its whole id and every handler its full id.
 * Most tests write a view with a fresh writer and look at single nodes. Handler ids found in the
 * expanded tree are then looked up in WireTree::handlers and run, to show they reach the right
 * closure. The remembered-node and delta tests reuse one writer across several writes, because
 * recordings and the last tree live in the writer, and compare its output against a fresh writer's
 * walk of the same tree.
 */
#include "platform/ui/WireWriter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/foundation/Log.hpp"
#include "platform/ui/Ui.hpp"
#include "platform/ui/WireReader.hpp"

namespace platform::ui {
namespace {

// The tree as a display reads it: whole ids, handler ids and every object in place.
Json written(const View& view) {
  // A fresh writer has no recordings and no last tree, so this is always a full walk; readWireTree
  // then restores whole ids and puts the numbered shared objects back in place.
  return readWireTree(Json::parse(WireWriter().write(view).json));
}

TEST(WireWriter, WritesNodesWithTypePropsStyleFlexAndChildren) {
  View view = VStack({.alignment = HorizontalAlignment::leading, .spacing = 16},
                     {
                         Text("Today's Care")
                             .font(Font::system(18, FontWeight::bold))
                             .foregroundColor(Color::white),
                         Spacer(),
                     })
                  .padding(Edge::horizontal, 20);
  // Traced: horizontal padding sets top and bottom to 0. The spacer is flexible both ways (hv),
  // the vstack takes only its vertical part (v), and the padding passes that on. The text writes
  // no x at all, and no node writes an id because each sits at its position.
  EXPECT_EQ(
      WireWriter().write(view).json,
      R"j({"t":"padding","p":{"top":0,"leading":20,"bottom":0,"trailing":20},"x":"v","c":[)j"
      R"j({"t":"vstack","p":{"spacing":16,"alignment":"leading"},"x":"v","c":[)j"
      R"j({"t":"text","p":{"text":"Today's Care"},"s":{"font":{"size":18,"design":"default","weight":"bold"},"color":"rgba(255,255,255,1)"}},)j"
      R"j({"t":"spacer","x":"hv"}]}]})j");
  // The id is the path of slots: the root padding is 0, its vstack is 0.0, and the spacer is in
  // slot 1 of that vstack.
  EXPECT_EQ(written(view)["c"][0]["c"][1]["id"], "0.0.1");
}

TEST(WireWriter, RepeatsTravelAsNumbersAndIdsOnlyWhereTheyAreNotPositions) {
  int taps = 0;
  auto done = [&](const char* key) {
    return Button(Text("Done").foregroundColor(Color::white), [&] { ++taps; }).id(key);
  };
  // Both buttons use the same label text and colour, so the second label can be written as
  // references to objects the first already sent.
  const View view = VStack({done("a"), done("b"), Text("tail").foregroundColor(Color::white)});
  WireTree tree = WireWriter().write(view);
  const Json raw = Json::parse(tree.json);
  EXPECT_FALSE(raw.contains("id")) << "the root is 0";
  // A key replaces the position as the node's own segment, written with its @ prefix.
  EXPECT_EQ(raw["c"][0]["id"], "@a");
  // Only event names travel here; the reader rebuilds the full handler id.
  EXPECT_EQ(raw["c"][0]["on"], Json::parse(R"(["tap"])"));
  EXPECT_EQ(
      raw["c"][0]["c"][0],
      Json::parse(R"j({"t":"text","p":{"text":"Done"},"s":{"color":"rgba(255,255,255,1)"}})j"));
  // The stack's properties are the first object written, the first "Done" the second.
  EXPECT_EQ(raw["c"][1]["c"][0], Json::parse(R"({"t":"text","p":1,"s":0})"));
  // 'tail' brings new properties, which are written whole, but its colour style was already sent,
  // so it travels as a number.
  EXPECT_EQ(raw["c"][2]["p"], Json::parse(R"({"text":"tail"})"));
  EXPECT_EQ(raw["c"][2]["s"], 0);

  // Once read, the second button's label has its whole id: root 0, then the keyed button @b in
  // place of slot 1, then its child slot 0.
  const Json full = readWireTree(raw);
  EXPECT_EQ(
      full["c"][1]["c"][0],
      Json::parse(
          R"j({"t":"text","id":"0.@b.0","p":{"text":"Done"},"s":{"color":"rgba(255,255,255,1)"}})j"));
  EXPECT_EQ(full["c"][1]["on"]["tap"], "0.@b:tap");
  // The handler takes an argument; a tap passes none, so nullptr is enough to run the closure
  // once.
  tree.handlers.at(full["c"][1]["on"]["tap"].get<std::string>())(nullptr);
  EXPECT_EQ(taps, 1);
}

TEST(WireWriter, AlertButtonsGetTheirHandlerIdsBackWhenRead) {
  bool shown = true;
  // The alert sits in slot 1 beside the text it is attached to. Each button's handler id is the
  // alert's id plus button.N by index, even when the button's action is empty.
  const Json alert = written(Text("a").alert(
      "Delete Plant", binding(shown),
      {{"Cancel", ButtonRole::cancel, {}}, {"Delete", ButtonRole::destructive, {}}}))["c"][1];
  EXPECT_EQ(alert["p"]["buttons"][0]["handler"], "0.1:button.0");
  EXPECT_EQ(alert["p"]["buttons"][1]["handler"], "0.1:button.1");
  EXPECT_EQ(alert["on"]["dismiss"], "0.1:dismiss");
}

TEST(WireWriter, FlexibilityFollowsWhatWantsTheSpace) {
  struct Case {
    const char* what;
    View view;
    Flex expected;
  };
  // Flexibility narrows through containers: a spacer wants both axes, but inside a vstack it only
  // grows the stack's height, and a divider in a vstack stretches across it (h).
  const Case cases[] = {
      {"text", Text("a"), Flex::none},
      {"colour", View(Color::red), Flex::hv},
      {"spacer in a vstack", VStack({Text("a"), Spacer()}), Flex::v},
      {"spacer in an hstack", HStack({Text("a"), Spacer()}), Flex::h},
      {"divider in a vstack", VStack({Divider()}), Flex::h},
      {"infinite max width", Text("a").frame({.maxWidth = infinity}), Flex::h},
      {"fixed frame over a shape", Circle().frame({.width = 48, .height = 48}), Flex::none},
      {"fixed height only", Circle().frame({.height = 3}), Flex::h},
      {"background sized to its content", Text("a").background(Color::red), Flex::none},
      {"overlay over a flexible content", Spacer().overlay(Text("a")), Flex::hv},
      {"vertical scroll", ScrollView(Text("a")), Flex::hv},
      {"horizontal scroll", ScrollView({.axis = Axis::horizontal}, Text("a")), Flex::h},
      {"resizable image", Image("logo").resizable(), Flex::hv},
      {"plain image", Image("logo"), Flex::none},
      {"grid", LazyVGrid({GridItem::flexible()}, {}, {Text("a")}), Flex::h},
      {"padding passes its child's", Spacer().padding(), Flex::hv},
      {"nested stacks", VStack({HStack({Text("a"), Spacer()})}), Flex::h},
      {"square as wide as offered", View(Color::red).aspectRatio(1), Flex::h},
      {"aspect ratio of a fixed width", Circle().frame({.width = 9}).aspectRatio(1), Flex::v},
  };
  // flex() is asked of the view itself, so these cases hold apart from any writer.
  for (const Case& c : cases) EXPECT_EQ(c.view.flex(), c.expected) << c.what;
}

TEST(WireWriter, KeysReplaceIndexesAndForEachTakesOneSlot) {
  auto list = [](std::vector<std::string> keys) {
    // The ForEach takes one slot of the stack, although its rows are written as siblings; each
    // row's key becomes its id.
    return VStack({Text("head"),
                   ForEach(
                       keys, [](const std::string& k) { return k; },
                       [](const std::string& k) { return Text(k); }),
                   Text("tail")});
  };
  Json two = written(list({"a", "b"}));
  Json three = written(list({"z", "a", "b"}));
  EXPECT_EQ(two["c"][1]["id"], "0.@a");
  // The tail is the fourth child written but keeps slot 2, because the ForEach counts as slot 1
  // whatever its number of rows.
  EXPECT_EQ(two["c"][3]["id"], "0.2");
  EXPECT_EQ(three["c"][2]["id"], "0.@a") << "a row keeps its id when rows come before it";
  EXPECT_EQ(three["c"][4]["id"], "0.2") << "a sibling after the rows keeps its id";
}

TEST(WireWriter, SiblingsSharingAKeyStillGetTheirOwnIds) {
  ScopedLogCapture log;
  int first = 0, second = 0;
  // Two siblings are keyed 'same': the second gets #1 appended, and one log line reports it.
  WireTree tree = WireWriter().write(VStack(
      {Button("a", [&] { ++first; }).id("same"), Button("b", [&] { ++second; }).id("same")}));
  Json json = readWireTree(Json::parse(tree.json));
  EXPECT_EQ(json["c"][0]["id"], "0.@same");
  EXPECT_EQ(json["c"][1]["id"], "0.@same#1");
  tree.handlers.at("0.@same:tap")(nullptr);
  tree.handlers.at("0.@same#1:tap")(nullptr);
  // Weighting the second count by ten shows that each handler ran once, not one of them twice.
  EXPECT_EQ(first + second * 10, 11);
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"Two views share the key same; ids made unique at 0.@same#1"});
}

TEST(WireWriter, HandlersGetNodeIdAndEventAndDisabledOnesAreLeftOut) {
  int taps = 0;
  // Three cases: an enabled button, a disabled button, and a button that is enabled itself but
  // sits under a disabled stack.
  View view = VStack({
      Button("Add", [&] { ++taps; }),
      Button("Done", [&] { ++taps; }).disabled(true),
      VStack({Button("Inner", [&] { ++taps; })}).disabled(true),
  });
  WireTree tree = WireWriter().write(view);
  Json json = readWireTree(Json::parse(tree.json));
  EXPECT_EQ(json["c"][0]["on"]["tap"], "0.0:tap");
  // A disabled node keeps its disabled property but loses its events, and so does everything
  // beneath a disabled node.
  EXPECT_FALSE(json["c"][1].contains("on"));
  EXPECT_TRUE(json["c"][1]["p"]["disabled"]);
  EXPECT_FALSE(json["c"][2]["c"][0].contains("on"));
  // Only the enabled button's handler enters the map, so looking up the ids of the others finds
  // nothing.
  ASSERT_EQ(tree.handlers.size(), 1u);
  tree.handlers.at("0.0:tap")(nullptr);
  EXPECT_EQ(taps, 1);
}

TEST(WireWriter, TextsStayValidJsonWhateverTheyHold) {
  // The string holds a quote, a backslash, a tab, an embedded NUL (hence the separate append) and
  // two bytes that are not valid UTF-8.
  const std::string odd =
      std::string("quote \" backslash \\ tab \t nul ") + '\0' + " bad \xff\xfe end";
  Json json = written(Text(odd));
  const std::string back = json["p"]["text"];
  // Only the leading part is searched for, because the invalid bytes come back changed.
  EXPECT_NE(back.find("quote \" backslash \\ tab \t nul "), std::string::npos);
  EXPECT_NE(back.find("\xEF\xBF\xBD"), std::string::npos) << "invalid UTF-8 becomes U+FFFD";
  // Valid multi-byte UTF-8, such as an emoji, comes back unchanged.
  EXPECT_EQ(written(Text("🌱 plant"))["p"]["text"], "🌱 plant");
}

TEST(WireWriter, NumbersColoursGradientsAndStrokes) {
  Json frame = written(Text("a").frame({.maxWidth = infinity}).opacity(0.5));
  EXPECT_EQ(frame["p"]["value"], 0.5);
  // An infinite size is written as the string "infinity" rather than as a number, which JSON
  // cannot hold.
  EXPECT_EQ(frame["c"][0]["p"]["maxWidth"], "infinity");

  // Hex colours become rgba with alpha 1, and opacity sets the alpha. A two-stop linear gradient
  // from top to bottom gives the second stop location 1 and the end point y 1.
  Json capsule = written(Capsule()
                             .fill(Gradient::linear({Color::hex("1FC887"), Color::hex("116B49")},
                                                    UnitPoint::top(), UnitPoint::bottom()))
                             .stroke(Color::hex("1FC887").opacity(0.3), 2, {8, 4}));
  EXPECT_EQ(capsule["p"]["shape"], "capsule");
  EXPECT_EQ(capsule["p"]["fill"]["stops"][0]["color"], "rgba(31,200,135,1)");
  EXPECT_EQ(capsule["p"]["fill"]["stops"][1]["location"], 1);
  EXPECT_EQ(capsule["p"]["fill"]["end"]["y"], 1);
  EXPECT_EQ(capsule["p"]["stroke"],
            Json::parse(R"j({"color":"rgba(31,200,135,0.3)","width":2,"dash":[8,4]})j"));
  // strokeCentred writes an empty dash and the centred flag, both of which the plain stroke above
  // leaves out.
  EXPECT_EQ(
      written(Circle().strokeCentred(Color::hex("8287FF").opacity(0.5), 30))["p"]["stroke"],
      Json::parse(R"j({"color":"rgba(130,135,255,0.5)","width":30,"dash":[],"centred":true})j"));

  // Only the listed corners are named; the continuous style is written as a flag of its own.
  Json clip = written(Text("a").clipShape(Shape::corners(20, {Corner::topLeft, Corner::topRight})));
  EXPECT_EQ(clip["p"]["corners"], Json::parse(R"(["topLeft","topRight"])"));
  EXPECT_EQ(written(Text("a").clipShape(Shape::roundedRect(20, continuous)))["p"]["continuous"],
            true);
}

TEST(WireWriter, PresentingWrapperKeepsTheContentsIdentityWhetherOrNotASheetIsShown) {
  bool shown = false;
  auto view = [&] {
    // Whether or not the sheet is present, the modifier always makes a presenting node.
    return Text("content").sheet(shown ? std::optional<Presentation>({Text("sheet"), [] {}})
                                       : std::nullopt);
  };
  Json closed = written(view());
  shown = true;
  Json open = written(view());
  EXPECT_EQ(closed["t"], "presenting");
  EXPECT_EQ(closed["c"].size(), 1u);
  // The content keeps slot 0 in both trees, so its id does not change when the sheet appears at
  // slot 1.
  EXPECT_EQ(open["c"][0]["id"], closed["c"][0]["id"]);
  EXPECT_EQ(open["c"][1]["t"], "sheet");
  EXPECT_EQ(open["c"][1]["on"]["dismiss"], "0.1:dismiss");
}

// A remembered node written again from its recording must be exactly what a walk writes, in
// whatever tree it comes: objects numbered differently before it, another place, a repeated key,
// a disabled stack above it, a page under the top of a stack.
TEST(WireWriter, ARememberedNodeWrittenAgainIsWhatAWalkWrites) {
  // The remembered row has a handler, an appear action and an animation tie, so its recording must
  // carry every kind of entry.
  const View row =
      Button(HStack({Text("Fern").foregroundColor(Color::white),
                     Text("in 2 days").font(Font::system(14)).foregroundColor(Color::gray)}),
             [] {})
          .onAppear([] {})
          .animation(Animation::standard(), 1)
          .id("fern")
          .remembered();
  // The second tree sends the row's font and grey colour before the row, so its shared objects get
  // other numbers. The third tree puts the row in a new place twice, so the key repeats. The
  // fourth puts it under a disabled stack and beside itself.
  const View trees[] = {
      VStack({row}),
      VStack(
          {Text("in 2 days").font(Font::system(14)), Text("x").foregroundColor(Color::gray), row}),
      HStack({Text("head"), VStack({row, row})}),
      VStack({VStack({row}).disabled(true), row}),
      makeNode(NodeType::navstack, {VStack({row}), Text("top")}),
  };
  WireWriter writer;
  // In the second round every tree meets recordings left by the first; the first round already
  // meets recordings from the earlier trees.
  for (int round = 0; round < 2; ++round)
    for (const View& tree : trees) {
      const WireTree again = writer.write(tree);
      // A fresh writer has no recordings, so its output is the walk to compare against.
      const WireTree walked = WireWriter().write(tree);
      SCOPED_TRACE(walked.json);
      EXPECT_EQ(again.json, walked.json);
      std::vector<std::string> handlers, walkedHandlers;
      for (const auto& [id, run] : again.handlers) handlers.push_back(id);
      for (const auto& [id, run] : walked.handlers) walkedHandlers.push_back(id);
      // Handlers are kept in an unordered map, so only the set of ids is compared.
      EXPECT_THAT(handlers, ::testing::UnorderedElementsAreArray(walkedHandlers));
      auto identities = [](const WireTree& t) {
        std::vector<std::string> out;
        for (const auto& entry : t.lifecycle) out.push_back(entry.identity);
        for (const auto& tie : t.ties) out.push_back(tie.id);
        return out;
      };
      // Lifecycle entries and ties are kept in tree order, so their order is compared too.
      EXPECT_EQ(identities(again), identities(walked));
    }
}

TEST(WireWriter, ADeltaKeepsWhatTheTreeBeforeHadAtTheSameId) {
  auto row = [](const char* name) {
    return HStack({Text(name).foregroundColor(Color::white), Text("in 2 days")})
        .id(name)
        .remembered();
  };
  const View aloe = row("Aloe"), basil = row("Basil"), cactus = row("Cactus");
  WireWriter writer;
  // With no earlier tree there is nothing to keep, so the delta is empty.
  const WireTree first = writer.write(VStack({Text("Plants"), aloe, basil}));
  EXPECT_TRUE(first.delta.empty()) << "nothing came before";

  // Compared with the first tree: the heading changes, Basil and Aloe swap places, and Cactus is
  // new and nested.
  const View next = VStack({Text("Plants").bold(), basil, aloe, VStack({cactus})});
  const WireTree second = writer.write(next);
  ASSERT_FALSE(second.delta.empty());
  const Json delta = Json::parse(second.delta);
  // A keyed row's id does not depend on its slot, so the moved Basil still has the id @Basil it
  // had before and travels as a bare kept marker.
  EXPECT_EQ(delta["c"][1], Json::parse(R"({"t":"kept","id":"@Basil"})")) << "moved among the same";
  EXPECT_EQ(delta["c"][2], Json::parse(R"({"t":"kept","id":"@Aloe"})"));
  // Cactus was not in the last tree, so it is written in full.
  EXPECT_NE(delta["c"][3]["c"][0]["t"], "kept") << "new";
  // Filling the kept markers from the first tree must give exactly the second tree as written
  // whole.
  EXPECT_EQ(resolveKept(readWireTree(delta), readWireTree(Json::parse(first.json))),
            readWireTree(Json::parse(second.json)));
  // The json field is still a plain walk; the delta comes in addition to it.
  EXPECT_EQ(second.json, WireWriter().write(next).json) << "the whole tree is as before";
}

TEST(WireWriter, PagesCarryTitleToolbarAndSearchWithTheirOwnIds) {
  std::string query;
  View content = Text("list")
                     .navigationTitle("Select Species")
                     .navigationBarTitleDisplayMode(TitleDisplayMode::inline_)
                     .toolbar({ToolbarItem::trailing(Button("Done", [] {}))})
                     .searchable(binding(query), "Search species");
  // The content is the stack's only page, so the page is slot 0 of the stack.
  Json stack = written(navigationStackNode(std::move(content), {}, [](std::size_t) {}));
  const Json& page = stack["c"][0];
  EXPECT_EQ(page["p"]["title"], "Select Species");
  EXPECT_EQ(page["p"]["titleMode"], "inline");
  // A toolbar item is not a child slot: it gets its own segment, trailing plus its index, under
  // the page id 0.0.
  EXPECT_EQ(page["p"]["trailing"][0]["id"], "0.0.trailing0");
  EXPECT_EQ(page["p"]["trailing"][0]["on"]["tap"], "0.0.trailing0:tap");
  EXPECT_EQ(page["p"]["search"][0]["p"]["placeholder"], "Search species");
}

TEST(WireWriter, NestedPaddingsBecomeOneUnlessTheInnerOneIsItsOwnNode) {
  // Two plain paddings fold into one node with both edges set.
  Json merged = written(Text("a").padding(Edge::horizontal, 16).padding(Edge::vertical, 12));
  EXPECT_EQ(merged["p"], Json::parse(R"({"top":12,"leading":16,"bottom":12,"trailing":16})"));
  EXPECT_EQ(merged["c"][0]["t"], "text");
  // A key on the inner padding makes it a node of its own, so the outer 4 and the inner 8 stay
  // apart.
  Json kept = written(Text("a").padding(8).id("inner").padding(4));
  EXPECT_EQ(kept["p"]["top"], 4);
  EXPECT_EQ(kept["c"][0]["id"], "0.@inner");
  EXPECT_EQ(kept["c"][0]["p"]["top"], 8);
}

TEST(WireWriter, AModifierOnANamedViewLeavesItAsItWas) {
  const View card = Text("Card").font(Font::headline);
  // Modifiers work on a copy; the checks below confirm that card itself comes out unchanged.
  View padded = View(card).padding(8);
  View red = View(card).foregroundColor(Color::red);
  EXPECT_EQ(written(card)["s"], Json::parse(R"({"font":{"style":"headline"}})"));
  EXPECT_EQ(written(padded)["c"][0]["s"], written(card)["s"]);
  EXPECT_TRUE(written(red)["s"].contains("color"));
  EXPECT_FALSE(written(card)["s"].contains("color"));
}

TEST(WireWriter, ImageAssetNamesAreEncodedIntoTheirUrl) {
  EXPECT_EQ(written(Image("expert-avatar"))["p"]["src"], "/asset/expert-avatar");
  // The space and the slashes are percent-encoded, so the asset name stays a single path segment
  // after /asset/.
  EXPECT_EQ(written(Image("a b/../c"))["p"]["src"], "/asset/a%20b%2F..%2Fc");
  // A URL image is written as given, without the asset prefix and without encoding.
  EXPECT_EQ(written(Image(URL{"/store/plant/42/image"}))["p"]["src"], "/store/plant/42/image");
}

}  // namespace
}  // namespace platform::ui
