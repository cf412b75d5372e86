/*
 * Keeps every record of each entity in memory, loading an entity's rows from its Table on the
 * first fetch, count or insert, and queues insertions, attribute changes and deletions in three
 * lists until a save writes them. Each change marks the entity's live queries stale, posts one
 * delivery step to the main queue that refreshes them and calls their callbacks, and arms a single
 * autosave timer. Records report edits through recordDidChange and read unloaded bytes through
 * loadBytes or readBytes. write() runs in one transaction and changes record state only after
 * commit, so a failed save leaves every change pending.
 */
#include "platform/store/ModelContext.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <string>
#include <unordered_set>

#include "platform/foundation/Log.hpp"

namespace platform::store {
namespace {

// The delay runs from the first unsaved change, and later changes do not push it back, so a burst
// of edits is written 0.5 s after its first one.
constexpr double kAutosaveDelaySeconds = 0.5;

// Store order: saved rows by rowid, then unsaved insertions in the order they were made. Saving
// keeps this order, since SQLite gives each new row a rowid above every existing one.
bool precedesInStoreOrder(std::int64_t rowidA, std::uint64_t sequenceA, std::int64_t rowidB,
                          std::uint64_t sequenceB) {
  // A saved row (nonzero rowid, say 7) precedes any unsaved one (rowid 0) whatever the sequences;
  // two saved rows compare by rowid, two unsaved ones by insertion sequence.
  if ((rowidA != 0) != (rowidB != 0)) return rowidA != 0;
  if (rowidA != 0) return rowidA < rowidB;
  return sequenceA < sequenceB;
}

// Negative, zero or positive as a sorts before, with or after b.
int compareValues(const Value& a, const Value& b) {
  // Both values are taken to hold the same alternative, and the variant index is read as the
  // AttributeType, so the enum's order must match Value's alternatives.
  switch (static_cast<AttributeType>(a.index())) {
    case AttributeType::uuid: {
      const auto& x = std::get<Uuid>(a).bytes();
      const auto& y = std::get<Uuid>(b).bytes();
      // UUIDs order lexicographically by their bytes.
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    case AttributeType::string:
      // std::char_traits<char> compares as unsigned bytes, like memcmp and SQLite's BINARY.
      return std::get<std::string>(a).compare(std::get<std::string>(b));
    case AttributeType::date: {
      double x = std::get<Date>(a).referenceSeconds(), y = std::get<Date>(b).referenceSeconds();
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    case AttributeType::integer: {
      auto x = std::get<std::int64_t>(a), y = std::get<std::int64_t>(b);
      return x < y ? -1 : (y < x ? 1 : 0);
    }
    case AttributeType::boolean:
      // false sorts before true: 0 - 1 gives -1.
      return int(std::get<bool>(a)) - int(std::get<bool>(b));
    case AttributeType::bytes:
      // Bytes never order against each other, so a sort on a bytes attribute keeps store order
      // through the stable sort.
      return 0;
  }
  return 0;
}

// A scoped SQLite transaction. begin() takes the write lock at once with BEGIN IMMEDIATE, and
// unless commit() succeeds the destructor rolls back, so any early return from write() discards
// the partial writes.
class Transaction {
 public:
  explicit Transaction(sqlite3* db) : db_(db) {}
  ~Transaction() {
    if (open_) (void)run("ROLLBACK", false);
  }
  Result<void> begin() { return run("BEGIN IMMEDIATE", true); }
  Result<void> commit() { return run("COMMIT", false); }

 private:
  Result<void> run(const char* sql, bool opens) {
    auto statement = Statement::prepare(db_, sql);
    if (!statement) return statement.error();
    if (statement->step() != SQLITE_DONE) return Error{statement->errorMessage()};
    // A successful BEGIN marks the transaction open and a successful COMMIT closes it, so the
    // destructor skips ROLLBACK; a failed statement leaves open_ unchanged.
    open_ = opens;
    return {};
  }
  sqlite3* db_;
  bool open_ = false;
};

}  // namespace

// lifeline_ points at this context; queued closures hold it weakly and find it expired once the
// context is destroyed.
ModelContext::ModelContext(std::vector<std::pair<const Entity*, Table>> tables, MainQueue& queue)
    : queue_(queue), lifeline_(std::make_shared<ModelContext*>(this)) {
  entities_.reserve(tables.size());
  for (auto& [entity, table] : tables)
    entities_.push_back(EntityState{entity, std::move(table), false, {}, {}});
}

// Cancels the pending autosave and clears the back pointer of every live record and every record
// awaiting deletion, so records used after the context is gone work only on their own values.
ModelContext::~ModelContext() {
  autosave_.cancel();
  auto detach = [](const std::shared_ptr<Record>& record) { record->context_ = nullptr; };
  for (auto& state : entities_) std::for_each(state.records.begin(), state.records.end(), detach);
  std::for_each(deleted_.begin(), deleted_.end(), detach);
}

// A linear search by pointer identity; null means the entity is not in this context's schema.
ModelContext::EntityState* ModelContext::stateFor(const Entity& entity) {
  for (auto& state : entities_)
    if (state.entity == &entity) return &state;
  return nullptr;
}

// Loads an entity's rows once, merges them with records already held and sorts the whole list into
// store order. On a read failure nothing is marked loaded, so the next call tries again.
Result<void> ModelContext::ensureLoaded(EntityState& state) {
  if (state.loaded) return {};
  // Rows that this context already holds (saved while an earlier load was failing) keep their
  // object.
  std::unordered_set<std::int64_t> held;
  for (const auto& record : state.records)
    if (record->rowid_ != 0) held.insert(record->rowid_);
  std::vector<std::shared_ptr<Record>> loaded;
  auto rows = state.table.forEachRow([&](Table::Row&& row) {
    // Skipping held rowids keeps one object per row: a record saved before a load succeeded stays
    // the object its caller has.
    if (held.contains(row.rowid)) return;
    auto record = state.entity->make();
    record->values_ = std::move(row.values);
    for (std::size_t i = 0; i < record->flags_.size(); ++i) {
      if (state.entity->attributes[i].type != AttributeType::bytes) continue;
      // Bytes are not read here. With bytesLoaded false, the first value() call fetches them
      // through loadBytes, and hasBytes answers presence until then.
      record->flags_[i].bytesLoaded = false;
      record->flags_[i].hasBytes = row.hasBytes[i];
    }
    record->rowid_ = row.rowid;
    record->state_ = Record::State::persisted;
    record->context_ = this;
    loaded.push_back(std::move(record));
  });
  if (!rows) return rows.error();
  // Held records join the loaded ones before sorting. For example, loaded rowids 1 and 3, a held
  // rowid 2 and an unsaved record with sequence 5 end up as 1, 2, 3, then the unsaved one.
  loaded.insert(loaded.end(), state.records.begin(), state.records.end());
  std::stable_sort(loaded.begin(), loaded.end(), [](const auto& a, const auto& b) {
    return precedesInStoreOrder(a->rowid_, a->insertSequence_, b->rowid_, b->insertSequence_);
  });
  state.records = std::move(loaded);
  state.loaded = true;
  return {};
}

// Accepts only detached records; a record already inserted or persisted here or in another context
// is ignored. The entity is loaded first so the new record lands after every stored row. A load
// failure is logged and the insertion still goes ahead.
void ModelContext::insert(const std::shared_ptr<Record>& record) {
  if (!record || record->state_ != Record::State::detached) return;
  EntityState* state = stateFor(record->entity());
  assert(state && "the record's entity is not in this store's schema");
  if (!state) return;
  if (auto loaded = ensureLoaded(*state); !loaded)
    logLine("Store: cannot load " + state->entity->name + ": " + loaded.error().description);
  record->context_ = this;
  record->state_ = Record::State::inserted;
  // The sequence orders unsaved insertions among themselves until a save gives them rowids.
  record->insertSequence_ = nextInsertSequence_++;
  state->records.push_back(record);
  inserted_.push_back(record);
  noteChange(*state);
}

// An unsaved insertion is simply dropped and detached. A saved record goes to deleted_ and keeps
// its context until the save that removes its row. Either way it leaves records at once, so
// fetches and queries stop seeing it.
void ModelContext::remove(const std::shared_ptr<Record>& record) {
  if (!record || record->context_ != this) return;
  if (record->state_ != Record::State::inserted && record->state_ != Record::State::persisted)
    return;
  EntityState* state = stateFor(record->entity());
  if (!state) return;
  std::erase(state->records, record);
  if (record->state_ == Record::State::inserted) {
    std::erase(inserted_, record);
    record->context_ = nullptr;
  } else {
    deleted_.push_back(record);
  }
  record->state_ = Record::State::deleted;
  noteChange(*state);
}

// Only persisted records need per-attribute dirty flags, because an inserted record is written
// whole. queuedForUpdate_ keeps each record in updated_ once, however many attributes change.
// Queries are notified for every kind of record.
void ModelContext::recordDidChange(Record& record, std::size_t attribute) {
  EntityState* state = stateFor(record.entity());
  if (!state) return;
  if (record.state_ == Record::State::persisted) {
    record.flags_[attribute].dirty = true;
    if (!record.queuedForUpdate_) {
      record.queuedForUpdate_ = true;
      updated_.push_back(record.shared_from_this());
    }
  }
  noteChange(*state);
}

// Reads one bytes attribute into the record and marks it loaded, so later reads use memory. On
// failure it logs and leaves the flag unset, so the next read tries again; every attempt counts in
// bytesLoadCount_.
void ModelContext::loadBytes(Record& record, std::size_t attribute) {
  EntityState* state = stateFor(record.entity());
  if (!state) return;
  ++bytesLoadCount_;
  auto bytes = state->table.loadBytes(record.rowid_, attribute);
  if (!bytes) {
    logLine("Store: " + bytes.error().description);
    return;
  }
  record.values_[attribute] = std::move(*bytes);
  record.flags_[attribute].bytesLoaded = true;
}

// Does the same read as loadBytes but hands the bytes to the caller without keeping them in the
// record; it still counts toward bytesLoadCount_.
std::optional<Bytes> ModelContext::readBytes(const Record& record, std::size_t attribute) {
  EntityState* state = stateFor(record.entity());
  if (!state) return std::nullopt;
  ++bytesLoadCount_;
  auto bytes = state->table.loadBytes(record.rowid_, attribute);
  if (!bytes) {
    logLine("Store: " + bytes.error().description);
    return std::nullopt;
  }
  return std::move(*bytes);
}

bool ModelContext::hasChanges() const {
  return !inserted_.empty() || !updated_.empty() || !deleted_.empty();
}

// Marks the entity's live queries stale and, through deliveryPending_, posts at most one delivery
// step until it runs, so many edits cause one refresh per query.
void ModelContext::noteChange(EntityState& state) {
  for (auto& weak : state.queries)
    if (auto query = weak.lock()) query->stale = true;
  if (!deliveryPending_) {
    deliveryPending_ = true;
    queue_.async([weak = std::weak_ptr<ModelContext*>(lifeline_)] {
      if (auto self = weak.lock()) (*self)->deliverChanges();
    });
  }
  scheduleAutosave();
}

void ModelContext::deliverChanges() {
  // Clearing the flag first lets a change made inside a callback post a fresh delivery instead of
  // being missed.
  deliveryPending_ = false;
  for (std::size_t i = 0; i < entities_.size(); ++i) {
    // Queries whose owners have dropped them are pruned here.
    std::erase_if(entities_[i].queries, [](const auto& weak) { return weak.expired(); });
    // A callback may start or drop queries, so walk a copy.
    auto queries = entities_[i].queries;
    for (auto& weak : queries) {
      auto query = weak.lock();
      if (!query || !query->stale) continue;
      // stale is cleared before the refresh and the callback, so a change made by the callback
      // marks the query stale again for the next delivery.
      query->stale = false;
      query->refresh(*this);
      if (query->onChange) query->onChange();
    }
  }
}

void ModelContext::registerQuery(const Entity& entity,
                                 const std::shared_ptr<detail::LiveQueryState>& query) {
  if (EntityState* state = stateFor(entity)) state->queries.push_back(query);
}

// Arms one timer, and further changes before it fires add nothing. With no pending changes nothing
// is armed, so after a failed autosave the changes are retried only when a later change calls this
// again.
void ModelContext::scheduleAutosave() {
  if (autosaveScheduled_ || !hasChanges()) return;
  autosaveScheduled_ = true;
  autosave_ =
      queue_.asyncAfter(kAutosaveDelaySeconds, [weak = std::weak_ptr<ModelContext*>(lifeline_)] {
        // autosaveScheduled_ is reset before saving so that any change after this point can arm
        // the next timer.
        auto self = weak.lock();
        if (!self) return;
        (*self)->autosaveScheduled_ = false;
        (*self)->saveNow();
      });
}

// Works on a copy of the store-order list, so sorting does not disturb it. The stable sort keeps
// ties in store order, which matches ORDER BY attribute, rowid, and a descending sort still keeps
// ties ascending.
Result<std::vector<std::shared_ptr<Record>>> ModelContext::fetch(
    const Entity& entity, const std::optional<SortDescriptor>& sort) {
  EntityState* state = stateFor(entity);
  if (!state) return Error{"The store has no entity " + entity.name};
  if (auto loaded = ensureLoaded(*state); !loaded) return loaded.error();
  std::vector<std::shared_ptr<Record>> records = state->records;
  if (!sort) return records;
  // An unknown attribute name fails the fetch rather than returning unsorted results.
  auto attribute = entity.attributeIndex(sort->attribute);
  if (!attribute)
    return Error{"The entity " + entity.name + " has no attribute " + sort->attribute};
  const bool descending = sort->order == SortOrder::descending;
  std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) {
    int order = compareValues(a->values_[*attribute], b->values_[*attribute]);
    return descending ? order > 0 : order < 0;
  });
  return records;
}

Result<std::size_t> ModelContext::count(const Entity& entity) {
  EntityState* state = stateFor(entity);
  if (!state) return Error{"The store has no entity " + entity.name};
  if (auto loaded = ensureLoaded(*state); !loaded) return loaded.error();
  return state->records.size();
}

// Failures go back to the caller. A success also clears autosaveFailing_, so a later automatic
// failure is logged again.
Result<void> ModelContext::save() {
  if (!hasChanges()) return {};
  auto written = write();
  if (!written) return Error{"The store could not be saved: " + written.error().description};
  autosaveFailing_ = false;
  return {};
}

// Only the first of a run of failures is logged; autosaveFailing_ stays set until some save
// succeeds.
void ModelContext::saveNow() {
  if (!hasChanges()) return;
  auto written = write();
  if (written) {
    autosaveFailing_ = false;
    return;
  }
  if (!autosaveFailing_) logLine("Store: automatic save failed: " + written.error().description);
  autosaveFailing_ = true;
}

// Deletes first, then writes the dirty attributes of persisted records, then inserts, all in one
// transaction opened on the first table's connection. Record bookkeeping changes only after
// commit, so any failure returns with inserted_, updated_ and deleted_ intact while the
// transaction rolls back.
Result<void> ModelContext::write() {
  if (entities_.empty()) return {};
  Transaction transaction(entities_.front().table.connection());
  if (auto begun = transaction.begin(); !begun) return begun;

  for (const auto& record : deleted_)
    if (auto removed = stateFor(record->entity())->table.remove(record->rowid_); !removed)
      return removed;

  for (const auto& record : updated_) {
    // A record removed after being queued for update is deleted, not persisted, and is skipped
    // here.
    if (record->state_ != Record::State::persisted) continue;
    Table& table = stateFor(record->entity())->table;
    // Only dirty attributes are written, so stored bytes that were never set are not rewritten.
    for (std::size_t i = 0; i < record->flags_.size(); ++i)
      if (record->flags_[i].dirty)
        if (auto updated = table.update(record->rowid_, i, record->values_[i]); !updated)
          return updated;
  }

  // New rowids take effect only once the transaction has committed.
  std::vector<std::int64_t> rowids;
  rowids.reserve(inserted_.size());
  for (const auto& record : inserted_) {
    auto rowid = stateFor(record->entity())->table.insert(record->values_);
    if (!rowid) return rowid.error();
    rowids.push_back(*rowid);
  }

  if (auto committed = transaction.commit(); !committed) return committed;

  // Deleted records drop their rowid, so they cannot reach a row that later reuses it, and their
  // hasChanges turns false.
  for (const auto& record : deleted_) {
    record->rowid_ = 0;
    record->context_ = nullptr;
  }
  for (const auto& record : updated_) {
    record->queuedForUpdate_ = false;
    for (auto& flags : record->flags_) flags.dirty = false;
  }
  for (std::size_t i = 0; i < inserted_.size(); ++i) {
    // rowids[i] belongs to inserted_[i], since both were filled in the same order.
    inserted_[i]->rowid_ = rowids[i];
    inserted_[i]->state_ = Record::State::persisted;
  }
  deleted_.clear();
  updated_.clear();
  inserted_.clear();
  return {};
}

}  // namespace platform::store
