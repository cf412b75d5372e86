// Feeds arbitrary bytes to the defaults file reader as a domain's defaults.json. Whatever the
// file holds, reading it ends in a domain (empty when nothing is readable), and every value it
// kept comes back unchanged from the file the next write leaves behind.
#include "fuzz/FuzzTarget.hpp"
#include "fuzz/ScratchFile.hpp"
#include "platform/defaults/UserDefaults.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/Log.hpp"

VERDEO_FUZZ_TARGET(user_defaults) {
  platform::ScopedLogCapture quiet;
  const std::string_view bytes = fuzz::text(data, size);
  std::filesystem::path file = fuzz::scratchFile("defaults.json", bytes);
  platform::UserDefaults read(file);

  platform::Json root = platform::Json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  std::vector<std::string> keys;
  if (root.is_object())
    for (const auto& [key, value] : root.items()) keys.push_back(key);
  for (const std::string& key : keys) {
    (void)read.boolForKey(key);
    (void)read.dataForKey(key);
    (void)read.stringForKey(key);
  }

  if (!read.set("fuzz.written", true)) return 0;
  platform::UserDefaults reread(file);
  for (const std::string& key : keys) {
    if (key != "fuzz.written" && read.object(key) != reread.object(key))
      fuzz::fail("a defaults value changed on its way through the file: " + key);
  }
  if (!reread.boolForKey("fuzz.written")) fuzz::fail("the value written was not read back");
  return 0;
}
