/*
 * Holds the secrets in a map that is loaded from a JSON object at construction and answers the
 * reads. A write, or a removal that finds its key, saves the whole map again.
 */
#include "platform/desktop/private_file_storage.h"

#include <stdexcept>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <fmt/format.h>

#include "engine/base/log.h"

namespace pipfort::platform {

PrivateFileStorage::PrivateFileStorage(std::string path) : _path(std::move(path)) {
    QFile file(QString::fromStdString(_path));
    // No file means an empty store; the first `Write` creates it.
    if (!file.exists()) return;
    const auto document =
        file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    // A file that cannot be opened gives an empty document, so it throws just as broken JSON or a
    // top-level array does.
    if (!document.isObject()) throw std::runtime_error(fmt::format("{} is unreadable or damaged", _path));
    const QJsonObject secrets = document.object();
    for (const QString& key : secrets.keys())
        _secrets[key.toStdString()] = secrets[key].toString().toStdString();
}

std::string PrivateFileStorage::Read(const std::string& key) {
    const auto found = _secrets.find(key);
    return found == _secrets.end() ? std::string() : found->second;
}

void PrivateFileStorage::Write(const std::string& key, const std::string& secret) {
    _secrets[key] = secret;
    Save();
}

void PrivateFileStorage::Remove(const std::string& key) {
    // Removing an unknown key leaves the disk alone.
    if (_secrets.erase(key) > 0) Save();
}

void PrivateFileStorage::Save() const {
    QJsonObject secrets;
    for (const auto& [key, secret] : _secrets)
        secrets[QString::fromStdString(key)] = QString::fromStdString(secret);

    // `QSaveFile` writes to a temporary file and replaces the real one in `commit`, so a failure
    // on the way leaves the earlier contents. The permissions are narrowed before the first byte
    // is written.
    QSaveFile file(QString::fromStdString(_path));
    const bool saved = file.open(QFile::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(QJsonDocument(secrets).toJson()) > 0 && file.commit();
    // The map keeps the change even so, and the next save includes it.
    if (!saved) Log::Error("Cannot write {}: {}", _path, file.errorString().toStdString());
}

}  // namespace pipfort::platform
