// The server's SQLite file. Statements are literals and values are always bound. Failures throw
// std::runtime_error.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QVariant>

namespace pipfort::server {

class Database {
public:
    struct Parameter {
        Parameter(int number) : value(number) {}
        Parameter(std::int64_t number) : value(static_cast<qlonglong>(number)) {}
        Parameter(const char* text) : Parameter(std::string(text)) {}
        Parameter(const std::string& text) : value(QString::fromStdString(text)) {}

        QVariant value;
    };
    using Parameters = std::initializer_list<Parameter>;

    struct Row {
        int Int(int column) const { return columns.at(column).toInt(); }
        std::int64_t Int64(int column) const { return columns.at(column).toLongLong(); }
        std::string Text(int column) const { return columns.at(column).toString().toStdString(); }

        std::vector<QVariant> columns;
    };

    // Opens the database in that folder, creating both when missing.
    explicit Database(const std::string& directory);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Each feature creates its own tables when it is built, with "CREATE TABLE IF NOT EXISTS".
    void Execute(const char* statement, Parameters parameters = {});
    int Insert(const char* statement, Parameters parameters = {});  // Returns the new row's id.
    std::vector<Row> Query(const char* statement, Parameters parameters = {});
    std::optional<Row> QueryOne(const char* statement, Parameters parameters = {});

    // Commits all of the work or, when it throws, none of it. Inside a transaction it joins that one.
    void Transact(const std::function<void()>& work);

    // Holds an effect back until the running transaction has committed, and drops it on a rollback.
    // Effects run in the order given; outside a transaction, at once.
    void AfterCommit(std::function<void()> effect);

private:
    QString _connection;
    bool _inTransaction = false;
    std::vector<std::function<void()>> _effects;
};

}  // namespace pipfort::server
