#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/model/Plant.hpp"
#include "app/settings/SettingsRoute.hpp"
#include "app/settings/SupportAddresses.hpp"
#include "app/shell/base/AppEnvironment.hpp"
#include "platform/store/LiveQuery.hpp"
#include "platform/ui/NavigationStack.hpp"
#include "platform/ui/View.hpp"

namespace verdeo {

// The settings: a reminder switch per plant and the way to the notification settings, the
// support rows (rate, recommend, feedback, privacy) and Verdeo's signature.
class SettingsView {
 public:
  SettingsView(const AppEnvironment& environment, platform::ui::Navigator<SettingsRoute> navigator,
               SupportAddresses addresses = verdeoAddresses());
  SettingsView(const SettingsView&) = delete;
  SettingsView& operator=(const SettingsView&) = delete;

  platform::ui::View body() const;

  // All plants in store order, kept current by the store.
  const std::vector<std::shared_ptr<Plant>>& plants() const { return plants_.results(); }
  // "mailto:" the support address with the subject "Verdeo Feedback"; none when the address
  // cannot form one.
  std::optional<std::string> feedbackURL() const;

 private:
  platform::ui::View notificationsSection() const;
  platform::ui::View supportSection() const;
  platform::ui::View signatureSection() const;

  void setReminder(Plant& plant, bool on) const;
  void submitFeedback();

  const AppEnvironment& env_;
  platform::ui::Navigator<SettingsRoute> navigator_;
  SupportAddresses addresses_;
  platform::store::LiveQuery<Plant> plants_;
};

}  // namespace verdeo
