/*
 * Helpers behind a widget extension's command line: parsing the request, the usage text, and the
 * JSON the host reads back, each entry with its view serialized through the wire writer and all
 * entries wrapped with an optional reload policy on one line.
 */
#include "platform/widgetkit/WidgetExtension.hpp"

#include "platform/ui/Ui.hpp"
#include "platform/ui/WireWriter.hpp"

namespace platform::widgetkit {

std::optional<ExtensionRequest> parseExtensionRequest(std::span<const std::string> arguments,
                                                      std::string* error) {
  // Stores the message only when `error` is non-null and answers nullopt, so each failure is one
  // return.
  auto fail = [error](std::string text) -> std::optional<ExtensionRequest> {
    if (error) *error = std::move(text);
    return std::nullopt;
  };
  std::optional<ExtensionRequest::Kind> kind;
  std::optional<std::filesystem::path> dataDirectory;
  std::optional<WidgetFamily> family;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Options may come before or after the request word and take the next argument as their value:
    // "timeline --data-dir /d" gives a timeline for /d in systemSmall.
    if (argument == "--data-dir" || argument == "--family") {
      if (i + 1 >= arguments.size()) return fail(argument + " needs a value");
      const std::string& value = arguments[++i];
      if (argument == "--data-dir") {
        if (dataDirectory) return fail("--data-dir given twice");
        if (value.empty()) return fail("--data-dir needs a folder");
        dataDirectory = value;
      } else {
        if (family) return fail("--family given twice");
        family = widgetFamilyNamed(value);
        if (!family) return fail("unknown family " + value);
      }
      continue;
    }
    std::optional<ExtensionRequest::Kind> named;
    if (argument == "placeholder") named = ExtensionRequest::Kind::placeholder;
    if (argument == "snapshot") named = ExtensionRequest::Kind::snapshot;
    if (argument == "timeline") named = ExtensionRequest::Kind::timeline;
    if (!named) return fail("unknown argument " + argument);
    if (kind) return fail("more than one request");
    kind = named;
  }
  if (!dataDirectory) return fail("--data-dir is missing");
  if (!kind) return fail("no request (placeholder, snapshot or timeline)");
  return ExtensionRequest{*kind, *dataDirectory, family.value_or(WidgetFamily::systemSmall)};
}

std::string extensionUsage(std::string_view program) {
  return "usage: " + std::string(program) +
         " --data-dir DIR placeholder|snapshot|timeline [--family systemSmall|systemMedium]\n";
}

Json entryJson(Date date, Json fields, const ui::View& view) {
  Json entry = Json::object();
  entry["date"] = date.referenceSeconds();
  if (fields.is_object())
    for (auto& [key, value] : fields.items()) entry[key] = std::move(value);
  // The writer's text is parsed back so the view nests as an object, not a string.
  entry["view"] = Json::parse(ui::WireWriter().write(view).json);
  return entry;
}

std::string extensionAnswer(std::vector<Json> entries, std::optional<Date> reloadAfter) {
  Json answer = {{"entries", std::move(entries)}};
  if (reloadAfter) answer["policy"] = {{"after", reloadAfter->referenceSeconds()}};
  // No indentation keeps the answer on one line; invalid UTF-8 is replaced instead of throwing.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ui::View containerBackground(ui::View content, ui::View background) {
  using namespace ui;
  constexpr double kDefaultContentMargin = 16;
  return std::move(content)
      .padding(kDefaultContentMargin)
      .frame({.maxWidth = infinity, .maxHeight = infinity})
      .background(std::move(background).ignoresSafeArea());
}

}  // namespace platform::widgetkit
