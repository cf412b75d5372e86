#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/foundation/Result.hpp"

namespace platform {

// Replaces `file` with `contents` so that a reader in another process, or after a crash, sees the
// old content or the new, never a torn one: the bytes go to a temporary file beside it, which is
// flushed, renamed over the file, and the folder flushed so that the rename itself is durable.
// Missing folders are created. On failure the file is left as it was and no temporary remains.
Result<void> replaceFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Removes what writers of `file` killed in the middle of replaceFileAtomically left beside it:
// regular files named exactly as its temporaries are ("<file name>.tmp-<pid>"), of this process or
// of a process that no longer exists. A live writer's temporary, and every other name, stays.
// Answers how many it removed. For the owner of `file` to call as it opens it.
std::size_t removeLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace platform
