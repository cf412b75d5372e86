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
  enum class Kind { add, markDone, edit, deletePlant, post, deletePost };
  Kind kind = Kind::add;
  // The plant changed, by its name before the change; for a post, the plant it is of.
  std::string name;
  // An edit's new name and notes.
  std::string newName;
  std::string notes;
  // The post made or deleted; captions are unique.
  std::string caption;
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
// An operation taps through the screens, sets `sent` just before its last event, and returns the
// change once the display shows its effect. One that finds nothing to change (no post to delete)
// returns done with `sent` still zero.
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
  // Opens a plant from the plants tab and, through "Edit", renames it and rewrites its notes.
  Outcome editPlant(std::mt19937& random, const std::string& newName, const std::string& notes,
                    CareChange& change);
  // Opens a plant from the plants tab and deletes it through its menu and the alert.
  Outcome deletePlant(std::mt19937& random, CareChange& change);
  // Posts `jpeg` with `caption` to a plant's growth journal, picked as the browser's picker does.
  Outcome post(std::mt19937& random, const std::string& caption, const std::string& jpeg,
               CareChange& change);
  // Opens a post from the growth feed through a plant's photos and deletes it.
  Outcome deletePost(std::mt19937& random, CareChange& change);

  const std::string& failure() const { return failure_; }
  platform::display::DisplayClient& client() { return client_; }

 private:
  // Where a control is looked for: anywhere, or on one tab only (the tabs show the same names).
  enum class Area { app, activities, plants };
  Outcome waitFor(const std::function<bool()>& condition, const std::string& what,
                  double timeoutSeconds = 20);
  Outcome waitForNode(const platform::ui::Matcher& matcher, Area area = Area::app);
  Outcome waitWithout(const platform::ui::Matcher& matcher, Area area);
  Outcome tap(const platform::ui::Matcher& matcher, Area area = Area::app);
  Outcome fail(std::string why);
  const platform::Json& area(Area area) const;
  Outcome selectTab(int index);
  // The plants tab at its list, nothing pushed.
  Outcome showPlants();
  Outcome showGrowthFeed();
  // Pushes the page of a random plant of the list; answers its name.
  Outcome openRandomPlant(std::mt19937& random, std::string& name);
  // The editor's five steps from the name field to "Save Plant", which is left to the caller.
  Outcome walkEditor(const std::string& name, const std::string* notes, Area area);
  // Sends the button of the alert titled `title` labelled `button`.
  Outcome answerAlert(const std::string& title, const std::string& button, Area area);
  // The editor closing after "Save Plant"; an alert instead is a failure.
  Outcome editorClosed(Area area);

  boost::asio::io_context& io_;
  platform::display::DisplayClient client_;
  std::function<bool()> stopped_;
  int dayOffset_ = 0;
  std::string failure_;
};

// Seconds since 2001-01-01 UTC on the system clock: the store's form of a date.
double referenceNow();

}  // namespace verdeo
