// A thin hold on SQLite: a connection, and statements whose values are only
// ever bound, never spliced into the SQL text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

class Db {
 public:
  Db() = default;
  ~Db();
  Db(Db&& o) noexcept : db_(o.db_) { o.db_ = nullptr; }
  Db& operator=(Db&& o) noexcept;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  // SQLITE_OK or the error code; `error` gets SQLite's words for it.
  int Open(const std::string& path, int flags, std::string* error);
  void Close();
  explicit operator bool() const { return db_ != nullptr; }
  sqlite3* get() const { return db_; }

  // Runs fixed SQL text of our own (schema, pragmas, transactions).
  int Exec(const char* sql, std::string* error);
  std::string LastError() const;
  // An integer pragma or single-value query; empty on error.
  std::optional<int64_t> QueryInt(const char* sql, int* rc = nullptr);

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(const Db& db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // Parameters count from 1, as SQLite's do.
  Statement& Bind(int i, int64_t v);
  Statement& Bind(int i, double v);
  Statement& Bind(int i, std::string_view v);
  Statement& Bind(int i, const std::optional<int64_t>& v);
  // true on a row; false when done or on error (see rc()).
  bool Step();
  // Ready for another run with new values.
  void Reset();
  // SQLITE_DONE after a run to the end, SQLITE_ROW mid-way, else the error.
  int rc() const { return rc_; }

  int64_t Int(int col) const;
  double Real(int col) const;
  std::string Text(int col) const;
  bool IsNull(int col) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = 0;
};

}  // namespace store
