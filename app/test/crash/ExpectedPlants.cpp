#include "app/test/crash/ExpectedPlants.hpp"

#include <cmath>
#include <set>
#include <sstream>

namespace verdeo {

namespace {
// Dates are stored as doubles; the clock the driver reads is not the app's.
constexpr double kClockSlack = 0.05;
}  // namespace

std::vector<std::string> ExpectedPlants::names() const {
  std::vector<std::string> all;
  for (const auto& [name, expected] : baseline_) all.push_back(name);
  return all;
}

std::map<std::string, ExpectedPlants::Expected> ExpectedPlants::after(std::size_t prefix) const {
  auto plants = baseline_;
  for (std::size_t i = 0; i < prefix; ++i) {
    const CareChange& change = changes_[i];
    switch (change.kind) {
      case CareChange::Kind::add:
        plants[change.name] = Expected{"", change.earliest, change.latest};
        break;
      case CareChange::Kind::markDone:
        plants[change.name].earliest = change.earliest;
        plants[change.name].latest = change.latest;
        break;
    }
  }
  return plants;
}

std::string ExpectedPlants::mismatch(const std::map<std::string, Expected>& expected,
                                     const std::vector<StoredPlant>& stored) {
  std::ostringstream why;
  std::set<std::string> ids;
  std::set<std::string> seen;
  for (const auto& row : stored) {
    if (!ids.insert(row.id).second) why << "id " << row.id << " twice; ";
    if (!seen.insert(row.name).second) why << row.name << " twice; ";
    auto found = expected.find(row.name);
    if (found == expected.end()) {
      why << row.name << " was never added; ";
      continue;
    }
    const Expected& e = found->second;
    if (!e.id.empty() && e.id != row.id) why << row.name << " has id " << row.id << "; ";
    if (row.lastCareDate < e.earliest - kClockSlack || row.lastCareDate > e.latest + kClockSlack)
      why << std::fixed << row.name << " last cared " << row.lastCareDate << ", expected ["
          << e.earliest << ", " << e.latest << "]; ";
  }
  for (const auto& [name, e] : expected)
    if (!seen.count(name)) why << name << " is missing; ";
  return why.str();
}

ExpectedPlants::Verdict ExpectedPlants::check(const std::vector<StoredPlant>& stored,
                                              double killedAt) {
  Verdict verdict;
  for (const auto& change : changes_)
    if (change.acknowledged && *change.acknowledged < killedAt - 1.0) ++verdict.required;
  std::string mismatches;
  for (std::size_t prefix = changes_.size() + 1; prefix-- > verdict.required;) {
    std::string why = mismatch(after(prefix), stored);
    if (why.empty()) {
      verdict.ok = true;
      verdict.found = prefix;
      baseline_.clear();
      for (const auto& row : stored)
        baseline_[row.name] = Expected{row.id, row.lastCareDate, row.lastCareDate};
      changes_.clear();
      return verdict;
    }
    mismatches += "\n  against the first " + std::to_string(prefix) + " changes: " + why;
  }
  verdict.why = std::to_string(verdict.required) + " of " + std::to_string(changes_.size()) +
                " changes had to be on disk;" + mismatches;
  return verdict;
}

}  // namespace verdeo
