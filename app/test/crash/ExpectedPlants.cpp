/*
 * Rebuilds what the store may hold from the last checked baseline plus recorded care changes, and
 * compares the store's rows with it. `after` replays the first N changes over the baseline,
 * `mismatch` lists every way one such state and the rows disagree, and `check` tries prefixes from
 * all changes down to the number that had to reach disk. A match turns the rows into the next
 * baseline and clears the changes.
 */
#include "app/test/crash/ExpectedPlants.hpp"

#include <cmath>
#include <set>
#include <sstream>

namespace verdeo {

namespace {
// Dates are stored as doubles; the clock the driver reads is not the app's.
constexpr double kClockSlack = 0.05;
}  // namespace

ExpectedPlants::State ExpectedPlants::after(std::size_t prefix) const {
  State state = baseline_;
  auto& plants = state.plants;
  for (std::size_t i = 0; i < prefix; ++i) {
    const CareChange& change = changes_[i];
    switch (change.kind) {
      case CareChange::Kind::add:
        // A new plant has an empty id, so any id matches it, and empty notes.
        plants[change.name] = Expected{"", change.earliest, change.latest, ""};
        break;
      case CareChange::Kind::markDone:
        // Only the care-date window changes; the id and notes carry over.
        plants[change.name].earliest = change.earliest;
        plants[change.name].latest = change.latest;
        break;
      case CareChange::Kind::edit: {
        // Copied before the erase, so the id and care dates move to the new name and only the
        // notes are replaced.
        Expected edited = plants[change.name];
        edited.notes = change.notes;
        plants.erase(change.name);
        plants[change.newName] = edited;
        break;
      }
      case CareChange::Kind::deletePlant:
        plants.erase(change.name);
        break;
      case CareChange::Kind::post:
        state.posts[change.caption] = ExpectedPost{"", change.name};
        break;
      case CareChange::Kind::deletePost:
        state.posts.erase(change.caption);
        break;
    }
  }
  return state;
}

std::string ExpectedPlants::mismatch(const State& expected, const std::vector<StoredPlant>& stored,
                                     const std::vector<StoredPost>& posts) {
  std::ostringstream why;
  std::set<std::string> ids;
  std::set<std::string> seen;
  for (const auto& row : stored) {
    // `ids` is shared with the post loop below, so a post reusing a plant's id is also reported.
    if (!ids.insert(row.id).second) why << "id " << row.id << " twice; ";
    if (!seen.insert(row.name).second) why << row.name << " twice; ";
    auto found = expected.plants.find(row.name);
    if (found == expected.plants.end()) {
      why << row.name << " was never made; ";
      continue;
    }
    const Expected& e = found->second;
    if (!e.id.empty() && e.id != row.id) why << row.name << " has id " << row.id << "; ";
    // With the slack, a baseline date of 100.0 accepts a stored 100.04 but rejects 100.06.
    if (row.lastCareDate < e.earliest - kClockSlack || row.lastCareDate > e.latest + kClockSlack)
      why << std::fixed << row.name << " last cared " << row.lastCareDate << ", expected ["
          << e.earliest << ", " << e.latest << "]; ";
    if (row.notes != e.notes) why << row.name << " has notes '" << row.notes << "'; ";
  }
  for (const auto& [name, e] : expected.plants)
    if (!seen.count(name)) why << name << " is missing; ";

  std::set<std::string> captions;
  for (const auto& row : posts) {
    if (!ids.insert(row.id).second) why << "id " << row.id << " twice; ";
    if (!captions.insert(row.caption).second) why << "post " << row.caption << " twice; ";
    auto found = expected.posts.find(row.caption);
    if (found == expected.posts.end()) {
      why << "post " << row.caption << " was never made; ";
      continue;
    }
    const ExpectedPost& e = found->second;
    if (!e.id.empty() && e.id != row.id)
      why << "post " << row.caption << " has id " << row.id << "; ";
    if (row.plantName != e.plantName)
      why << "post " << row.caption << " is of " << row.plantName << "; ";
    // `jpeg` is set only for blobs longer than two bytes that start with the JPEG marker, so an
    // empty or truncated photo fails here.
    if (!row.jpeg) why << "post " << row.caption << " lost its photo; ";
  }
  for (const auto& [caption, e] : expected.posts)
    if (!captions.count(caption)) why << "post " << caption << " is missing; ";
  return why.str();
}

ExpectedPlants::Verdict ExpectedPlants::check(const std::vector<StoredPlant>& stored,
                                              const std::vector<StoredPost>& posts,
                                              double killedAt) {
  Verdict verdict;
  for (const auto& change : changes_)
    if (change.acknowledged && *change.acknowledged < killedAt - 1.0) ++verdict.required;
  std::string mismatches;
  // The post-decrement starts at the full count; with 5 changes and 2 required, it tries prefixes
  // 5, 4, 3 and 2, longest first.
  for (std::size_t prefix = changes_.size() + 1; prefix-- > verdict.required;) {
    std::string why = mismatch(after(prefix), stored, posts);
    if (why.empty()) {
      verdict.ok = true;
      verdict.found = prefix;
      // Rows become the baseline with their real ids and exact dates, so the next check pins both.
      baseline_ = State{};
      for (const auto& row : stored)
        baseline_.plants[row.name] =
            Expected{row.id, row.lastCareDate, row.lastCareDate, row.notes};
      for (const auto& row : posts)
        baseline_.posts[row.caption] = ExpectedPost{row.id, row.plantName};
      changes_.clear();
      return verdict;
    }
    mismatches += "\n  against the first " + std::to_string(prefix) + " changes: " + why;
  }
  // Lists each prefix's mismatches, so a failure shows every candidate that was tried.
  verdict.why = std::to_string(verdict.required) + " of " + std::to_string(changes_.size()) +
                " changes had to be on disk;" + mismatches;
  return verdict;
}

}  // namespace verdeo
