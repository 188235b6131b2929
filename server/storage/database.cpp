/*
 * Runs SQL on one named Qt connection to a SQLite file. Execute, Insert and Query go through one
 * helper that prepares, binds and turns a failure into an exception, and QueryOne builds on Query.
 * Transact and AfterCommit share a flag and a list, which hold effects back until the outermost
 * transaction has committed.
 */
#include "server/storage/database.h"

#include <atomic>
#include <stdexcept>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace pipfort::server {
namespace {

// Qt keeps connections in a global registry by name, so a repeated name would replace another
// database's connection.
QString NewConnectionName() {
    static std::atomic<int> count = 0;
    return QString("pipfort-server-%1").arg(++count);
}

// Values bind by position, so their order must match the question marks. The local handle ends
// with the call, and the false keeps a lookup from reopening a closed connection.
QSqlQuery Run(const QString& connection, const char* statement, Database::Parameters parameters) {
    const QSqlDatabase database = QSqlDatabase::database(connection, false);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    const bool prepared = query.prepare(statement);
    for (const Database::Parameter& parameter : parameters) query.addBindValue(parameter.value);
    if (!prepared || !query.exec()) {
        throw std::runtime_error(fmt::format("{}: {}", database.databaseName().toStdString(),
                                             query.lastError().databaseText().toStdString()));
    }
    return query;
}

// A separate function, so that its handle is gone before the constructor's catch removes the
// connection.
void Open(const QString& connection, const std::string& path) {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
    database.setDatabaseName(QString::fromStdString(path));
    if (!database.open()) {
        throw std::runtime_error(
            fmt::format("cannot open {}: {}", path, database.lastError().text().toStdString()));
    }
    Run(connection, "PRAGMA journal_mode = WAL", {});
    // With WAL, FULL syncs the log at each commit, so a committed change survives a power cut.
    Run(connection, "PRAGMA synchronous = FULL", {});
}

}  // namespace

Database::Database(const std::string& directory) : _connection(NewConnectionName()) {
    EnsureWritableFolder(directory);
    try {
        Open(_connection, directory + "/pipfort.sqlite");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connection is removed here.
        QSqlDatabase::removeDatabase(_connection);
        throw;
    }
}

Database::~Database() {
    QSqlDatabase::removeDatabase(_connection);
}

void Database::Execute(const char* statement, Parameters parameters) {
    Run(_connection, statement, parameters);
}

int Database::Insert(const char* statement, Parameters parameters) {
    return Run(_connection, statement, parameters).lastInsertId().toInt();
}

std::vector<Database::Row> Database::Query(const char* statement, Parameters parameters) {
    QSqlQuery query = Run(_connection, statement, parameters);
    const int columnCount = query.record().count();
    std::vector<Row> rows;
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < columnCount; ++column) row.columns.push_back(query.value(column));
    }
    return rows;
}

std::optional<Database::Row> Database::QueryOne(const char* statement, Parameters parameters) {
    std::vector<Row> rows = Query(statement, parameters);
    // The query has already read all its rows by now, and those after the first are dropped.
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

void Database::Transact(const std::function<void()>& work) {
    // Nested work neither commits nor rolls back by itself. Its exception undoes everything only
    // if it leaves the outermost work too.
    if (_inTransaction) return work();

    // IMMEDIATE takes the write lock at once, so work that reads first cannot fail later on
    // upgrading its lock. A failure here leaves the flag unset.
    Execute("BEGIN IMMEDIATE");
    _inTransaction = true;
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        _inTransaction = false;
        _effects.clear();
        // SQLite may have rolled back by itself, and then this fails harmlessly.
        QSqlDatabase::database(_connection, false).rollback();
        throw;
    }
    // The flag falls before the effects run, so an effect can open a transaction of its own. The
    // list is emptied first, so that one starts with no old effects.
    _inTransaction = false;
    for (const auto& effect : std::exchange(_effects, {})) RunGuarded("an effect of a commit", effect);
}

void Database::AfterCommit(std::function<void()> effect) {
    if (!_inTransaction) return effect();
    _effects.push_back(std::move(effect));
}

}  // namespace pipfort::server
