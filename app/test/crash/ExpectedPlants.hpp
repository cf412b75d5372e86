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
};

// What the store may hold after a kill: the plants found at the previous check, changed by some
// prefix of the changes made since. Every change the display saw more than a second before the
// kill must be in that prefix (automatic saving runs half a second after a change); the change
// in flight at the kill may be there or not; nothing else may be.
class ExpectedPlants {
 public:
  void record(CareChange change) { changes_.push_back(std::move(change)); }
  const std::vector<CareChange>& changes() const { return changes_; }
  std::size_t plantCount() const { return baseline_.size(); }
  std::vector<std::string> names() const;

  struct Verdict {
    bool ok = false;
    std::size_t required = 0;  // changes that had to be on disk
    std::size_t found = 0;     // changes the store holds
    std::string why;           // when not ok
  };
  // Compares the store's rows with every allowed prefix, longest first. On success the rows
  // become the baseline of the next run and the changes are forgotten.
  Verdict check(const std::vector<StoredPlant>& stored, double killedAt);

 private:
  struct Expected {
    std::string id;  // empty for a plant added since the baseline: any id it got
    double earliest = 0;
    double latest = 0;
  };
  std::map<std::string, Expected> after(std::size_t prefix) const;
  static std::string mismatch(const std::map<std::string, Expected>& expected,
                              const std::vector<StoredPlant>& stored);

  std::map<std::string, Expected> baseline_;
  std::vector<CareChange> changes_;
};

}  // namespace verdeo
