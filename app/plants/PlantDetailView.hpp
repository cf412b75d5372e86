#pragma once

#include <cstddef>
#include <memory>

#include "app/model/Plant.hpp"
#include "app/plants/EditPlantView.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/NavigationStack.hpp"
#include "platform/ui/ScreenSlot.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// One plant's page, pushed from the plant list: photo, name and species, four facts, three care
// indicators and the notes, all read from the record on every draw. Its menu edits the plant in
// the editor or, once confirmed, cancels its reminder, deletes it and closes the page.
class PlantDetailView {
 public:
  // `navigationPath` is the plants tab's stack, onto which this page is about to be pushed.
  PlantDetailView(const AppEnvironment& environment, std::shared_ptr<Plant> plant,
                  platform::ui::NavigationPath navigationPath);
  PlantDetailView(const PlantDetailView&) = delete;
  PlantDetailView& operator=(const PlantDetailView&) = delete;

  platform::ui::View body() const;

  const std::shared_ptr<Plant>& plant() const { return plant_; }
  bool showingEditSheet() const { return editor_.isPresented(); }
  bool showingDeleteAlert = false;

  void edit();
  // The confirmed delete: the reminder, the record, the path, the page.
  void deleteConfirmed();
  // Pops this page (and any above it) when it is still on the stack.
  void dismiss();

 private:
  platform::ui::View header() const;
  platform::ui::View careIndicators() const;
  platform::ui::View menu() const;

  const AppEnvironment& env_;
  std::shared_ptr<Plant> plant_;
  platform::ui::NavigationPath navigationPath_;
  // How deep the stack is while this page is on top of it.
  std::size_t depth_;
  platform::ui::ScreenSlot<EditPlantView> editor_;
};

}  // namespace verdeo
