/*
 * Maps each entity onto one SQLite table and runs every read and write through statements prepared
 * once in Table::open. check inspects an existing table without writing, and open then creates the
 * table if asked, adds the list index when the entity has bytes, and prepares the statements.
 * forEachRow decodes list rows from the index with bytes left absent, loadBytes fetches one blob
 * on demand, and insert, update and remove write single rows. Each statement is reset after every
 * use by a guard, so it can be rebound and no read stays open.
 */
#include "platform/store/Table.hpp"

#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/foundation/Log.hpp"

namespace platform::store {
namespace {

// The declared type only guides SQLite's column affinity; the return after the switch covers a
// value outside the enumerators.
std::string columnType(AttributeType type) {
  switch (type) {
    case AttributeType::uuid:
    case AttributeType::string:
      return "TEXT";
    case AttributeType::date:
      return "REAL";
    case AttributeType::integer:
    case AttributeType::boolean:
      return "INTEGER";
    case AttributeType::bytes:
      return "BLOB";
  }
  return "BLOB";
}

// Relies on the Value variant's alternatives following the AttributeType enumerators, since its
// index is cast straight to the enum. Answers the SQLite code of the bind, with an absent bytes
// value bound as NULL.
int bindValue(Statement& statement, int index, const Value& value) {
  switch (static_cast<AttributeType>(value.index())) {
    case AttributeType::uuid:
      return statement.bindText(index, std::get<Uuid>(value).string());
    case AttributeType::string:
      return statement.bindText(index, std::get<std::string>(value));
    case AttributeType::date:
      return statement.bindReal(index, std::get<Date>(value).referenceSeconds());
    case AttributeType::integer:
      return statement.bindInteger(index, std::get<std::int64_t>(value));
    case AttributeType::boolean:
      return statement.bindInteger(index, std::get<bool>(value) ? 1 : 0);
    case AttributeType::bytes: {
      const auto& bytes = std::get<std::optional<Bytes>>(value);
      return bytes ? statement.bindBlob(index, *bytes) : statement.bindNull(index);
    }
  }
  return SQLITE_MISUSE;
}

// Copies exactly sqlite3_column_bytes bytes, taken after the text as SQLite requires, so text
// containing zero bytes survives; a NULL column yields an empty string.
std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  int size = sqlite3_column_bytes(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
              : std::string();
}

// Leaves a statement reset however the function using it returns, so no read transaction stays
// open behind a half-stepped SELECT.
struct ResetOnExit {
  Statement& statement;
  ~ResetOnExit() { statement.reset(); }
};

Error stepError(std::string_view what, const Statement& statement) {
  return Error{std::string(what) + ": " + statement.errorMessage()};
}

Error bindError(std::string_view what, int rc) {
  return Error{std::string(what) + ": " + sqlite3_errstr(rc)};
}

// A row's values after a large blob sit behind the blob's chain of overflow pages, which SQLite
// follows page by page to reach them: listing a table of photos would read every photo. An index
// of every value but the bytes (and whether there are any) answers a list on its own, from a few
// pages for thousands of rows. Made here for a table that has rows already, it reads them all
// this one time. Answers the index's name, or none when it cannot be made: lists then read the
// table itself.
std::optional<std::string> openListIndex(sqlite3* db, const Entity& entity,
                                         const std::string& listed) {
  // IF NOT EXISTS lets every later open reuse the index made the first time. A failure is only
  // logged, so the store still opens and lists read from the table.
  const std::string index = entity.name + "_list";
  auto create =
      Statement::prepare(db, "CREATE INDEX IF NOT EXISTS " + quoteIdentifier(index) + " ON " +
                                 quoteIdentifier(entity.name) + " (" + listed + ")");
  if (!create || create->step() != SQLITE_DONE) {
    logLine("Store: cannot index " + entity.name +
            " for its lists: " + (create ? create->errorMessage() : create.error().description));
    return std::nullopt;
  }
  return index;
}

}  // namespace

Result<bool> Table::check(sqlite3* db, const Entity& entity) {
  auto info = Statement::prepare(db, "SELECT name FROM pragma_table_info(?)");
  if (!info) return info.error();
  ResetOnExit guard{*info};
  info->bindText(1, entity.name);
  std::vector<std::string> columns;
  int rc;
  while ((rc = info->step()) == SQLITE_ROW) columns.push_back(columnText(info->get(), 0));
  if (rc != SQLITE_DONE) return stepError("Cannot read the table " + entity.name, *info);
  if (columns.empty()) return false;
  for (const auto& attribute : entity.attributes) {
    bool found = false;
    for (const auto& column : columns) found = found || column == attribute.name;
    if (!found) return Error{"The table " + entity.name + " has no column " + attribute.name};
  }
  return true;
}

// One pass over the attributes builds the CREATE TABLE text, the column list, the placeholders and
// the list expressions together, so all of them share attribute order.
Result<Table> Table::open(sqlite3* db, const Entity& entity, bool create) {
  Table table(entity);
  table.db_ = db;
  const std::string name = quoteIdentifier(entity.name);

  std::string createTable = "CREATE TABLE " + name + " (";
  std::string columns, placeholders, listed;
  bool hasBytes = false;
  // For attributes id (uuid), photo (bytes) and note (string), listed becomes: "id",
  // length("photo") IS NOT NULL, "note", so the photo reads only as 1 or 0.
  for (std::size_t i = 0; i < entity.attributes.size(); ++i) {
    const auto& attribute = entity.attributes[i];
    const std::string column = quoteIdentifier(attribute.name);
    std::string separator = i ? ", " : "";
    createTable += separator + column + " " + columnType(attribute.type);
    columns += separator + column;
    placeholders += separator + "?";
    hasBytes = hasBytes || attribute.type == AttributeType::bytes;
    // SQLite answers length() of a blob from the record header, without reading the bytes.
    listed +=
        separator +
        (attribute.type == AttributeType::bytes ? "length(" + column + ") IS NOT NULL" : column);
  }
  createTable += ")";
  // Skipped for an existing table, which check has already found to have every column.
  if (create) {
    auto statement = Statement::prepare(db, createTable);
    if (!statement) return statement.error();
    if (statement->step() != SQLITE_DONE)
      return stepError("Cannot create the table " + entity.name, *statement);
  }

  // INDEXED BY makes SQLite read the list from the index rather than choose the table; with no
  // index, the plain table name is used.
  std::string listSource = name;
  if (hasBytes) {
    if (auto index = openListIndex(db, entity, listed))
      listSource += " INDEXED BY " + quoteIdentifier(*index);
  }

  // Moves each newly prepared statement into its member, so the Table returned owns all of them.
  auto prepare = [&](Statement& into, const std::string& sql) -> Result<void> {
    auto statement = Statement::prepare(db, sql);
    if (!statement) return statement.error();
    into = std::move(*statement);
    return {};
  };
  // Column 0 is the rowid and attribute i is column i + 1, the layout forEachRow decodes; ORDER BY
  // rowid keeps insertion order.
  Result<void> ok = prepare(table.selectAll_,
                            "SELECT rowid, " + listed + " FROM " + listSource + " ORDER BY rowid");
  // Each step runs only while ok holds, so the first failing statement's error is the one
  // returned.
  if (ok)
    ok = prepare(table.insert_,
                 "INSERT INTO " + name + " (" + columns + ") VALUES (" + placeholders + ")");
  if (ok) ok = prepare(table.delete_, "DELETE FROM " + name + " WHERE rowid = ?");
  // Sized to the attribute count so that at(attribute) works for each attribute; selectBytes_
  // entries stay empty statements for non-bytes types.
  table.update_.resize(entity.attributes.size());
  table.selectBytes_.resize(entity.attributes.size());
  for (std::size_t i = 0; ok && i < entity.attributes.size(); ++i) {
    const std::string column = quoteIdentifier(entity.attributes[i].name);
    ok = prepare(table.update_[i], "UPDATE " + name + " SET " + column + " = ? WHERE rowid = ?");
    if (ok && entity.attributes[i].type == AttributeType::bytes)
      ok =
          prepare(table.selectBytes_[i], "SELECT " + column + " FROM " + name + " WHERE rowid = ?");
  }
  if (!ok) return ok.error();
  return table;
}

Result<void> Table::forEachRow(const std::function<void(Row&&)>& visit) {
  ResetOnExit guard{selectAll_};
  sqlite3_stmt* statement = selectAll_.get();
  const auto& attributes = entity_->attributes;
  int rc;
  // Each row is decoded whole before visit sees it; a read error in the middle still stops at rc
  // below.
  while ((rc = selectAll_.step()) == SQLITE_ROW) {
    Row row;
    row.rowid = sqlite3_column_int64(statement, 0);
    row.values.reserve(attributes.size());
    row.hasBytes.assign(attributes.size(), false);
    std::string damage;
    // Decoding stops at the first unreadable value, which names the row in the log.
    for (std::size_t i = 0; i < attributes.size() && damage.empty(); ++i) {
      const int column = static_cast<int>(i) + 1;
      const int type = sqlite3_column_type(statement, column);
      switch (attributes[i].type) {
        case AttributeType::uuid: {
          auto uuid =
              type == SQLITE_TEXT ? Uuid::parse(columnText(statement, column)) : std::nullopt;
          if (!uuid)
            damage = attributes[i].name + " is not a UUID";
          else
            row.values.emplace_back(*uuid);
          break;
        }
        case AttributeType::string:
          // A NULL text reads as empty text: nothing to guess, and nothing is lost by it.
          row.values.emplace_back(columnText(statement, column));
          break;
        case AttributeType::date: {
          double seconds = sqlite3_column_double(statement, column);
          // An INTEGER column is accepted as seconds too, while NULL, text and NaN or infinite
          // values are rejected.
          if ((type != SQLITE_FLOAT && type != SQLITE_INTEGER) || !std::isfinite(seconds))
            damage = attributes[i].name + " is not a date";
          else
            row.values.emplace_back(Date::fromReferenceSeconds(seconds));
          break;
        }
        case AttributeType::integer:
          // SQLite converts other stored types to an integer here, so a damaged value reads as a
          // number instead of skipping the row.
          row.values.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
          break;
        case AttributeType::boolean:
          row.values.emplace_back(sqlite3_column_int64(statement, column) != 0);
          break;
        case AttributeType::bytes:
          row.values.emplace_back(std::optional<Bytes>());
          // The column holds the 1 or 0 from length() IS NOT NULL; the value itself stays absent
          // until loaded.
          row.hasBytes[i] = sqlite3_column_int(statement, column) != 0;
          break;
      }
    }
    if (!damage.empty()) {
      logLine("Store: skipped " + entity_->name + " row " + std::to_string(row.rowid) + ": " +
              damage);
      // A skipped row is not an error: the loop goes on and the row stays in the file.
      continue;
    }
    visit(std::move(row));
  }
  if (rc != SQLITE_DONE) return stepError("Cannot read " + entity_->name, selectAll_);
  return {};
}

Result<std::optional<Bytes>> Table::loadBytes(std::int64_t rowid, std::size_t attribute) {
  // at() throws for an attribute index beyond the entity.
  Statement& select = selectBytes_.at(attribute);
  ResetOnExit guard{select};
  select.bindInteger(1, rowid);
  int rc = select.step();
  // No row means the row was deleted, which reads as absent bytes rather than an error.
  if (rc == SQLITE_DONE) return std::optional<Bytes>();
  if (rc != SQLITE_ROW)
    return stepError("Cannot read " + entity_->name + "." + entity_->attributes[attribute].name,
                     select);
  if (sqlite3_column_type(select.get(), 0) == SQLITE_NULL) return std::optional<Bytes>();
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(select.get(), 0));
  int size = sqlite3_column_bytes(select.get(), 0);
  // The bytes are copied out before the guard resets the statement, which frees SQLite's buffer.
  return std::optional<Bytes>(Bytes(data, data + size));
}

// Values bind in attribute order, matching the column list prepared in open; the rowid comes from
// the connection's most recent insert.
Result<std::int64_t> Table::insert(const std::vector<Value>& values) {
  ResetOnExit guard{insert_};
  for (std::size_t i = 0; i < values.size(); ++i)
    if (int rc = bindValue(insert_, static_cast<int>(i) + 1, values[i]); rc != SQLITE_OK)
      return bindError("Cannot insert into " + entity_->name, rc);
  if (insert_.step() != SQLITE_DONE)
    return stepError("Cannot insert into " + entity_->name, insert_);
  return std::int64_t{sqlite3_last_insert_rowid(db_)};
}

Result<void> Table::update(std::int64_t rowid, std::size_t attribute, const Value& value) {
  Statement& update = update_.at(attribute);
  ResetOnExit guard{update};
  // Parameter 1 is the new value and 2 the rowid, matching the UPDATE text prepared for that
  // attribute.
  if (int rc = bindValue(update, 1, value); rc != SQLITE_OK)
    return bindError("Cannot update " + entity_->name, rc);
  update.bindInteger(2, rowid);
  if (update.step() != SQLITE_DONE) return stepError("Cannot update " + entity_->name, update);
  return {};
}

Result<void> Table::remove(std::int64_t rowid) {
  ResetOnExit guard{delete_};
  delete_.bindInteger(1, rowid);
  // A missing rowid deletes nothing and still ends in SQLITE_DONE, so it is not an error.
  if (delete_.step() != SQLITE_DONE)
    return stepError("Cannot delete from " + entity_->name, delete_);
  return {};
}

}  // namespace platform::store
