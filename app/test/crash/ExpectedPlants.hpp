#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "app/test/crash/CareDriver.hpp"

namespace verdeo {

// A plant row as the store file holds it.
struct StoredPlant {
  std::string id;
  std::string name;
  double lastCareDate = 0;
  std::string notes;
};

// A growth post row as the store file holds it.
struct StoredPost {
  std::string id;
  std::string caption;
  std::string plantName;
  bool jpeg = false;  // its photo is there and begins as a JPEG does
};

// What the store may hold after a kill: the plants and posts found at the previous check,
// changed by some prefix of the changes made since. Every change the display saw more than a second
// before the kill must be in that prefix (automatic saving runs half a second after a change); the
// change in flight at the kill may be there or not; nothing else may be.
class ExpectedPlants {
 public:
  void record(CareChange change) { changes_.push_back(std::move(change)); }
  const std::vector<CareChange>& changes() const { return changes_; }
  std::size_t plantCount() const { return baseline_.plants.size(); }
  std::size_t postCount() const { return baseline_.posts.size(); }

  struct Verdict {
    bool ok = false;
    std::size_t required = 0;  // changes that had to be on disk
    std::size_t found = 0;     // changes the store holds
    std::string why;           // when not ok
  };
  // Compares the store's rows with every allowed prefix, longest first. On success the rows
  // become the baseline of the next run and the changes are forgotten.
  Verdict check(const std::vector<StoredPlant>& stored, const std::vector<StoredPost>& posts,
                double killedAt);

 private:
  struct Expected {
    std::string id;  // empty for a plant added since the baseline: any id it got
    double earliest = 0;
    double latest = 0;
    std::string notes;
  };
  struct ExpectedPost {
    std::string id;  // empty for a post made since the baseline
    std::string plantName;
  };
  // Plants by name, posts by caption.
  struct State {
    std::map<std::string, Expected> plants;
    std::map<std::string, ExpectedPost> posts;
  };
  State after(std::size_t prefix) const;
  static std::string mismatch(const State& expected, const std::vector<StoredPlant>& stored,
                              const std::vector<StoredPost>& posts);

  State baseline_;
  std::vector<CareChange> changes_;
};

}  // namespace verdeo
