/*
 * Wraps a SQLite connection and its prepared statements in objects that release them on
 * destruction. A Statement is prepared against an open Db, takes its values through Bind, and runs
 * by Step, after which rc() tells a finished run from a failed one. To run it again, call Reset
 * and bind afresh. Errors come back as SQLite result codes or empty values, not as exceptions.
 */
#include "app/store/sql.h"

#include <sqlite3.h>

namespace store {

Db::~Db() {
  Close();
}

Db& Db::operator=(Db&& o) noexcept {
  if (this != &o) {
    Close();
    db_ = o.db_;
    o.db_ = nullptr;
  }
  return *this;
}

int Db::Open(const std::string& path, int flags, std::string* error) {
  Close();
  int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails; it holds the fuller message and still
    // has to be closed. Without a handle the text for the bare code is used.
    if (error) *error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    Close();
    return rc;
  }
  // Keeps results to the primary codes, which LookAt compares with SQLITE_NOTADB and
  // SQLITE_CORRUPT. An extended code such as 267 would not equal its primary code, 11.
  sqlite3_extended_result_codes(db_, 0);
  // Another process holding the write lock for a moment is waited for.
  sqlite3_busy_timeout(db_, 2000);
  return SQLITE_OK;
}

void Db::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

int Db::Exec(const char* sql, std::string* error) {
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
  // The message is allocated by SQLite and must go back through its own free, which accepts null.
  sqlite3_free(message);
  return rc;
}

std::string Db::LastError() const {
  return db_ ? sqlite3_errmsg(db_) : "no store open";
}

std::optional<int64_t> Db::QueryInt(const char* sql, int* rc) {
  Statement s(*this, sql);
  bool row = s.ok() && s.Step();
  // A failed prepare is reported from the connection. A query that runs but yields no row gives
  // SQLITE_DONE here along with the empty result.
  if (rc) *rc = s.ok() ? s.rc() : sqlite3_errcode(db_);
  if (!row) return std::nullopt;
  return s.Int(0);
}

// Compiles just the first statement in the text; scripts of several go through Db::Exec. After a
// failure stmt_ is null, so ok() and Step() are false and rc() keeps the prepare error.
Statement::Statement(const Db& db, const char* sql) {
  rc_ = sqlite3_prepare_v2(db.get(), sql, -1, &stmt_, nullptr);
  if (rc_ != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

Statement::~Statement() {
  sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int i, int64_t v) {
  sqlite3_bind_int64(stmt_, i, v);
  return *this;
}

Statement& Statement::Bind(int i, double v) {
  sqlite3_bind_double(stmt_, i, v);
  return *this;
}

Statement& Statement::Bind(int i, std::string_view v) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, since callers bind temporaries that are
  // gone before Step runs.
  sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::Bind(int i, const std::optional<int64_t>& v) {
  if (v) return Bind(i, *v);
  sqlite3_bind_null(stmt_, i);
  return *this;
}

bool Statement::Step() {
  if (!stmt_) return false;
  rc_ = sqlite3_step(stmt_);
  return rc_ == SQLITE_ROW;
}

void Statement::Reset() {
  sqlite3_reset(stmt_);
  // A reset alone keeps the old values. Clearing them to NULL stops a column left unbound from
  // silently repeating the previous row's value.
  sqlite3_clear_bindings(stmt_);
}

int64_t Statement::Int(int col) const {
  return sqlite3_column_int64(stmt_, col);
}

double Statement::Real(int col) const {
  return sqlite3_column_double(stmt_, col);
}

std::string Statement::Text(int col) const {
  // The text is fetched before its byte count, because fetching may convert the value and change
  // its length. NULL becomes an empty string; IsNull tells the two apart.
  const unsigned char* t = sqlite3_column_text(stmt_, col);
  return t ? std::string(reinterpret_cast<const char*>(t),
                         static_cast<size_t>(sqlite3_column_bytes(stmt_, col)))
           : std::string();
}

bool Statement::IsNull(int col) const {
  return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}

}  // namespace store
