#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Date.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Log.hpp"
#include "platform/ui/View.hpp"
#include "platform/widgetkit/WidgetFamily.hpp"

namespace platform::widgetkit {

// What the host tells a provider about the request it makes.
struct TimelineProviderContext {
  WidgetFamily family;
  bool isPreview;
  // The device's data folder, where the app-group domains live.
  const std::filesystem::path& dataDirectory;
  const Clock& clock;
};

template <class Entry>
struct Timeline {
  std::vector<Entry> entries;
  // The host asks for a new timeline at or after this instant.
  Date reloadAfter;
};

// Answers the host's three questions. Completions are called once, before the call returns.
template <class Entry>
class TimelineProvider {
 public:
  virtual ~TimelineProvider() = default;
  virtual Entry placeholder(const TimelineProviderContext& context) const = 0;
  virtual void getSnapshot(const TimelineProviderContext& context,
                           const std::function<void(Entry)>& completion) const = 0;
  virtual void getTimeline(const TimelineProviderContext& context,
                           const std::function<void(Timeline<Entry>)>& completion) const = 0;
};

// A widget the user configures nothing of.
template <class Entry>
struct StaticConfiguration {
  std::string kind;
  const TimelineProvider<Entry>& provider;
  std::function<ui::View(const Entry&)> content;
  std::string configurationDisplayName;
  std::string description;
  std::vector<WidgetFamily> supportedFamilies;
};

// The request on an extension's command line:
//   EXTENSION --data-dir DIR placeholder|snapshot|timeline [--family systemSmall|systemMedium]
struct ExtensionRequest {
  enum class Kind { placeholder, snapshot, timeline };
  Kind kind;
  std::filesystem::path dataDirectory;
  WidgetFamily family = WidgetFamily::systemSmall;
};
std::optional<ExtensionRequest> parseExtensionRequest(std::span<const std::string> arguments,
                                                      std::string* error);
std::string extensionUsage(std::string_view program);

// One entry as the host reads it: {"date": D, <the entry's own fields>, "view": TREE}, dates in
// seconds since 2001-01-01 UTC.
Json entryJson(Date date, Json fields, const ui::View& view);
// {"entries": [...]} and, for a timeline, "policy": {"after": D}.
std::string extensionAnswer(std::vector<Json> entries, std::optional<Date> reloadAfter);

// The content a widget draws on the background that fills its whole frame; the host's default
// content margins lie between the frame and the content.
ui::View containerBackground(ui::View content, ui::View background);

// Runs one request of the host and prints the answer on `out`: 0 on success, 2 with the usage on
// `err` for a bad command line or a family the widget does not support. The provider's own log
// lines are kept off `out`, which carries the answer only.
template <class Entry>
int runWidgetExtension(std::span<const std::string> arguments,
                       const StaticConfiguration<Entry>& widget, const Clock& clock,
                       std::ostream& out, std::ostream& err, std::string_view program) {
  std::string error;
  auto request = parseExtensionRequest(arguments, &error);
  if (request && std::find(widget.supportedFamilies.begin(), widget.supportedFamilies.end(),
                           request->family) == widget.supportedFamilies.end())
    request.reset(), error = "unsupported family";
  if (!request) {
    err << program << ": " << error << "\n" << extensionUsage(program);
    return 2;
  }
  const TimelineProviderContext context{request->family, false, request->dataDirectory, clock};
  auto json = [&](const Entry& entry) {
    return entryJson(entry.date, toJson(entry), widget.content(entry));
  };
  std::vector<Json> entries;
  std::optional<Date> after;
  {
    ScopedLogCapture quiet;
    switch (request->kind) {
      case ExtensionRequest::Kind::placeholder:
        entries.push_back(json(widget.provider.placeholder(context)));
        break;
      case ExtensionRequest::Kind::snapshot:
        widget.provider.getSnapshot(context,
                                    [&](const Entry& entry) { entries.push_back(json(entry)); });
        break;
      case ExtensionRequest::Kind::timeline:
        widget.provider.getTimeline(context, [&](const Timeline<Entry>& timeline) {
          for (const Entry& entry : timeline.entries) entries.push_back(json(entry));
          after = timeline.reloadAfter;
        });
        break;
    }
  }
  out << extensionAnswer(std::move(entries), after) << "\n";
  out.flush();
  return 0;
}

}  // namespace platform::widgetkit
