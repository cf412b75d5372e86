#pragma once

#include "app/care/ActivitiesView.hpp"
#include "app/expert/screens/ExpertView.hpp"
#include "app/plants/PlantsView.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/ui/NavigationStack.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The tab shell: "Activities", "Plants" and "Expert", each the root of its own navigation stack.
class ContentView {
 public:
  explicit ContentView(const AppEnvironment& environment);
  ContentView(const ContentView&) = delete;
  ContentView& operator=(const ContentView&) = delete;

  int selectedTab = 0;  // not persisted: every launch starts on "Activities"

  platform::ui::View body() const;
  void selectTab(int tab);

  ActivitiesView& activities() { return activities_; }
  PlantsView& plants() { return plants_; }

 private:
  const AppEnvironment& env_;
  ActivitiesView activities_;
  PlantsView plants_;
  ExpertView expert_;
  platform::ui::NavigationStack<int> expertStack_;
};

}  // namespace verdeo
