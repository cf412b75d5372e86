/*
 * Keeps one domain of typed settings in memory and mirrors it to a JSON file, where each key maps
 * to a one-key object naming its type, such as {"int":3}. Opening clears temporaries that killed
 * writers left, then reload() reads the file. Every set(), and every remove() of a present key,
 * rewrites the whole file through replaceFileAtomically. Reading forgives: a missing file is an
 * empty domain, an unparsable one is logged and read as empty, and entries that do not decode are
 * skipped one by one. Two instances on one file share nothing in memory.
 */
#include "platform/defaults/UserDefaults.hpp"

#include <fstream>
#include <sstream>

#include "platform/foundation/AtomicFile.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Log.hpp"

namespace platform {
namespace {

// Answers nothing for any shape but a single-key object whose tag and JSON type agree, so
// {"bool":1} or {"colour":"red"} is dropped; a "double" takes any number, so {"double":3} reads as
// 3.0, and "data" must also be valid base64.
std::optional<DefaultsValue> decodeValue(const Json& tagged) {
  if (!tagged.is_object() || tagged.size() != 1) return std::nullopt;
  auto entry = tagged.begin();
  const std::string& tag = entry.key();
  const Json& value = entry.value();
  if (tag == "bool" && value.is_boolean()) return value.get<bool>();
  if (tag == "int" && value.is_number_integer()) return value.get<std::int64_t>();
  if (tag == "double" && value.is_number()) return value.get<double>();
  if (tag == "string" && value.is_string()) return value.get<std::string>();
  if (tag == "data" && value.is_string()) {
    if (auto bytes = base64Decode(value.get<std::string>())) return *bytes;
  }
  return std::nullopt;
}

// Writes each alternative under the tag decodeValue reads it back from; Bytes go out as base64
// text.
Json encodeValue(const DefaultsValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return {{"bool", v}};
        if constexpr (std::is_same_v<T, std::int64_t>) return {{"int", v}};
        if constexpr (std::is_same_v<T, double>) return {{"double", v}};
        if constexpr (std::is_same_v<T, std::string>) return {{"string", v}};
        if constexpr (std::is_same_v<T, Bytes>) return {{"data", base64Encode(v)}};
      },
      value);
}

}  // namespace

UserDefaults::UserDefaults(std::filesystem::path file) : file_(std::move(file)) {
  // Done at each opening, so a torn temporary from a killed writer does not stay beside the file.
  removeLeftoverTemporaries(file_);
  reload();
}

UserDefaults UserDefaults::standard(const std::filesystem::path& dataDirectory) {
  return UserDefaults(dataDirectory / "app" / "defaults.json");
}

std::optional<UserDefaults> UserDefaults::suite(const std::filesystem::path& dataDirectory,
                                                std::string_view suiteName) {
  // Refused are names that would not stay one folder inside group/: empty, ".", "..", or holding a
  // slash or NUL.
  if (suiteName.empty() || suiteName == "." || suiteName == ".." ||
      suiteName.find('/') != std::string_view::npos ||
      suiteName.find('\0') != std::string_view::npos)
    return std::nullopt;
  return UserDefaults(dataDirectory / "group" / std::string(suiteName) / "defaults.json");
}

void UserDefaults::reload() {
  // Cleared first, so a file that has gone or become unreadable leaves the domain empty rather
  // than stale.
  values_.clear();
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  Json root = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    logLine("Ignoring unreadable defaults file " + file_.string());
    return;
  }
  for (const auto& [key, tagged] : root.items()) {
    if (auto value = decodeValue(tagged)) values_.emplace(key, std::move(*value));
  }
}

std::optional<DefaultsValue> UserDefaults::object(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool UserDefaults::boolForKey(std::string_view key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<bool>(it->second) &&
         std::get<bool>(it->second);
}

std::optional<Bytes> UserDefaults::dataForKey(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<Bytes>(it->second)) return std::nullopt;
  return std::get<Bytes>(it->second);
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
  return std::get<std::string>(it->second);
}

Result<void> UserDefaults::set(std::string_view key, DefaultsValue value) {
  // The new value stays in memory even when the write fails.
  values_.insert_or_assign(std::string(key), std::move(value));
  return write();
}

Result<void> UserDefaults::remove(std::string_view key) {
  auto it = values_.find(key);
  // Removing a missing key succeeds without touching the file.
  if (it == values_.end()) return {};
  values_.erase(it);
  return write();
}

Result<void> UserDefaults::write() const {
  Json root = Json::object();
  // The file is rebuilt from this instance's map alone; entries another instance wrote since its
  // last reload() are not kept.
  for (const auto& [key, value] : values_) root[key] = encodeValue(value);
  return replaceFileAtomically(file_, root.dump());
}

}  // namespace platform
