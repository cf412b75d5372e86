// Feeds arbitrary bytes to the display's side of the WebSocket as a browser would send them: each
// line one message, through the server's parsing and the runtime's handler lookup to a screen
// that has every kind of control. Whatever arrives, a message is acted on or ignored with a log
// line; the app never crashes and keeps rendering.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "fuzz/FuzzTarget.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/ui/TestHarness.hpp"
#include "platform/ui/Ui.hpp"
#include "platform/ui/display/DisplayConnection.hpp"
#include "platform/ui/display/DisplayHub.hpp"

namespace {

using namespace platform::ui;

// The state of a screen with one control of each kind the display can drive.
struct Controls {
  int taps = 0;
  bool on = false;
  std::string name;
  std::string notes;
  platform::Date when;
  int choice = 0;

  View body(const LocalTime& localTime) const {
    return VStack({
        Text("Taps " + std::to_string(taps)),
        Button("Tap", [this] { ++const_cast<Controls*>(this)->taps; }),
        Toggle("Reminders", binding(on)),
        TextField("Name", binding(name)),
        TextEditor(binding(notes)),
        DatePicker("Day", binding(when), DatePickerMode::date, localTime),
        DatePicker("Time", binding(when), DatePickerMode::hourMinute, localTime),
        Picker("Choice", binding(choice), std::vector<PickerOption<int>>{{"One", 1}, {"Two", 2}}),
        Link(Text("Privacy"), "https://example.org/privacy"),
    });
  }
};

}  // namespace

VERDEO_FUZZ_TARGET(display_message) {
  platform::ScopedLogCapture quiet;
  static boost::asio::io_context io;
  static const auto hub = std::make_shared<platform::display::DisplayHub>(
      io, platform::display::DisplayServerOptions{});
  TestHarness harness;
  Controls controls;
  harness.show([&] { return controls.body(harness.environment().localTime); });
  hub->eventHandler = [&](const std::string& handler, const platform::Json& value) {
    harness.runtime().dispatch(handler, value);
  };
  auto connection =
      std::make_shared<platform::display::DisplayConnection>(boost::asio::ip::tcp::socket(io), hub);

  std::string_view messages = fuzz::text(data, size);
  while (!messages.empty()) {
    std::size_t end = messages.find('\n');
    hub->receive(*connection, messages.substr(0, end));
    harness.advance(0);
    messages = end == std::string_view::npos ? std::string_view{} : messages.substr(end + 1);
  }
  hub->eventHandler = nullptr;
  return 0;
}
