#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>

namespace platform::widgetkit {

// Runs an extension as a child process and collects its standard output without blocking the
// main queue: the pipe and the child's exit are both waited for on the io_context (the exit
// through a process file descriptor). `done` is called once, on the io_context, with the output
// of a child that exited with status 0, or with nothing when it could not start, crashed, exited
// otherwise, wrote more than `maxOutputBytes` or outlived `limit` (then it is killed).
void runExtensionProcess(boost::asio::io_context& io, const std::filesystem::path& program,
                         const std::vector<std::string>& arguments, std::chrono::milliseconds limit,
                         std::function<void(std::optional<std::string> output)> done,
                         std::size_t maxOutputBytes = 8u << 20);

}  // namespace platform::widgetkit
