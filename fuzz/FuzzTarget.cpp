/*
 * Holds the list that target registrations fill, and the one hook fail() runs before it prints the
 * broken property and aborts.
 */
#include "fuzz/FuzzTarget.hpp"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

std::vector<Target>& targets() {
  // A function-local static exists before any registration in another file appends to it.
  static std::vector<Target> all;
  return all;
}

namespace {
void (*failureHook)() = nullptr;
}

void setFailureHook(void (*hook)()) {
  failureHook = hook;
}

void fail(std::string_view what) {
  if (failureHook) failureHook();
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace fuzz
