/*
 * Checks that every picture name used by the app's code and expert catalogue resolves in the built
 * bundle to an SVG drawing with a title. It also checks that species pictures are all distinct. On
 * a temporary folder it pins the extension order and the names that must not resolve.
 */
#include "app/shell/BundleAssets.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/expert/PlantExpertCatalogue.hpp"
#include "app/learn/AllChallenges.hpp"
#include "app/learn/PlantEssentialsManager.hpp"
#include "app/model/Species.hpp"
#include "platform/testing/TempDirectory.hpp"

namespace verdeo {
namespace {

// Every picture name the app asks the display for, wherever the name is written.
std::vector<std::string> namesTheAppUses() {
  // Names screens use directly, then those from species, essentials, challenges and the catalogue
  // file.
  std::vector<std::string> names{"OnboardingImage", "sx",      "dx",
                                 "AppLogo",         "AppIcon", "expert-avatar"};
  for (Species species : kAllSpecies) names.emplace_back(imageName(species));
  for (const auto& essential : PlantEssentialsManager::shared().plantEssentials())
    names.push_back(essential.imageName);
  for (const auto& challenge : allChallenges()) names.push_back(challenge.imageName);
  const auto catalogue =
      readPlantExpertCatalogue(std::filesystem::path(VERDEO_RESOURCES_DIR) / "plants.json");
  const auto* records = std::get_if<std::vector<PlantExpertInfo>>(&catalogue);
  // EXPECT rather than ASSERT: a catalogue that fails to load fails the test, but the other names
  // are still returned and checked.
  EXPECT_TRUE(records && !records->empty());
  if (records)
    for (const auto& record : *records) names.push_back(record.imageName);
  return names;
}

TEST(BundleAssets, EveryPictureTheAppNamesIsADrawingInTheBuiltBundle) {
  const BundleAssets assets(VERDEO_BUNDLE_ASSETS);
  for (const std::string& name : namesTheAppUses()) {
    SCOPED_TRACE(name);
    const auto reply = assets.read(name);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->contentType, "image/svg+xml");
    // A drawing must open with the svg root and a viewBox, hold a title element, and end with the
    // closing tag and a newline.
    EXPECT_TRUE(reply->body.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox="));
    EXPECT_NE(reply->body.find("<title>"), std::string::npos);
    EXPECT_TRUE(reply->body.ends_with("</svg>\n"));
  }
}

TEST(BundleAssets, EverySpeciesHasAPictureOfItsOwn) {
  const BundleAssets assets(VERDEO_BUNDLE_ASSETS);
  std::set<std::string> names, drawings;
  for (Species species : kAllSpecies) {
    if (!names.insert(std::string(imageName(species))).second) continue;  // "Other" reuses one
    const auto reply = assets.read(imageName(species));
    ASSERT_TRUE(reply.has_value()) << imageName(species);
    // Bodies are compared, so two species names leading to identical files fail even though their
    // names differ.
    EXPECT_TRUE(drawings.insert(reply->body).second) << imageName(species) << " repeats a drawing";
  }
  // Exactly one species shares its picture name, so distinct names number one fewer than species.
  EXPECT_EQ(names.size(), kAllSpecies.size() - 1);
}

TEST(BundleAssets, TakesTheFirstPictureExtensionAndFindsNothingElse) {
  const platform::testing::TempDirectory folder;
  for (const char* file : {"leaf.svg", "leaf.png", "photo.jpg", "notes.txt", "logo.svg.bak"})
    std::ofstream(folder.path() / file) << file;
  const BundleAssets assets(folder.path());

  struct Case {
    const char* name;
    const char* body;  // nullptr: not found
    const char* type;
  };
  // leaf has .svg and .png, and the earlier .svg wins; photo resolves as JPEG. notes.txt and
  // logo.svg.bak carry no picture extension after the name, so they are not found. An empty name
  // and "../leaf" must also find nothing.
  for (const Case& c :
       {Case{"leaf", "leaf.svg", "image/svg+xml"}, Case{"photo", "photo.jpg", "image/jpeg"},
        Case{"notes", nullptr, ""}, Case{"logo", nullptr, ""}, Case{"missing", nullptr, ""},
        Case{"", nullptr, ""}, Case{"../leaf", nullptr, ""}}) {
    SCOPED_TRACE(c.name);
    const auto reply = assets.read(c.name);
    if (!c.body) {
      EXPECT_FALSE(reply.has_value());
      continue;
    }
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->body, c.body);
    EXPECT_EQ(reply->contentType, c.type);
  }
}

}  // namespace
}  // namespace verdeo
