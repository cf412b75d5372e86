#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>

#include <boost/asio/io_context.hpp>

#include "app/testing/VerdeoProcess.hpp"
#include "platform/ui/display/client/DisplayClient.hpp"

namespace verdeo {

// One change a person made through the screens, with when the display sent its last event and
// when the display saw it take effect.
struct CareChange {
  enum class Kind { add, markDone };
  Kind kind = Kind::add;
  std::string name;
  // The plant's last care date after the change (seconds since 2001) lies in [earliest, latest].
  double earliest = 0;
  double latest = 0;
  double sent = 0;
  // Unset while the change is in flight: sent, but not yet seen on the display.
  std::optional<double> acknowledged;
};

// A person using verdeo through a display, as the browser's renderer would: it reads the trees
// the app sends and taps the controls a person would tap. Runs on the caller's io_context; every
// wait ends early once `stopped()` says the process is gone.
//
// The plants tab, the plant detail (edit, delete) and the growth journal (post, delete a post)
// are added here as further operations when their screens exist: an operation taps through the
// screens, sets `sent` just before its last event, and returns the change once the display shows
// its effect.
class CareDriver {
 public:
  enum class Outcome { done, interrupted, failed };

  CareDriver(boost::asio::io_context& io, const VerdeoProcess& app, std::function<bool()> stopped);

  // Connects and waits for the activities tab.
  Outcome open();
  // Adds a daily plant through the editor's five steps.
  Outcome addPlant(const std::string& name, CareChange& change);
  // Steps forward through the days until some plant is due, and marks one of them done.
  Outcome markDone(std::mt19937& random, CareChange& change);

  const std::string& failure() const { return failure_; }
  platform::display::DisplayClient& client() { return client_; }

 private:
  Outcome waitFor(const std::function<bool()>& condition, const std::string& what,
                  double timeoutSeconds = 20);
  Outcome waitForNode(const platform::ui::Matcher& matcher);
  Outcome tap(const platform::ui::Matcher& matcher);
  Outcome fail(std::string why);
  // The activities tab's content: the care list lives there, whatever other tabs show.
  const platform::Json& activities() const;

  boost::asio::io_context& io_;
  platform::display::DisplayClient client_;
  std::function<bool()> stopped_;
  int dayOffset_ = 0;
  std::string failure_;
};

// Seconds since 2001-01-01 UTC on the system clock: the store's form of a date.
double referenceNow();

}  // namespace verdeo
