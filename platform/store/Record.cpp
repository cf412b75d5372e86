/*
 * Holds one record's attribute values with a flags slot per attribute, and calls back into its
 * context. Reads of a persisted record's unloaded bytes go through the context, and every set on a
 * record that is in a context and not deleted is reported there, so it gets saved and queries
 * refresh.
 */
#include "platform/store/Record.hpp"

#include <cassert>
#include <utility>

#include "platform/store/ModelContext.hpp"

namespace platform::store {
namespace {

// Each type's default fills a new record; bytes start as none.
Value emptyValue(AttributeType type) {
  switch (type) {
    case AttributeType::uuid:
      return Uuid();
    case AttributeType::string:
      return std::string();
    case AttributeType::date:
      return Date();
    case AttributeType::integer:
      return std::int64_t{0};
    case AttributeType::boolean:
      return false;
    case AttributeType::bytes:
      return std::optional<Bytes>();
  }
  return std::string();
}

}  // namespace

// values_ and flags_ both get one slot per attribute, indexed alike.
Record::Record(const Entity& entity) : entity_(&entity), flags_(entity.attributes.size()) {
  values_.reserve(entity.attributes.size());
  for (const auto& attribute : entity.attributes) values_.push_back(emptyValue(attribute.type));
}

const Value& Record::value(std::size_t attribute) const {
  assert(attribute < values_.size());
  auto& flags = flags_[attribute];
  // The const_cast lets a const read fill the cache; once loaded, later reads stay in memory. If
  // the load fails the flag stays unset and the next read tries again.
  if (!flags.bytesLoaded && context_ && state_ == State::persisted)
    context_->loadBytes(const_cast<Record&>(*this), attribute);
  return values_[attribute];
}

void Record::setValue(std::size_t attribute, Value value) {
  assert(attribute < values_.size());
  assert(value.index() == static_cast<std::size_t>(entity_->attributes[attribute].type));
  auto& flags = flags_[attribute];
  // Setting bytes counts as loaded and bumps bytesVersion_, while loading from the store does not,
  // so the version moves only on edits.
  if (const auto* bytes = std::get_if<std::optional<Bytes>>(&value)) {
    flags.bytesLoaded = true;
    flags.hasBytes = bytes->has_value();
    ++bytesVersion_;
  }
  // reported is reset so that reportOnce fires again for the new value.
  flags.reported = false;
  values_[attribute] = std::move(value);
  if (context_ && state_ != State::deleted) context_->recordDidChange(*this, attribute);
}

// Unread stored bytes are fetched for this call only and not kept; otherwise the value in memory
// is copied out.
std::optional<Bytes> Record::bytesOnce(std::size_t attribute) const {
  assert(attribute < values_.size());
  if (!flags_[attribute].bytesLoaded && context_ && state_ == State::persisted)
    return context_->readBytes(*this, attribute);
  return std::get<std::optional<Bytes>>(values_[attribute]);
}

bool Record::hasBytes(std::size_t attribute) const {
  const auto& flags = flags_[attribute];
  if (flags.bytesLoaded)
    if (const auto* bytes = std::get_if<std::optional<Bytes>>(&values_[attribute]))
      return bytes->has_value();
  return flags.hasBytes;
}

bool Record::isBytesLoaded(std::size_t attribute) const {
  return flags_[attribute].bytesLoaded;
}

// A deleted record has changes until the save that removes its row clears its rowid; a removed
// unsaved insertion has rowid 0 and so has none.
bool Record::hasChanges() const {
  switch (state_) {
    case State::detached:
      return false;
    case State::inserted:
      return true;
    case State::persisted:
      return queuedForUpdate_;
    case State::deleted:
      return rowid_ != 0;
  }
  return false;
}

bool Record::reportOnce(std::size_t attribute) const {
  auto& flags = flags_[attribute];
  if (flags.reported) return false;
  flags.reported = true;
  return true;
}

const Uuid& Record::uuidValue(std::size_t attribute) const {
  return std::get<Uuid>(value(attribute));
}
const std::string& Record::stringValue(std::size_t attribute) const {
  return std::get<std::string>(value(attribute));
}
Date Record::dateValue(std::size_t attribute) const {
  return std::get<Date>(value(attribute));
}
std::int64_t Record::integerValue(std::size_t attribute) const {
  return std::get<std::int64_t>(value(attribute));
}
bool Record::booleanValue(std::size_t attribute) const {
  return std::get<bool>(value(attribute));
}
const std::optional<Bytes>& Record::bytesValue(std::size_t attribute) const {
  return std::get<std::optional<Bytes>>(value(attribute));
}

}  // namespace platform::store
